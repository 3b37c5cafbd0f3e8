#include <gmock/gmock.h>

#include <sstream>

#include "chemisorption_reports/heat/hoa_report_ordane.h"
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
