#include "gasads_reports/report_header_fill.h"

#include <gmock/gmock.h>

#include <sstream>

#include "../gasads_sample/collected_fixture.h"
#include "gasads_reports/gad.h"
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

}  // namespace
