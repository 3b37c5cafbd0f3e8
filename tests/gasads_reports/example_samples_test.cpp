#include <gmock/gmock.h>

#include "foundation/option_flags.h"
#include "gasads_reports/alphas/alphas_report.h"
#include "gasads_reports/alphas/reference_curve_file.h"
#include "gasads_reports/fratio/fratio_report.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gas_ads_report_gen.h"
#include "gasads_reports/report_catalogue.h"
#include "gasads_reports/report_header_fill.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/sample_reports.h"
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
    // Entered free spaces that pass the validation's check: the cold one 3 to 3.4 times the warm one.
    const CGasCollFreespace::SPair spaces = sample.GetGasCollectedData().GetFreeSpaceValues();
    EXPECT_EQ(sample.GetGasCollectedData().GetFreeSpace().mode, EGasFreeSpaceMode::Entered);
    EXPECT_GE(spaces.cold, 3 * spaces.warm);
    EXPECT_LE(spaces.cold, 3.4 * spaces.warm);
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

// Each example is read against the shipped alpha-S curve and, for the f-ratio, against the other example.
TEST(ExampleGasSamples, CarryTheirStandardsAndReportAgainstThem) {
  ASSERT_TRUE(PrepareHomeFolder());
  RegisterGasAdsSubsetCreators();
  SetOption(EOption::GasAdsReports);
  CFileManager manager(L"5917");
  CReportListBase catalogue;
  for (const SGasCatalogueRow& row : GasAdsCatalogueRows())
    catalogue.Adopt(row.row.create(&manager, CFileSpec(), EAccessMode::Read));
  GetGasAdsSampleReportHooks().createReportOptions = [&catalogue](CGasAdsSample& sample) {
    return std::make_unique<CGasAdsReportOpt>(catalogue, &sample);
  };
  // The file that Load finds: the BET isotherm with C = 100 over its value at 0.4, and the area of a monolayer of
  // 1 cm³/g STP at 0.162 nm², 4.352578 m²/g by NumPy (22414 cm³/mol, 6.02214076e23 /mol).
  const SReferenceCurveText shipped =
      ParseReferenceCurveText(test::ReadText(test::HomeFile(L"Synthetic BET C=100 nitrogen reference.ALS")));
  EXPECT_EQ(shipped.area, 4.3526);
  EXPECT_EQ(shipped.referenceQuantity, 1.642);  // 40 / (0.6 · 40.6) cm³/g STP, the BET isotherm's at 0.4.
  ASSERT_GT(shipped.points.GetCount(), 20);
  for (const CKQPoint& point : shipped.points) {
    const double q = 100 * point.x / ((1 - point.x) * (1 - point.x + 100 * point.x));
    EXPECT_NEAR(point.y, q / 1.6420361247947455, 5e-5) << point.x;  // C·0.4 / (0.6 · 40.6) at 0.4.
  }
  for (const auto& [file, other] : {std::pair{L"Example Mesoporous N2.SMP", L"Example Microporous N2.SMP"},
                                    {L"Example Microporous N2.SMP", L"Example Mesoporous N2.SMP"}}) {
    SCOPED_TRACE(CStr(file).ToUtf8());
    CGasAdsSample sample(&manager, test::HomeFile(CStr(L"samples/") + file), EAccessMode::Read);
    CReportOptionsBase& options = *sample.GetReportOptions();
    auto& alphaS = dynamic_cast<CAlphaSReportType&>(*options.GetReportList().FindById(report_id::AlphaS));
    auto& fRatio = dynamic_cast<CFPlotReportType&>(*options.GetReportList().FindById(report_id::FRatio));
    EXPECT_EQ(alphaS.referenceCurve.GetCount(), shipped.points.GetCount());
    EXPECT_EQ(alphaS.GetReferenceArea(), 4.3526);
    EXPECT_EQ(alphaS.GetReferenceQuantity(), 1.642);
    EXPECT_EQ(fRatio.GetReferenceFile().GetFileName(), other);
    const CGasAdsReportGen run(sample, options);
    EXPECT_TRUE(alphaS.Calculate(run));
    ASSERT_TRUE(alphaS.GetSurfaceArea().has_value());
    // 4.3526 m²/g × the slope 170.4669 cm³/g / 1.6420 cm³/g of the reference, near the BET area of 548 m²/g.
    if (CStr(file) == L"Example Mesoporous N2.SMP") {
      EXPECT_NEAR(*alphaS.GetSurfaceArea(), 451.87, 0.01);
    }
    EXPECT_TRUE(fRatio.Calculate(run));
  }
  GetGasAdsSampleReportHooks().createReportOptions = nullptr;
  ClearOption(EOption::GasAdsReports);
}

}  // namespace
