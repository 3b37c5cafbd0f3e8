#include "gasads_reports/pore_pages.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "foundation/option_flags.h"
#include "gas_report_samples.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "platform/home_folder.h"
#include "report_model/items/report_table_data.h"
#include "report_views/output/report_printing.h"
#include "support/environment.h"

using namespace test;

namespace {

/// The pore-size reports of the shipped examples, as a chemist reads them.
class PorePages : public GasReportSamples {
 protected:
  std::unique_ptr<CGasAdsSample> Example(const wchar_t* name) {
    EXPECT_TRUE(PrepareHomeFolder());
    return std::make_unique<CGasAdsSample>(&folders.manager, HomeFile(CStr(L"samples/") + name), EAccessMode::Read);
  }
};

// Each pore-size type of a gas sample keeps its options in a subset of its own, and is on offer once the gas reports
// are (Horvath-Kawazoe with the micropore reports).
TEST_F(PorePages, EachTypeStoresItsOptionsInItsOwnSubset) {
  EXPECT_FALSE(Report<CReportTypeBase>(report_id::HorvathKawazoe).IsOffered());
  SetOption(EOption::MicroporeReports);
  for (const auto& [id, subset] : {std::pair{report_id::BjhAdsorption, 315},
                                   {report_id::BjhDesorption, 316},
                                   {report_id::DhAdsorption, 331},
                                   {report_id::DhDesorption, 332},
                                   {report_id::MpMethod, 318},
                                   {report_id::HorvathKawazoe, 317},
                                   {report_id::Dubinin, 319}}) {
    const CReportTypeBase& type = Report<CReportTypeBase>(id);
    EXPECT_EQ(type.GetTypeId(), subset) << id;
    EXPECT_TRUE(type.IsOffered()) << id;
  }
  ClearOption(EOption::MicroporeReports);
}

TEST_F(PorePages, TheMesoporousExampleGivesItsDistributionOnEveryBjhAndDhPage) {
  auto sample = Example(L"Example Mesoporous N2.SMP");
  ASSERT_TRUE(sample->IsValid());
  for (ReportId id :
       {report_id::BjhAdsorption, report_id::BjhDesorption, report_id::DhAdsorption, report_id::DhDesorption}) {
    options.AddSelected(id);
    auto& type = Report<CBJHBaseReportType>(id);
    for (int item = 0; item <= 6; ++item) type.SetReportFlag(item, true);
  }
  const std::unique_ptr<CReportModel> model = RunReports(*sample);
  KeepPdf(*model, "pore-size-mesoporous");
  for (ReportId id :
       {report_id::BjhAdsorption, report_id::BjhDesorption, report_id::DhAdsorption, report_id::DhDesorption}) {
    auto& type = Report<CBJHBaseReportType>(id);
    SCOPED_TRACE(type.GetDisplayName().ToUtf8());
    EXPECT_EQ(type.GetSubReportCount(), 7);
    EXPECT_GT(type.GetTotalPoreVolume().GetValue(), 0.1);
  }
}

}  // namespace

namespace {

// What rounds to zero at the shown decimals shows as 0, never as "-0.0000"; a small value that shows keeps its sign.
TEST(TidyValue, ShowsAsZeroWhatRoundsToZeroAtItsDecimals) {
  for (const auto& [value, decimals, shown] : {std::tuple{-4e-6, 4, 0.0}, std::tuple{4.9e-5, 4, 0.0},
                                               std::tuple{-0.0008, 4, -0.0008}, std::tuple{-4e-6, 6, -4e-6}})
    EXPECT_EQ(TidyValue(value, decimals), shown) << value << " with " << decimals;
}

}  // namespace
