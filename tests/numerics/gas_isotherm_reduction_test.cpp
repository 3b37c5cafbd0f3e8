#include "numerics/gas_isotherm_reduction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CountUpToLastHighest, EndsAtTheLastPointThatReachesEveryEarlierPressure) {
  EXPECT_EQ(CountUpToLastHighest(std::vector<double>{}), 0);
  EXPECT_EQ(CountUpToLastHighest(std::vector<double>{5}), 1);
  EXPECT_EQ(CountUpToLastHighest(std::vector<double>{10, 50, 200, 600, 400, 100}), 4);
  EXPECT_EQ(CountUpToLastHighest(std::vector<double>{10, 50, 50, 20}), 3);  // An equal pressure counts.
  EXPECT_EQ(CountUpToLastHighest(std::vector<double>{0, 0, 0}), 3);
}

TEST(CorrectForThermalTranspiration, CorrectsUntilTheCorrectionFades) {
  // A tube of 9.53 mm, a molecule of 3.75 angstroms, the sample at 77.35 K and the gauge at 298 K. The expected values
  // are those of the published curve, evaluated separately.
  std::vector<double> pressures{0.001, 0, 0.01, 0.1, 1.0, 0.002};
  EXPECT_EQ(CorrectForThermalTranspiration(pressures, 9.53, 3.75, 77.35, 298), 3);
  EXPECT_NEAR(pressures[0], 0.000581887, 5e-10);
  EXPECT_EQ(pressures[1], 0);
  EXPECT_NEAR(pressures[2], 0.00784455, 5e-9);
  EXPECT_NEAR(pressures[3], 0.0987660, 5e-8);
  // At 1.0 the ratio is 0.99985: that point and all after it keep their pressures.
  EXPECT_EQ(pressures[4], 1.0);
  EXPECT_EQ(pressures[5], 0.002);
}

TEST(FitComposition, FindsTheAmountsAndTheirMisfit) {
  CDoubleMatrix signals(3, 2);
  signals(0, 0) = 1;
  signals(1, 1) = 1;
  signals(2, 0) = signals(2, 1) = 1;

  const SComposition exact = FitComposition(signals, CDoubleArray{2, 6, 8});
  ASSERT_EQ(exact.percentages.GetCount(), 2);
  EXPECT_NEAR(exact.percentages[0], 25, 1e-9);
  EXPECT_NEAR(exact.percentages[1], 75, 1e-9);
  EXPECT_NEAR(exact.chiSquare, 0, 1e-12);

  // Readings of 1, 1 and 4 give the least-squares amounts 5/3 each: predictions 5/3, 5/3, 10/3.
  const SComposition misfit = FitComposition(signals, CDoubleArray{1, 1, 4});
  EXPECT_NEAR(misfit.percentages[0], 50, 1e-9);
  const double expected = 2 * (2.0 / 3) * (2.0 / 3) / 1 + (2.0 / 3) * (2.0 / 3) / 4;
  EXPECT_NEAR(misfit.chiSquare, expected, 1e-9);

  const SComposition none = FitComposition(signals, CDoubleArray{0, 0, 0});
  EXPECT_EQ(none.percentages[0], 0);
  EXPECT_EQ(none.percentages[1], 0);
}

}  // namespace
