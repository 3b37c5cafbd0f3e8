#include <gmock/gmock.h>

#include "gasads_reports/gad.h"
#include "gasads_reports/report_header_fill.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/home_folder.h"
#include "report_base_fixtures.h"
#include "support/environment.h"

namespace {

// The quantities of the shipped examples, reduced from the entered points as a report reads them. The expected figures
// come from an independent integration of the models with SciPy.
TEST(ExampleGasSamples, ReportTheQuantitiesOfTheirModels) {
  ASSERT_TRUE(PrepareHomeFolder());
  RegisterGasAdsSubsetCreators();
  CFileManager manager(L"5917");
  test::GasCatalogue catalogue;
  COrdaneReportOptions options{catalogue, nullptr};
  struct Case {
    const wchar_t* file;
    double x;
    int branch;
    double quantity;
  };
  for (const Case& c : {Case{L"Example Mesoporous N2.SMP", 0.30, GAD::Adsorption, 175.8754},
                        Case{L"Example Mesoporous N2.SMP", 0.80, GAD::Adsorption, 458.82},
                        Case{L"Example Mesoporous N2.SMP", 0.65, GAD::Desorption, 393.85},
                        Case{L"Example Microporous N2.SMP", 1e-5, GAD::Adsorption, 73.4619},
                        Case{L"Example Microporous N2.SMP", 0.5, GAD::Adsorption, 270.9360}}) {
    SCOPED_TRACE(testing::Message() << c.x);
    CGasAdsSample sample(&manager, test::HomeFile(CStr(L"samples/") + c.file), EAccessMode::Read);
    ASSERT_TRUE(sample.IsValid());
    EXPECT_EQ(sample.GetAdsorptive().Formula, L"N2");
    GAD set(&sample, &options, nullptr);
    ASSERT_EQ(FillReportHeader(sample.GetGasCollectedData(), set), EReportHeaderError::None);
    EXPECT_DOUBLE_EQ(set.GetValue(GAD::AnalysisTemperature), 77.35);
    double x = c.x;
    double q = 0;
    EXPECT_TRUE(set.FindQuantity(x, q, report_id::Bet, CPressureRange(0, 1, true), c.branch, false));
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(q, c.quantity, c.quantity * 5e-4);
  }
}

}  // namespace
