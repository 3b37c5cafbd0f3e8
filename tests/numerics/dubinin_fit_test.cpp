#include "numerics/dubinin_fit.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Ideal data: log10 q = log10(W0/ρ) − D (log10 1/x)² with W0 = 0.4 cm³/g, ρ = 0.0015468 and D = 0.021867, which for
// nitrogen at 77.35 K with β = 0.33 is E0 = 20 kJ/mol; at x = 10^(−4.5 + k/5), k = 0 to 19.
std::vector<CKQPoint> IdealPoints() {
  std::vector<CKQPoint> points;
  for (int k = 0; k < 20; ++k) {
    const double x = std::pow(10, -4.5 + k / 5.0);
    const double u = std::log10(1 / x);
    points.emplace_back(x, std::pow(10, std::log10(0.4 / 0.0015468) - 0.021867 * u * u));
  }
  return points;
}

SDubininInput Nitrogen(const std::vector<CKQPoint>& points) {
  return {.points = points, .densityFactor = 0.0015468, .crossSection = 0.162, .temperature = 77.35, .affinity = 0.33};
}

}  // namespace

TEST(GammaApprox, MatchesKnownValues) {
  EXPECT_NEAR(GammaApprox(1), 1, 3e-7);
  EXPECT_NEAR(GammaApprox(2), 1, 3e-7);
  // Γ(3/2) = √π / 2; Γ(7/6) = 0.927719.
  EXPECT_NEAR(GammaApprox(1.5), 0.886226925, 3e-7);
  EXPECT_NEAR(GammaApprox(7.0 / 6), 0.927719333, 3e-7);
}

TEST(DubininFits, RecoverIdealData) {
  const std::vector<CKQPoint> points = IdealPoints();
  const SDubininAnalysis result = DubininAnalysis(Nitrogen(points), {}, {}, std::nullopt);

  const SDubininFit& dr = result.radushkevich;
  ASSERT_TRUE(dr.IsValid());
  EXPECT_EQ(dr.usedCount, 20);
  EXPECT_NEAR(dr.slope, -0.021867, 1e-9);
  EXPECT_NEAR(dr.microporeVolume, 0.4, 0.4e-3);
  EXPECT_NEAR(dr.characteristicEnergy, 20, 20e-3);
  EXPECT_NEAR(dr.correlation, 1, 1e-12);
  // 0.162 nm² × 258.60 cm³ STP/g × 6.02214129e23 / 22414 cm³, by NumPy.
  EXPECT_NEAR(dr.surfaceArea, 1125.57, 0.01);

  const SDubininFit& da = result.astakhov;
  ASSERT_TRUE(da.IsValid());
  EXPECT_NEAR(da.exponent, 2, 2e-3);
  EXPECT_NEAR(da.microporeVolume, 0.4, 0.4e-3);
  EXPECT_NEAR(da.characteristicEnergy, 20, 20e-3);
  // With n = 2 and e = 20/8969: modal 2((6/7)^½ / e)^⅓, mean 2 e^−⅓ / Γ(7/6), area 2·10⁴ W0 e^⅓ Γ(7/6), by SciPy.
  EXPECT_NEAR(da.modalWidth, 14.92, 0.005);
  EXPECT_NEAR(da.meanWidth, 16.50, 0.005);
  EXPECT_NEAR(da.surfaceArea, 969.6, 0.05);
  EXPECT_NEAR(da.maximum, 0.0584392, 1e-5);
  // Point 10 (x = 10^−2.5) fills 18.5618 Å, where dV/dw is 0.0297034 (NumPy, from the same formulas at n = 2).
  EXPECT_NEAR(da.widths[10], 18.5618, 1e-3);
  EXPECT_NEAR(da.distribution[10], 0.0297034, 1e-5);
  // The distribution peaks near the modal width.
  const auto peak = std::ranges::max_element(da.distribution) - da.distribution.begin();
  EXPECT_NEAR(da.widths[peak], da.modalWidth, 1.5);
}

TEST(DubininFits, SearchFindsOtherExponentsAndKeepsAFixedOne) {
  // log10 q = 2 − 0.05 u³: the search returns 3; a fixed exponent is taken as given.
  std::vector<CKQPoint> points;
  for (int k = 0; k < 12; ++k) {
    const double x = std::pow(10, -3 + k / 4.0);
    const double u = std::log10(1 / x);
    points.emplace_back(x, std::pow(10, 2 - 0.05 * u * u * u));
  }
  const SDubininFit searched = DubininAstakhovFit(Nitrogen(points), {}, std::nullopt);
  ASSERT_TRUE(searched.IsValid());
  EXPECT_NEAR(searched.exponent, 3, 1.0 / 65536);
  EXPECT_NEAR(searched.slope, -0.05, 1e-6);
  const SDubininFit fixed = DubininAstakhovFit(Nitrogen(points), {}, 2.5);
  ASSERT_TRUE(fixed.IsValid());
  EXPECT_EQ(fixed.exponent, 2.5);
  EXPECT_LT(fixed.correlation, searched.correlation);
}

TEST(DubininFits, UseTheRangeBoundsAndSkipEmptyPoints) {
  std::vector<CKQPoint> points = IdealPoints();
  // Bounds exactly at points 5 and 14 take both in.
  const SDubininRange range{points[5].x, points[14].x};
  const SDubininFit dr = DubininRadushkevichFit(Nitrogen(points), range);
  EXPECT_EQ(dr.usedCount, 10);
  EXPECT_TRUE(dr.used[5]);
  EXPECT_TRUE(dr.used[14]);
  EXPECT_FALSE(dr.used[15]);
  // So do ends that miss them by the last digits: 0.076 / 760 is 9.999999999999999e-05, and 0.05 taken to the plot's
  // axis, log10(1 / 0.05)², and back is 0.049999999999999996.
  std::vector<CKQPoint> ends = IdealPoints();
  ends[5].x = 0.076 / 760;
  ends[14].x = 0.05;
  const double roundTrip = std::pow(10.0, -std::sqrt(std::pow(std::log10(1 / 0.05), 2)));
  ASSERT_LT(ends[5].x, 1e-4);
  ASSERT_LT(roundTrip, 0.05);
  const SDubininFit onEnds = DubininRadushkevichFit(Nitrogen(ends), {1e-4, roundTrip});
  EXPECT_TRUE(onEnds.used[5]);
  EXPECT_TRUE(onEnds.used[14]);

  // A quantity of 0 has log 1e-9 and, in the distribution, repeats the width before it with no volume.
  points[0].y = 0;
  points[7].y = 0;
  const SDubininFit da = DubininAstakhovFit(Nitrogen(points), {points[1].x, 1}, 2);
  ASSERT_TRUE(da.IsValid());
  EXPECT_EQ(da.logQuantity[0], 1e-9);
  EXPECT_EQ(da.widths[0], 0);
  EXPECT_EQ(da.distribution[0], 0);
  EXPECT_EQ(da.widths[7], da.widths[6]);
  EXPECT_EQ(da.distribution[7], 0);
  for (double value : da.distribution) {
    EXPECT_FALSE(std::isnan(value));
  }
}

TEST(DubininFits, FailWithTheirReasons) {
  const std::vector<CKQPoint> points = IdealPoints();
  SDubininInput unknown = Nitrogen(points);
  unknown.affinity = 0;
  const SDubininAnalysis noAffinity = DubininAnalysis(unknown, {}, {}, std::nullopt);
  EXPECT_EQ(noAffinity.radushkevich.failure, EDubininFailure::NoAffinity);
  EXPECT_EQ(noAffinity.astakhov.failure, EDubininFailure::NoAffinity);

  const std::vector<CKQPoint> two(points.begin(), points.begin() + 2);
  const SDubininAnalysis small = DubininAnalysis(Nitrogen(two), {}, {}, std::nullopt);
  EXPECT_EQ(small.radushkevich.failure, EDubininFailure::DataSetTooSmall);
  EXPECT_EQ(small.astakhov.failure, EDubininFailure::DataSetTooSmall);

  // Two points in range: the search needs three, a fixed exponent makes no line.
  const SDubininRange narrow{points[3].x, points[4].x};
  EXPECT_EQ(DubininAstakhovFit(Nitrogen(points), narrow, std::nullopt).failure, EDubininFailure::AstakhovTooFewInRange);
  const SDubininFit fixed = DubininAstakhovFit(Nitrogen(points), narrow, 2);
  EXPECT_EQ(fixed.failure, EDubininFailure::AstakhovUnusable);
  EXPECT_EQ(fixed.slope, 0);
  // One point in range: Radushkevich gets no line. None: too few points.
  EXPECT_EQ(DubininRadushkevichFit(Nitrogen(points), {points[3].x, points[3].x}).failure,
            EDubininFailure::RadushkevichBadFit);
  EXPECT_EQ(DubininRadushkevichFit(Nitrogen(points), {2, 3}).failure, EDubininFailure::RadushkevichTooFewPoints);
}
