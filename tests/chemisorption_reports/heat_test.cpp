#include <gmock/gmock.h>

#include <sstream>

#include "chemisorption_reports/heat/hoa_report_ordane.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_model.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/report_samples.h"
#include "support/report_text.h"
#include "texts/heat_of_adsorption.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class Heat : public testing::Test, public test::ReportSamples {
 protected:
  /// From 300 K to 320 K the first analysis needs twice the pressure, and the repeat four times.
  void SetUp() override {
    ASSERT_TRUE(Make(L"cold.SMP", {{10, 2}, {100, 3}}, {{10, 1}, {100, 2.5}}, 300)->Save());
    ASSERT_TRUE(Make(L"warm.SMP", {{20, 2}, {200, 3}}, {{40, 1}, {400, 2.5}}, 320)->Save());
  }

  test::CapturedMessages messages;
  SHOASettings settings{{{Path(L"cold.SMP"), DBathTemp(300)}, {Path(L"warm.SMP"), DBathTemp(320)}}, {2.25, 3.5}};
};

TEST_F(Heat, ComesFromEachChosenIsothermAndOnlyFromWithinIt) {
  CHOAReportOrdane report(folders.manager, settings, true, false);
  ASSERT_TRUE(report.Calculate()) << report.GetFailure().ToUtf8();
  CReportModel model;
  report.FillModel(model);
  EXPECT_THAT(test::PageNames(model), ElementsAre("Heat of Adsorption", "Isosteres: First analysis",
                                                  "Isosteres: Repeat analysis", "Heat of Adsorption Plot"));
  EXPECT_THAT(
      test::PageRows(model, "Heat of Adsorption"),
      IsSupersetOf({"2.2500 27.66 2 An error needs three isotherms", "2.2500 55.33 2 An error needs three isotherms",
                    "3.5000 0 Reached at fewer than two temperatures"}));
}

TEST_F(Heat, ThePlotShowsTheErrorOfEachHeatAndTheTableWhatEachIsothermCovers) {
  ASSERT_TRUE(Make(L"hot.SMP", {{50, 2}, {500, 3}}, {}, 340)->Save());
  settings.samples.push_back({Path(L"hot.SMP"), DBathTemp(340)});
  CHOAReportOrdane report(folders.manager, settings, true, true);
  ASSERT_TRUE(report.Calculate()) << report.GetFailure().ToUtf8();
  CReportModel model;
  report.FillModel(model);

  // At 2.25 cm3/g, ln P is 1.25 ln 10, plus ln 2 and ln 5 at the warmer two. Their line against 1/T, by exact
  // arithmetic: a heat of 33.980 kJ/mol with a standard error of 3.9576 kJ/mol.
  const auto* plot =
      dynamic_cast<const CReportGraphData*>(model.FindPage(L"Heat of Adsorption Plot")->GetItems().back().get());
  ASSERT_TRUE(plot);
  const CRSGraphCurveData& first = *plot->GetCurve(0);
  ASSERT_EQ(first.GetPointCount(), 1);
  EXPECT_NEAR(first.GetYDataSet()->GetDouble(0), 33.980, 0.001);
  ASSERT_TRUE(first.GetDataSet(ECurveSlot::YError));
  EXPECT_NEAR(first.GetDataSet(ECurveSlot::YError)->GetDouble(0), 3.9576, 0.0001);

  EXPECT_THAT(test::PageRows(model, "Heat of Adsorption"),
              IsSupersetOf({"cold.SMP $ 300.000 2.0000 to 3.0000 cm³/g STP 1.0000 to 2.5000 cm³/g STP "
                            "0.5000 to 1.0000 cm³/g STP",
                            "hot.SMP $ 340.000 2.0000 to 3.0000 cm³/g STP No points No points"}));
  const auto* samples =
      dynamic_cast<const CReportTableData*>(model.FindPage(L"Heat of Adsorption")->GetItems()[1].get());
  ASSERT_TRUE(samples);
  QStringList headings;
  for (const STableColumnInfo* column : samples->GetVisibleColumns()) headings << column->title.ToQString();
  EXPECT_THAT(headings.mid(3), ElementsAre("First analysis covers", "Repeat analysis covers", "Difference covers"));
}

TEST_F(Heat, SaysWhyThereIsNone) {
  const std::pair<void (*)(SHOASettings&), TextId> cases[] = {
      {[](SHOASettings& s) { s.samples[1].temperature.SetValue(300); }, text::HeatNeedsTemperatures},
      {[](SHOASettings& s) { s.quantities.clear(); }, text::HeatNeedsQuantities},
      {[](SHOASettings& s) { s.quantities = {1.9}; }, text::HeatNoQuantityReached},
      {[](SHOASettings& s) { s.samples[1].file = Path(L"gone.SMP"); }, text::HeatSampleUnusable},
  };
  for (const auto& [spoil, reason] : cases) {
    SHOASettings spoilt = settings;
    spoil(spoilt);
    CHOAReportOrdane report(folders.manager, spoilt, false, false);
    EXPECT_FALSE(report.Calculate());
    EXPECT_TRUE(test::MatchesText(report.GetFailure(), reason)) << report.GetFailure().ToUtf8();
  }
  // A sample without a mass above 0 has the whole sample's quantities, which are no coverage to compare at.
  auto warm = Make(L"warm.SMP", {{20, 2}, {200, 3}}, {{40, 1}, {400, 2.5}}, 320);
  warm->GetSampleInformation().Mass.SetSampleMass(0);
  ASSERT_TRUE(warm->Save());
  CHOAReportOrdane report(folders.manager, settings, false, false);
  EXPECT_FALSE(report.Calculate());
  EXPECT_TRUE(test::MatchesText(report.GetFailure(), text::HeatSampleWithoutMass)) << report.GetFailure().ToUtf8();
}

TEST_F(Heat, SettingsAreTakenWholeOrNotAtAll) {
  const auto read = [this](const wchar_t* content) {
    std::wistringstream in(content);
    return settings.Read(in, Path(L"a.HOA"));
  };
  ASSERT_TRUE(read(L"Samples 1\r\n308.15 my sample.SMP\r\nQuantities 1\r\n0.5\r\n"));
  for (const wchar_t* bad : {L"", L"Quantities 1 2", L"Samples 2000000000\n300 a.SMP\n",
                             L"Samples 1\n-5 a.SMP\nQuantities 0", L"Samples 0 Quantities 2 1 x"}) {
    EXPECT_FALSE(read(bad)) << bad;
  }
  ASSERT_EQ(settings.samples.size(), 1u);
  EXPECT_EQ(settings.samples[0].file, Path(L"my sample.SMP"));
  EXPECT_EQ(settings.samples[0].temperature.GetValue(), 308.15);
  EXPECT_THAT(settings.quantities, ElementsAre(0.5));
}

}  // namespace
