#include "gasads_reports/report_header_fill.h"

#include <gmock/gmock.h>

#include <sstream>

#include "../gasads_sample/collected_fixture.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/report_options.h"
#include "report_base_fixtures.h"

namespace {

const char kExample[] =
    "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
    "0.06, 91.9738\n0.10, 101.9368\n0.15, 111.3379\n0.20, 120.1923\n0.25, 129.4498\n"
    "0.29, 137.4792\n0.95, 400\n0.99, 420\n0.95, 410\n0.50, 200\n";

class ReportHeaderFill : public GasCollected {
 protected:
  test::GasCatalogue catalogue;
  COrdaneReportOptions options{catalogue, nullptr};
};

TEST_F(ReportHeaderFill, TheImportedExampleBecomesTwoBranchesPerGram) {
  const auto data = MakeData(0.5);
  data->GetPoAndT().enteredPo.Value() = 760;
  std::istringstream in(kExample);
  ASSERT_EQ(data->ImportIsothermText(in, L"example"), 10);

  GAD set(nullptr, &options, &data->GetPressureTable().GetPoints());
  EXPECT_EQ(FillReportHeader(*data, set), EReportHeaderError::None);
  EXPECT_EQ(set.GetPointCount(GAD::Adsorption), 8);
  EXPECT_EQ(set.GetPointCount(GAD::Desorption), 3);
  EXPECT_DOUBLE_EQ(set.GetValue(GAD::AnalysisTemperature), 77.3);
  EXPECT_DOUBLE_EQ(set.GetValue(GAD::SampleMass), 0.5);
  EXPECT_EQ(set.GetAnalysisGas(), L"N2");

  PointTable desorption;
  set.GetPoints(desorption, CPressureData::RelativePressure, report_id::Bet, CPressureRange(0, 1, true),
                GAD::Desorption, true);
  std::vector<double> pressures;
  for (const CKQPoint& point : desorption) pressures.push_back(point.x);
  EXPECT_THAT(pressures, testing::Pointwise(testing::DoubleNear(1e-9), {0.99, 0.95, 0.50}));

  double p = 0.3;
  double q = 0;
  EXPECT_TRUE(set.FindQuantity(p, q, report_id::Bet, CPressureRange(0, 1, true), GAD::Adsorption, false));
  EXPECT_NEAR(p, 0.29, 1e-9);
  EXPECT_NEAR(q, 137.4792, 1e-6);
}

TEST_F(ReportHeaderFill, ProblemsAreNamedAndTheFirstOneIsKept) {
  const auto data = MakeData(0.5);
  std::istringstream in(kExample);
  ASSERT_EQ(data->ImportIsothermText(in, L"example"), 10);
  data->GetPoAndT().bathTemperature.Value() = 0;
  data->GetPoAndT().enteredPo.Value() = 0;
  GAD set(nullptr, &options, nullptr);
  const EReportHeaderError error = FillReportHeader(*data, set);
  EXPECT_EQ(error, EReportHeaderError::NoTemperature);
  EXPECT_FALSE(GetReportHeaderErrorText(*data, error).IsEmpty());
  EXPECT_FALSE(GetReportHeaderErrorText(*data, EReportHeaderError::NotReduced).IsEmpty());
  EXPECT_TRUE(GetReportHeaderErrorText(*data, EReportHeaderError::None).IsEmpty());
}

TEST_F(ReportHeaderFill, PointsThatCannotBeReducedAreAProblem) {
  const auto data = MakeData(0.5);
  data->GetPoAndT().enteredPo.Value() = 760;
  std::istringstream in(kExample);
  ASSERT_EQ(data->ImportIsothermText(in, L"example"), 10);
  GAD reduced(nullptr, &options, &data->GetPressureTable().GetPoints());
  ASSERT_EQ(FillReportHeader(*data, reduced), EReportHeaderError::None);

  // Without its adsorptive the sample's doses cannot become quantities adsorbed.
  data->SetAdsorptivePart(nullptr, nullptr);
  GAD set(nullptr, &options, &data->GetPressureTable().GetPoints());
  EXPECT_EQ(FillReportHeader(*data, set), EReportHeaderError::NotReduced);
}

/// An isotherm that rises steeply at first, in relative pressures over Po 760 mmHg: 1e-4 q³ mmHg for q up to 40
/// cm³/g STP in 30 steps, then three points far above a tenth of Po.
std::string SteepIsotherm() {
  std::ostringstream text;
  text.precision(17);
  text << "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n";
  for (int i = 1; i <= 30; ++i) {
    const double q = 40.0 * i / 30;
    text << 1e-4 * q * q * q / 760 << ", " << q << "\n";
  }
  for (const double p : {100.0, 200.0, 400.0}) text << p / 760 << ", " << 40 + p / 10 << "\n";
  return text.str();
}

class LowPressureSmoothing : public ReportHeaderFill {
 protected:
  /// The isotherm's absolute pressures after a fill with the smoothing switched on or off.
  std::vector<double> Filled(const std::string& isotherm, bool smoothing, EReportHeaderError expected) {
    const auto data = MakeData(0.5);
    data->GetPoAndT().enteredPo.Value() = 760;
    std::istringstream in(isotherm);
    EXPECT_GT(data->ImportIsothermText(in, L"steep"), 0);
    gasOptions.SetLowPressureSmoothing(smoothing);
    const std::vector<double> before = Column(*data, CPressureData::AbsolutePressure);
    GAD set(nullptr, &gasOptions, &data->GetPressureTable().GetPoints());
    EXPECT_EQ(FillReportHeader(*data, set), expected);
    EXPECT_EQ(Column(*data, CPressureData::AbsolutePressure), before);  // The sample's own stay as measured.
    std::vector<double> pressures;
    for (const CPressureData& point : set.GetPressureTable()) {
      pressures.push_back(point[CPressureData::AbsolutePressure]);
      EXPECT_DOUBLE_EQ(point[CPressureData::RelativePressure], point[CPressureData::AbsolutePressure] / 760);
    }
    if (expected != EReportHeaderError::None) text = GetReportHeaderErrorText(*data, expected);
    return pressures;
  }

  CGasAdsReportOpt gasOptions{catalogue, nullptr};
  CStr text;
};

TEST_F(LowPressureSmoothing, TheSwitchOfTheOptionsSmoothsTheStartOfTheIsotherm) {
  const std::vector<double> measured = Filled(SteepIsotherm(), false, EReportHeaderError::None);
  const std::vector<double> smoothed = Filled(SteepIsotherm(), true, EReportHeaderError::None);
  ASSERT_EQ(measured.size(), 33U);
  ASSERT_EQ(smoothed.size(), 33U);
  EXPECT_NEAR(measured[5], 1e-4 * 8 * 8 * 8, 1e-9);  // Smoothing off: as measured.
  int moved = 0;
  for (std::size_t i = 0; i < measured.size(); ++i) {
    SCOPED_TRACE(i);
    // Up to nine tenths of the quantity at a tenth of Po the pressures are read from the smoothed curve; they stay
    // within a few percent of the measured ones, which lie on a smooth curve already.
    if (i >= 6 && i < 27) {
      EXPECT_NEAR(smoothed[i] / measured[i], 1, 0.05);
    } else if (i >= 27) {
      EXPECT_EQ(smoothed[i], measured[i]);
    }
    if (smoothed[i] != measured[i]) ++moved;
  }
  EXPECT_GT(moved, 10);
}

TEST_F(LowPressureSmoothing, AStartThatCannotBeSmoothedIsTheSecondErrorAndKeepsItsPressures) {
  // Five points up to a tenth of Po: too few to smooth.
  const char fewLowPoints[] =
      "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
      "0.001, 10\n0.002, 12\n0.003, 14\n0.004, 16\n0.005, 18\n0.006, 20\n0.3, 40\n0.5, 50\n";
  const std::vector<double> kept = Filled(fewLowPoints, true, EReportHeaderError::SmoothingFailed);
  ASSERT_EQ(kept.size(), 8U);
  const std::vector<double> relative{0.001, 0.002, 0.003, 0.004, 0.005, 0.006, 0.3, 0.5};
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_NEAR(kept[i], relative[i] * 760, 1e-9);
  EXPECT_THAT(text.ToUtf8(), testing::HasSubstr("P/Po 0.1"));
}

}  // namespace
