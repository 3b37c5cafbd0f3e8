#include "numerics/mp_method.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

constexpr double kNitrogen = 0.0015468;

std::vector<CKQPoint> TPlot(double from, double to, double (*quantity)(double)) {
  std::vector<CKQPoint> points;
  for (int k = 0; from + 0.01 * k <= to + 1e-9; ++k) {
    const double t = from + 0.01 * k;
    points.emplace_back(t, quantity(t));
  }
  return points;
}

}  // namespace

TEST(MicroporesOfTPlot, FindsNoMicroporesOnAStraightLine) {
  // q = 64 t from 3.41 to 9.82 Å: the whole area, 10⁴ × 0.0015468 × 64 = 989.952 m²/g, lies outside micropores. The
  // grid stops at 9.8 Å; a step on to 10.0 Å would count 891 m²/g as micropores.
  const SMPResult result = MicroporesOfTPlot(TPlot(3.41, 9.82, [](double t) { return 64 * t; }), kNitrogen);
  ASSERT_TRUE(result.IsValid());
  EXPECT_NEAR(result.surfaceArea, 989.952, 1e-6);
  EXPECT_NEAR(result.microporeArea, 0, 1e-6);
  EXPECT_NEAR(result.microporeVolume, 0, 1e-9);
  EXPECT_EQ(result.hydraulicRadius, 0);
  EXPECT_NEAR(result.firstThickness, 3.41, 1e-12);
  EXPECT_NEAR(result.lastThickness, 9.8, 1e-9);
  ASSERT_EQ(result.grid.size(), 34U);
  EXPECT_NEAR(result.grid[2], 3.6, 1e-12);
}

TEST(MicroporesOfTPlot, PutsTheMicroporesAtTheKnee) {
  // Slope 100 up to 4 Å, 20 beyond: 10⁴ × 0.0015468 × 80 = 1237.44 m²/g of micropores fill in the step from 4.0 to
  // 4.2 Å, with 10⁻⁴ × 1237.44 × 4.1 = 0.5073504 cm³/g; the hydraulic radius is that step's mean, 4.1 Å.
  const SMPResult result =
      MicroporesOfTPlot(TPlot(3.0, 8.0, [](double t) { return t <= 4 ? 100 * t : 400 + 20 * (t - 4); }), kNitrogen);
  ASSERT_TRUE(result.IsValid());
  EXPECT_NEAR(result.surfaceArea, 1546.8, 1e-6);
  EXPECT_NEAR(result.microporeArea, 1237.44, 1e-4);
  EXPECT_NEAR(result.microporeVolume, 0.5073504, 1e-7);
  EXPECT_NEAR(result.hydraulicRadius, 4.1, 1e-6);
  for (const SMPInterval& interval : result.intervals) {
    if (std::abs(interval.upperThickness - 4.2) < 1e-9) {
      EXPECT_NEAR(interval.area, 1237.44, 1e-4);
      EXPECT_NEAR(interval.areaPerThickness, 1237.44 / 0.2, 1e-3);
      EXPECT_NEAR(interval.volumePerThickness, 0.5073504 / 0.2, 1e-6);
    } else {
      EXPECT_NEAR(interval.area, 0, 1e-4) << interval.upperThickness;
    }
  }
}

TEST(MicroporesOfTPlot, FailsWithoutHullOrOnTooLongARange) {
  EXPECT_EQ(MicroporesOfTPlot(std::vector<CKQPoint>{{3, 0}, {4, -1}}, kNitrogen).failure, EMPFailure::NoHull);
  // From 1 to 250 Å the grid would need (249 / 0.2 + 3) = 1248 thicknesses.
  const SMPResult overrun = MicroporesOfTPlot(std::vector<CKQPoint>{{1, 10}, {250, 20}}, kNitrogen);
  EXPECT_EQ(overrun.failure, EMPFailure::GridOverrun);
  EXPECT_EQ(overrun.firstVertex, 1);
  EXPECT_EQ(overrun.lastVertex, 250);
  EXPECT_EQ(overrun.neededEntries, 1248);
  // A single point gives one step from the origin.
  const SMPResult single = MicroporesOfTPlot(std::vector<CKQPoint>{{5, 50}}, kNitrogen);
  ASSERT_TRUE(single.IsValid());
  EXPECT_EQ(single.intervals.size(), 1U);
  EXPECT_NEAR(single.surfaceArea, 1e4 * kNitrogen * 10, 1e-9);
}

TEST(MicroporesOfTPlot, JoinsAStepTooNarrowToShowToTheNextOne) {
  // Micropores full at 2.398 Å, 300 cm³/g STP above a film of slope 20 beyond: the slope falls from the chord
  // (300 + 20 × 2.398) / 2.398 to 20, so 10⁴ × 0.0015468 × 300 / 2.398 = 1935.1126 m²/g of micropore walls fill at the
  // first vertex. The boundary 2.4 Å lies 0.002 Å above it: as a step of its own it would give those walls
  // 1935 / 0.002, about 10⁶ m²/g per Å. Joined to the next, the step runs from 2.398 to 2.6 Å: dS/dt = 1935.1126 /
  // 0.202 = 9579.765, dV = 10⁻⁴ × 1935.1126 × 2.499 = 0.4835846 cm³/g, dV/dt = 2.393983.
  const double first = 2.398;
  std::vector<CKQPoint> points{{first, 300 + 20 * first}};
  for (const CKQPoint& point : TPlot(2.41, 5.0, [](double t) { return 300 + 20 * t; })) points.push_back(point);
  const SMPResult result = MicroporesOfTPlot(points, kNitrogen);
  ASSERT_TRUE(result.IsValid());
  ASSERT_GE(result.grid.size(), 3U);
  EXPECT_NEAR(result.grid[1], first, 1e-12);
  EXPECT_NEAR(result.grid[2], 2.6, 1e-12);
  const SMPInterval& joined = result.intervals[1];
  EXPECT_NEAR(joined.area, 1935.1126, 1e-3);
  EXPECT_NEAR(joined.areaPerThickness, 9579.765, 1e-2);
  EXPECT_NEAR(joined.volume, 0.4835846, 1e-6);
  EXPECT_NEAR(joined.volumePerThickness, 2.393983, 1e-5);
  for (std::size_t k = 1; k < result.grid.size(); ++k) EXPECT_GE(result.grid[k] - result.grid[k - 1], 0.01) << k;

  // A vertex that lies on a boundary steps over it, also where 2.4 / 0.2 comes out below 12 by its last digit.
  const SMPResult onBoundary = MicroporesOfTPlot(TPlot(2.4, 5.0, [](double t) { return 300 + 20 * t; }), kNitrogen);
  ASSERT_TRUE(onBoundary.IsValid());
  ASSERT_GE(onBoundary.grid.size(), 3U);
  EXPECT_NEAR(onBoundary.grid[2], 2.6, 1e-12);
}
