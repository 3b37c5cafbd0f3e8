#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "adsorptives/gas_fixture.h"
#include "foundation/option_flags.h"
#include "gasads_reports/gas_ads_report_gen.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_base_fixtures.h"
#include "report_model/report_model.h"
#include "support/captured_messages.h"
#include "texts/chem_reports.h"
#include "texts/gas_reports.h"

using namespace test;
using testing::ElementsAre;

namespace {

const char kExample[] =
    "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
    "0.06, 91.9738\n0.10, 101.9368\n0.15, 111.3379\n0.20, 120.1923\n0.25, 129.4498\n"
    "0.29, 137.4792\n0.95, 400\n0.99, 420\n0.95, 410\n0.50, 200\n";

class ReportGen : public GasFixture {
 protected:
  ReportGen() {
    RegisterGasAdsSubsetCreators();
    SetOption(EOption::GasAdsReports);
    MakeSample(L"Iso.SMP");
    MakeSample(L"Other.SMP");
    std::ofstream(SamplePath(L"Notes.SMP").GetPath().ToUtf8()) << "not a sample";
    sample = std::make_unique<CGasAdsSample>(&folders.manager, SamplePath(L"Iso.SMP"), EAccessMode::Read);
  }
  ~ReportGen() override { ClearOption(EOption::GasAdsReports); }

  CFileSpec SamplePath(const CStr& name) const { return folders.samples.path.WithFileName(name); }
  void MakeSample(const CStr& name) {
    CGasAdsSample made(&folders.manager, SamplePath(name), EAccessMode::Edit);
    made.GetSampleInformation().Mass.SampleMass.Value() = 0.5;
    made.GetAnalysisCond().poAndT.enteredPo.Value() = 760;
    std::istringstream in(kExample);
    made.GetGasCollectedData().ImportIsothermText(in, name);
    ASSERT_TRUE(made.SaveTo({}));
  }
  static std::vector<CStr> PageNames(const CReportModel& model) {
    std::vector<CStr> names;
    for (const auto& page : model.GetPages()) names.push_back(page->GetName());
    return names;
  }

  CapturedMessages messages;
  GasCatalogue catalogue;
  COrdaneReportOptions options{catalogue, nullptr};
  std::unique_ptr<CGasAdsSample> sample;
};

TEST_F(ReportGen, ReadsTheOverlaysThatItCanAndNamesTheOthers) {
  const Bytes other = ReadFile(SamplePath(L"Other.SMP"));
  WriteFile(SamplePath(L"Cut.SMP"), ByteSpan(other).first(other.size() / 2));
  options.GetOverlays().SetNames({L"Missing.SMP", L"Other.SMP", SamplePath(L"Notes.SMP").GetPath(), L"Cut.SMP"});
  CGasAdsReportGen run(*sample, options);
  ASSERT_EQ(run.GetCount(), 2);
  EXPECT_EQ(run.GetAt(0)->GetSample(), sample.get());
  EXPECT_EQ(run.GetAt(1)->GetFileSpec(), SamplePath(L"Other.SMP"));  // Found beside the sample.
  EXPECT_EQ(run.GetAt(1)->GetPointCount(GAD::Adsorption), 8);
  ASSERT_EQ(run.GetPrepErrors().size(), 3U);
  EXPECT_NE(run.GetPrepErrors()[0].Find(L"Missing.SMP"), -1);
  EXPECT_TRUE(MatchesText(run.GetPrepErrors()[1], text::OverlayNotSample));
  EXPECT_NE(run.GetPrepErrors()[1].Find(L"Notes.SMP"), -1);
  // A sample cut short is left out as damaged, where its defaults would have been drawn as its isotherm.
  EXPECT_TRUE(MatchesText(run.GetPrepErrors()[2], text::OverlayDamaged));
  EXPECT_NE(run.GetPrepErrors()[2].Find(L"Cut.SMP"), -1);
}

TEST_F(ReportGen, BuildsAPageForEachOutputBehindTheErrors) {
  options.AddSelected(report_id::Bet);
  options.AddSelected(report_id::Summary);
  auto* summary = static_cast<StandInGasReport*>(options.GetReportList().FindById(report_id::Summary));
  auto* bet = static_cast<StandInGasReport*>(options.GetReportList().FindById(report_id::Bet));
  bet->calculates = false;

  CReportModel model;
  { CGasAdsReportGen run(*sample, options, &model); }
  // In the order of the list; a type that failed gets one page under its display name.
  EXPECT_THAT(PageNames(model), ElementsAre(CStr(text::SummaryTitle), L"Stand-in Reports"));
  EXPECT_EQ(summary->calculatedWith, 1);

  options.GetOverlays().SetNames({L"Missing.SMP"});
  CReportModel withErrors;
  { CGasAdsReportGen run(*sample, options, &withErrors); }
  EXPECT_EQ(PageNames(withErrors).front(), CStr(text::ErrorReportPage));
  EXPECT_EQ(withErrors.GetPages().size(), 3U);
}

TEST_F(ReportGen, LeavesOutTheTypesThatAreNotOfferedAndKeepsTheLastOne) {
  CReportListBase list;
  list.Adopt(std::make_unique<StandInGasReport>(nullptr, report_id::Summary, true));
  list.Adopt(std::make_unique<StandInGasReport>(nullptr, report_id::HorvathKawazoe, true, EOption::MicroporeReports));
  list.Adopt(std::make_unique<StandInGasReport>(nullptr, report_id::Bet, true));
  COrdaneReportOptions microporeOptions{list, nullptr};
  for (ReportId id : {report_id::Summary, report_id::HorvathKawazoe, report_id::Bet}) microporeOptions.AddSelected(id);
  CReportModel model;
  { CGasAdsReportGen run(*sample, microporeOptions, &model); }
  EXPECT_THAT(PageNames(model), ElementsAre(CStr(text::SummaryTitle), CStr(text::BetTitle)));
}

}  // namespace
