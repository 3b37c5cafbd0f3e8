#include <gmock/gmock.h>

#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/alphas/alphas_report.h"
#include "gasads_reports/fratio/fratio_report.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/method_report_type.h"
#include "texts/alphas_report.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"
#include "texts/fratio_report.h"
#include "texts/langmuir_report.h"
#include "texts/tplot_report.h"

using namespace test;

namespace {

class MethodReports : public GasReportSamples {
 protected:
  CMethodReportType& Method(ReportId id) { return Report<CMethodReportType>(id); }
};

TEST_F(MethodReports, KeepTheirNamesRecordsAndForms) {
  struct SExpected {
    SExpectedTypeRow row;
    bool validation;
  };
  // As the types answered each on its own before they shared their frame.
  const SExpected expected[] = {
      {report_id::Bet, 311, L"CBETReportType", L"BET Reports", text::BetShortName, 6, 11003, 1, true},
      {report_id::Langmuir, 312, L"LangmuirReportType", L"Langmuir Reports", text::LangmuirPlotTitle, 6, 11004, 1,
       true},
      {report_id::TPlot, 314, L"TPlotReportType", L"t-Plot Reports", text::TPlotExtra, 4, 11040, 1, true},
      {report_id::AlphaS, 326, L"AlphaSReportType", L"Alpha-S Method", text::AlphaSExtra, 5, 11152, 1, false},
      {report_id::FRatio, 327, L"FPlotReportType", L"f-Ratio Method", text::FRatioExtra, 3, 11153, 0, true},
      {report_id::Freundlich, 324, L"FreundlichReportType", L"Freundlich Reports", TextId::None, 3, 11146, 0, true},
      {report_id::Temkin, 325, L"TemkinReportType", L"Temkin Reports", TextId::None, 2, 11148, 0, true},
  };
  for (const auto& [row, validation] : expected) {
    SCOPED_TRACE(row.id);
    CMethodReportType& type = Method(row.id);
    ExpectTypeRow(type, row);
    EXPECT_EQ(type.SupportsValidation(), validation);
    EXPECT_EQ(type.GetEditInterface(), static_cast<CEditReportType*>(&type));
  }
}

TEST_F(MethodReports, TakeFromOlderRecordsOnlyWhatTheyDidBefore) {
  // Alpha-S returns to its defaults from every layout; f-ratio only from the long record.
  auto& alphaS = Report<CAlphaSReportType>(report_id::AlphaS);
  auto& fRatio = Report<CFPlotReportType>(report_id::FRatio);
  const std::vector<std::function<void(CMethodReportType&)>> layouts{
      [this](CMethodReportType& type) { type.ImportLegacyOptions(catalogue, {}); },
      [this](CMethodReportType& type) { type.ImportLegacyOptions(catalogue, {}, 1, CStr()); },
      [this](CMethodReportType& type) { type.ImportLegacyOptions(catalogue, {}, CStr()); }};
  for (std::size_t layout = 0; layout < layouts.size(); ++layout) {
    SCOPED_TRACE(layout);
    alphaS.tableSelected = fRatio.tableSelected = false;
    layouts[layout](alphaS);
    layouts[layout](fRatio);
    EXPECT_TRUE(alphaS.tableSelected);
    EXPECT_EQ(fRatio.tableSelected, layout == 0);
  }
}

TEST_F(MethodReports, ReturnToTheDefaultsOfANewTypeFromOptionsThatDoNotHoldThem) {
  // Options saved by a program without the BET and Langmuir reports: read into options whose BET and Langmuir reports
  // interpolate, both take their defaults, and the defaults interpolate nothing.
  const CFileSpec path = SamplePath(L"Older.RPO");
  {
    CReportListBase older;
    for (const SGasCatalogueRow& row : GasAdsCatalogueRows()) {
      auto type = row.row.create(&folders.manager, CFileSpec(), EAccessMode::Read);
      if (type->GetOptionCode() != report_id::Bet && type->GetOptionCode() != report_id::Langmuir)
        older.Adopt(std::move(type));
    }
    COrdaneReportOptions saved(older, &folders.manager, path, EAccessMode::Edit);
    ASSERT_TRUE(saved.Save());
  }
  COrdaneReportOptions read(catalogue, &folders.manager, SamplePath(L"Read.RPO"), EAccessMode::Edit);
  auto& bet = dynamic_cast<CBETReportType&>(*read.GetReportList().FindById(report_id::Bet));
  auto& langmuir = dynamic_cast<CLangmuirReportType&>(*read.GetReportList().FindById(report_id::Langmuir));
  bet.useInterpolationTable = langmuir.useInterpolationTable = true;
  ASSERT_TRUE(read.ReadFrom(path));
  EXPECT_FALSE(bet.useInterpolationTable);
  EXPECT_FALSE(langmuir.useInterpolationTable);
  for (CReportType* type : {static_cast<CReportType*>(&bet), static_cast<CReportType*>(&langmuir)}) {
    SCOPED_TRACE(type->GetTypeKey().ToUtf8());
    ByteWriter reset;
    ByteWriter made;
    ASSERT_TRUE(type->WriteData(reset) && type->CreateInstance(nullptr)->WriteData(made));
    EXPECT_EQ(reset.Data(), made.Data());
  }
}

}  // namespace
