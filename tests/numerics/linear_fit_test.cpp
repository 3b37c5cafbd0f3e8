#include "numerics/linear_fit.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LinearFit, GivesTheTextbookStatistics) {
  // Qxx = 10, Qxy = 6, Qyy = 6, so the residual variance is 2.4 / 3.
  SLinearFit fit;
  ASSERT_TRUE(fit.Compute({{1, 2}, {2, 4}, {3, 5}, {4, 4}, {5, 5}}));
  EXPECT_TRUE(fit.valid);
  EXPECT_NEAR(fit.slope, 0.6, 1e-14);
  EXPECT_NEAR(fit.intercept, 2.2, 1e-14);
  EXPECT_NEAR(fit.correlation, std::sqrt(0.6), 1e-14);
  EXPECT_NEAR(fit.slopeError, std::sqrt(0.08), 1e-14);
  EXPECT_NEAR(fit.interceptError, std::sqrt(0.88), 1e-14);
}

TEST(LinearFit, FitsPointsCentredOnZero) {
  const PointTable points{{-1, 1}, {0, 2}, {1, 3}};
  SLinearFit fit;
  for (bool weighted : {false, true}) {
    ASSERT_TRUE(weighted ? fit.ComputeWeighted(points, {1, 5, 1}) : fit.Compute(points));
    EXPECT_DOUBLE_EQ(fit.slope, 1);
    EXPECT_DOUBLE_EQ(fit.intercept, 2);
    EXPECT_EQ(fit.slopeError, 0);
  }
}

TEST(LinearFit, TwoPointsGiveTheirLineWithoutStandardErrors) {
  // Through (1, 2) and (3, 6): slope 4 / 2 = 2, intercept 2 − 2 · 1 = 0, and no scatter to estimate errors by.
  SLinearFit two;
  ASSERT_TRUE(two.Compute({{1, 2}, {3, 6}}));
  EXPECT_DOUBLE_EQ(two.slope, 2);
  EXPECT_DOUBLE_EQ(two.intercept, 0);
  EXPECT_EQ(two.ErrorOf(two.slopeError), std::nullopt);
  EXPECT_EQ(two.ErrorOf(two.interceptError), std::nullopt);
  // Three points on the line measure a scatter of 0: an error of 0 is then an estimate.
  SLinearFit three;
  ASSERT_TRUE(three.Compute({{1, 2}, {2, 4}, {3, 6}}));
  EXPECT_EQ(three.ErrorOf(three.slopeError), 0.0);
  EXPECT_FALSE(GivesStandardErrors(2));
  EXPECT_TRUE(GivesStandardErrors(3));
}

TEST(LinearFit, RefusesPointsThatDetermineNoLine) {
  const PointTable cases[] = {{}, {{1, 2}}, {{0.1, 1}, {0.1, 2}, {0.1, 3}}, {{1, 1}, {2, NAN}, {3, 3}}};
  for (const PointTable& points : cases) {
    SLinearFit fit;
    EXPECT_FALSE(fit.Compute(points));
    EXPECT_FALSE(fit.valid);
    EXPECT_EQ(fit.slope, 0);
  }
}

TEST(LinearFit, WeightsActAsRepeatedPoints) {
  const PointTable points{{0, 0}, {1, 1}, {2, 4}};
  SLinearFit fit;
  ASSERT_TRUE(fit.ComputeWeighted(points, {1, 1, 2}));
  EXPECT_NEAR(fit.slope, 23.0 / 11, 1e-14);
  EXPECT_NEAR(fit.intercept, -4.0 / 11, 1e-14);

  EXPECT_TRUE(fit.ComputeWeighted(points, {1, 1}));
  EXPECT_DOUBLE_EQ(fit.slope, 2);
  EXPECT_FALSE(fit.ComputeWeighted(points, {0, 3, 0}));
  EXPECT_DOUBLE_EQ(fit.slope, 2);
}
