#include "numerics/gas_physics.h"

#include <gmock/gmock.h>

#include "numerics/adsorptive_properties.h"
#include "numerics/bet_fit.h"
#include "numerics/free_space.h"
#include "support/values.h"

namespace {

using test::Values;
using testing::ElementsAre;

/// At 760 mmHg its compressibility is 0.8 at 100 K and 1 at 300 K.
CAdsorptiveProperties RealGas() {
  CDoubleMatrix table(2, 2);
  table(0, 0) = table(0, 1) = table(1, 1) = 1;
  table(1, 0) = 0.8;
  CAdsorptiveProperties gas;
  gas.SetTable({0, 760}, {100, 300}, table);
  return gas;
}

TEST(GasQuantities, FollowTheRealGasLawZoneByZone) {
  const CAdsorptiveProperties gas = RealGas();
  EXPECT_DOUBLE_EQ(StpQuantity(760, 5, 273.15, CAdsorptiveProperties()), 5);
  EXPECT_DOUBLE_EQ(StpQuantity(760, 8, 100, gas), 27.315);
  EXPECT_DOUBLE_EQ(StpVolume(27.315, 760, 100, gas), 8);

  // A tube with 30 cm3 at 300 K and 8 cm3 at 100 K holds 27.315 cm3 STP in each zone.
  const double warm = 38 * 273.15 / 300, cold = 27.315 + 8 * 2.7315;
  EXPECT_NEAR(TwoZoneQuantity(warm, cold, 760, 300, 100, gas), 54.63, 1e-10);
  EXPECT_NEAR(NonIdealDose(64.63, warm, cold, 760, 300, 100, gas, 0), 10, 1e-10);
  EXPECT_NEAR(NonIdealDose(64.63, warm, cold, 760, 300, 100, gas, 35), 10.053602, 1e-6);
  // The way back, also with the displaced volume.
  EXPECT_NEAR(DoseFromNonIdealQuantity(10, warm, cold, 760, 300, 100, gas, 0), 64.63, 1e-10);
  EXPECT_NEAR(DoseFromNonIdealQuantity(10.053602, warm, cold, 760, 300, 100, gas, 35), 64.63, 1e-5);

  const CCubicCorrection correction(30, 0.8, 20);
  EXPECT_NEAR(correction.AdsorbedQuantity(64.63, 38, 760, 100, 300, gas), 10, 1e-10);
  EXPECT_NEAR(correction.TotalVolume(54.63, 760, 100, 300, gas), 38, 1e-10);
  EXPECT_DOUBLE_EQ(correction.Apply(30, 0), 29.2);
  EXPECT_DOUBLE_EQ(correction.Apply(30, 10), 29.9);
}

TEST(ThermalTranspiration, TendsToKnudsensLimitAsThePressureFalls) {
  EXPECT_NEAR(ThermalTranspiration(1e-9, 9.53, 3.86, 75, 300) / 1e-9, 0.5, 1e-6);
  EXPECT_NEAR(ThermalTranspiration(0.01, 9.53, 3.86, 75, 300), 0.0078828, 1e-7);
  EXPECT_NEAR(ThermalTranspiration(760, 9.53, 3.86, 75, 300), 760, 1e-6);
  EXPECT_EQ(ThermalTranspiration(0.01, 9.53, 3.86, 0, 300), 0.01);
}

TEST(FreeSpace, HoldsGasByZone) {
  const auto gas = [](double temperature, bool singleZone) {
    return FreeSpaceGas(15, 45, 500, temperature, 0.00005, 0.1, 0.003, singleZone);
  };
  EXPECT_NEAR(gas(77.35, true), 30.3454, 1e-4);
  EXPECT_NEAR(gas(77.35, false), 30.1250, 1e-4);
  EXPECT_NEAR(gas(200, false), 31.1057, 1e-4);
  EXPECT_NEAR(gas(278, false), 30.3454, 1e-4);
  EXPECT_NEAR(SubtractFreeSpaceGas(100, 15, 45, 500, 298, 0.00005, 0.1, 0.003, false), 69.6546, 1e-4);
  EXPECT_NEAR(CorrectedQuantity(15, 45, 500, 77.35, 0.00005, 0.1, 0.003), 30.1250, 1e-4);
  EXPECT_NEAR(CorrectedQuantity(15, 45, 500, 200, 0.00005, 0.1, 0.003), 30.3454, 1e-4) << "the cold zone is clamped";
}

TEST(FreeSpace, LeavesOutTheSample) {
  const SFreeSpaces empty = FreeSpaceFromZoneVolumes(10, 20, 77.35);
  EXPECT_NEAR(empty.warm, 27.4983, 1e-4);
  EXPECT_NEAR(empty.cold, 79.7931, 1e-4);
  for (const SFreeSpaces filled : {FreeSpaceFromZoneVolumesLessSample(10, 20, 2, 77.35),
                                   FreeSpaceLessSampleVolume(empty.warm, empty.cold, 2, 298, 77.35)}) {
    EXPECT_NEAR(filled.warm, 25.6651, 1e-4);
    EXPECT_NEAR(filled.cold, 72.7304, 1e-4);
  }
  EXPECT_NEAR(ColdFreeSpaceLessSample(6, 3, 77.35, empty.cold).cold, 72.7304, 1e-4);
  EXPECT_EQ(ColdFreeSpaceLessSample(6, 0, 77.35, empty.cold).cold, empty.cold);
}

TEST(BetFit, RecoversAnIdealIsothermFromThePointsInItsRange) {
  const CDoubleArray x{0.05, 0.1, 0.2, 0.3, 0.6, 0.7, 1};
  CDoubleArray n = x;
  for (double& value : n) value = 10 * 100 * value / ((1 - value) * (1 + 99 * value));
  n[4] = n[5] = n[6] = 99;
  const CBETFit fit(x, n, 0.162, {7, 7, 7, 7, CBETFit::kPointUsed, 0, 7});
  EXPECT_EQ(fit.GetStatus(), CBETFit::EStatus::SaturatedPointSkipped);
  EXPECT_NEAR(fit.GetResults().surfaceArea, 43.5258, 5e-5);
  EXPECT_NEAR(fit.GetResults().surfaceAreaError, 0, 1e-4);
  EXPECT_NEAR(fit.GetResults().c, 100, 1e-8);
  EXPECT_NEAR(fit.GetModelQuantities()[2], n[2], 1e-10);
  EXPECT_THAT(Values(fit.GetOutsidePoints().relativePressures), ElementsAre(0.6));
}

TEST(BetFit, HasNoErrorWithoutResidualAndNoResultWithoutALine) {
  // The transform of these points is exactly x - 1/4.
  const CBETFit exact({0.5, 0.75, 0.5, 0.75}, {4, 6, 4, 6}, 0.162);
  EXPECT_TRUE(exact.IsFitted());
  EXPECT_EQ(exact.GetResults().surfaceAreaError, 0);

  EXPECT_EQ(CBETFit({0.5, 0.75}, {2, 4}, 0.162).GetStatus(), CBETFit::EStatus::ZeroIntercept);
  const CBETFit single({0.1}, {10}, 0.162);
  EXPECT_EQ(single.GetStatus(), CBETFit::EStatus::TooFewPoints);
  EXPECT_EQ(single.GetResults().surfaceArea, 0);
}

}  // namespace
