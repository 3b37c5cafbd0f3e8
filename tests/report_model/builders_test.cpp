#include <gmock/gmock.h>

#include "foundation/storage/file_manager.h"
#include "report_fixtures.h"
#include "report_model/ordane_report_options.h"
#include "report_model/plot_data.h"
#include "report_model/report_dest.h"
#include "report_model/report_exchange_table.h"
#include "report_model/report_hooks.h"
#include "report_model/report_listings.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "support/environment.h"

using namespace test;
using testing::ElementsAre;

namespace {

class Builders : public testing::Test {
 protected:
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Page");
};

class Listings : public testing::Test {
 protected:
  Listings() {
    GetReportHooks().openReportWindow = [this](auto model, const CReportDest&, const CFileSpec& path) {
      shown = std::move(model);
      source = path;
      return true;
    };
  }
  ~Listings() override { GetReportHooks() = {}; }
  std::vector<CStr> Rows() const { return RowsOf(*shown->GetPages().front()->GetItems().back()); }

  std::unique_ptr<CReportModel> shown;
  CFileSpec source;
};

}  // namespace

TEST_F(Builders, TableSharesItsWidthAndTakesAValueTypesFormat) {
  CReportStdTable table(page, nullptr, L"T", 8, 75, 775, model);
  EXPECT_EQ(table.AddColumn(0, L"Height")->displayWidth, 87);
  table.AddColumn(1, L"Remark");
  ApplyColumnFormat(table.GetColumnInfo(0), DBitmapHeight().GetNumericFormat());
  table.AddNumber(0, 0.25);
  table.AddString(1, L"a");
  table.AddBlankRow();
  table.AddNumber(0, 1);
  EXPECT_THAT(RowsOf(*table.GetItem()), ElementsAre(L"0.250|a", L"|", L"1.000|"));
  EXPECT_EQ(table.GetColumnInfo(2), nullptr);
}

TEST_F(Builders, ValueListFormatsItsRows) {
  CReportOptionsTable list(page, nullptr, L"T", 0, 600, model);
  list.SetNarrowMode();
  list.AddFixedPlusMinus(text::LogoWidthLabel, 2, 1.2345, 0.0567, L"g");
  list.AddInteger(text::LogoWidthLabel, 3);
  list.AddYesNoText(L"On:", true);
  AddRangeById(list, text::LogoWidthLabel, DGeneric(1), DGeneric(2), L"K");
  AddValuePlusMinusById(list, text::LogoWidthLabel, DGeneric(1), 2, L"K");
  // Without an error, as a line through two points gives none, the value stands alone.
  list.AddFixedPlusMinus(text::LogoWidthLabel, 2, 1.2345, std::nullopt, L"g");
  AddValuePlusMinusById(list, text::LogoWidthLabel, DGeneric(1), std::nullopt, L"K");
  EXPECT_THAT(RowsOf(*list.GetItem()),
              ElementsAre(L"Logo width:|1.23 ± 0.06 g", L"Logo width:|3", L"On:|Yes", L"Logo width:|1.0000 to 2.0000 K",
                          L"Logo width:|1.0000 ± 2.0000 K", L"Logo width:|1.23 g", L"Logo width:|1.0000 K"));
  EXPECT_EQ(list.GetItem()->GetColumn(0)->displayWidth, 37);
  EXPECT_EQ(list.GetItem()->GetColumn(1)->displayWidth, 562);
}

TEST_F(Builders, AnErrorThatRoundsToZeroTakesTheDecimalsOfItsFirstDigit) {
  // The BET intercept of 1300 m²/g (Qm 300 cm³/g STP, C 100) fitted through eight points of 0.1 % scatter:
  // 0.000033354 ± 0.000000381 g/cm³ STP by numpy.polyfit. At six decimals its error of 1 % would read as an exact 0;
  // the value takes the error's decimals with it. An error of 0, such as three points on a line give, stays 0, and so
  // does one below a ten-thousandth of its value, which the value's own digits already bound.
  CReportOptionsTable list(page, nullptr, L"T", 0, 600, model);
  list.AddFixedPlusMinus(text::LogoWidthLabel, 6, 0.000033354, 0.000000381, L"g");
  list.AddFixedPlusMinus(text::LogoWidthLabel, 4, 0.0123, 0.00004, L"g");
  list.AddFixedPlusMinus(text::LogoWidthLabel, 4, 12.345678, 0.00006, L"g");
  list.AddFixedPlusMinus(text::LogoWidthLabel, 4, 12.345678, 0.0, L"g");
  list.AddFixedPlusMinus(text::LogoWidthLabel, 4, 2.0, 4e-8, L"g");
  EXPECT_THAT(RowsOf(*list.GetItem()),
              ElementsAre(L"Logo width:|0.0000334 ± 0.0000004 g", L"Logo width:|0.01230 ± 0.00004 g",
                          L"Logo width:|12.3457 ± 0.0001 g", L"Logo width:|12.3457 ± 0.0000 g",
                          L"Logo width:|2.0000 ± 0.0000 g"));
}

TEST_F(Builders, WithoutHeadingsOnlyTheValuesRemain) {
  CReportOptionsTable list(false, nullptr, nullptr, L"T", 0, 600, model);
  list.AddYesNo(text::ShowLogoLabel, false);
  const auto item = list.ReleaseItem();
  EXPECT_THAT(RowsOf(*item), ElementsAre(L" |No"));
  EXPECT_FALSE(item->GetSwitch(ETableSwitch::ShowTitle));

  CReportStdTable table(false, page, nullptr, L"T", 1, 0, 600, model);
  EXPECT_EQ(table.AddColumn(0, L"P")->title, L" ");
  EXPECT_FALSE(table.GetItem()->GetSwitch(ETableSwitch::ShowHeadings));
}

TEST_F(Builders, ExchangeTableRepeatsItsTitles) {
  CReportExchangeTable table(page, nullptr, L"Report", L"Item", model);
  table.AddRow(L"Mass", L"1.5", L"g");
  table.BuildColumns();
  EXPECT_THAT(RowsOf(*table.GetItem()), ElementsAre(L"Report|Item|Mass|1.5|g"));
}

TEST_F(Builders, PlotOptionsListTheirFixedRanges) {
  CPlotData plot;
  plot.drawCurve = plot.drawPoints = false;
  plot.ImportOldOptions({SOldPlotOptions::EMode::Points, 0, 0, 5, 50});
  const auto* item =
      plot.AddAxisRangeTable(page, model, nullptr, {}, UnitsOf<GasPressure_T>(), L"P", true, false, true);
  EXPECT_THAT(RowsOf(*item), ElementsAre(L"Plot curve:|No", L"Plot points:|Yes", L"Autoscale x-axis:|Yes",
                                         L"Autoscale y-axis:|No", L"Y-axis range:|    5.0 to    50.0 mmHg"));
}

TEST_F(Listings, Events) {
  ASSERT_TRUE(ShowEventLogReport(
      {{L"1/2", L"3:04", L"Error", L"6001", L"Leak"}, {L"1/3", L"5:06", L"Note", L"", L"Done"}}, {}, {}, L"123", 1));
  EXPECT_THAT(Rows(), ElementsAre(L"1/2|3:04|Error 6001    |Leak", L"1/3|5:06|Note|Done"));
}

TEST_F(Listings, Files) {
  CFileManager manager(L"5917");
  const CFileSpec file = HomeFile(L"a.RPO");
  COrdaneReportOptions options(Catalogue(), &manager, file, EAccessMode::Edit);
  options.SetDescription(L"Platinum");
  ASSERT_TRUE(options.Save());
  ASSERT_TRUE(ShowFileListReport(L"List Files", {file}, {}, manager, [](const CFileSpec&) { return false; }));
  EXPECT_THAT(Rows().at(0).ToUtf8(), testing::MatchesRegex(R"(1\|a.RPO\|.+\|.+\|Platinum\|)"));
  EXPECT_EQ(source.GetBaseName(), L"List");
}
