#include "numerics/comparison_plots.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

PointTable Table(std::initializer_list<CKQPoint> points) {
  PointTable table;
  for (const CKQPoint& point : points) table.Add(point);
  return table;
}

TEST(AlphaSPlot, GivesAlphaSOnlyWithinTheCurvesSpanAndFitsBothEndsOfTheInterval) {
  // The reference is a straight line alpha = 10 x from 0.1 to 0.5, so that every value can be told by hand.
  const PointTable reference = Table({{0.1, 1}, {0.2, 2}, {0.3, 3}, {0.4, 4}, {0.5, 5}});
  const PointTable isotherm = Table({{0.0999, 9}, {0.1, 10}, {0.2, 20}, {0.3, 30}, {0.5, 50}, {0.5001, 60}});
  const SAlphaSPlot plot = ComputeAlphaSPlot(isotherm, reference, 2, 3);
  EXPECT_THAT(plot.hasAlphaS, testing::ElementsAre(false, true, true, true, true, false));
  EXPECT_THAT(plot.inFit, testing::ElementsAre(false, false, true, true, false, false));
  EXPECT_EQ(plot.points[0], CKQPoint(-1, -1));
  EXPECT_EQ(plot.points[4], CKQPoint(5, 50));
  ASSERT_TRUE(plot.fit.valid);
  EXPECT_NEAR(plot.fit.slope, 10, 1e-12);
  EXPECT_NEAR(plot.fit.intercept, 0, 1e-12);

  // One point in the interval gives no line; neither does a curve of one point (a new report type's).
  EXPECT_FALSE(ComputeAlphaSPlot(isotherm, reference, 2, 2.5).fit.valid);
  const SAlphaSPlot single = ComputeAlphaSPlot(isotherm, Table({{1e-9, 0.0001}}), 0.2, 0.4);
  EXPECT_EQ(single.fitted, 0);
  EXPECT_THAT(single.hasAlphaS, testing::Each(false));
  EXPECT_EQ(ComputeAlphaSPlot(isotherm, PointTable(), 0, 1000).fitted, 0);
}

TEST(AlphaSPlot, GivesTheAreaFromTheReferencesOwnQuantityAtPointFour) {
  // 100 m²/g of reference that adsorbs 40 cm³/g at 0.4, and a slope of 20: the sample adsorbs a fifth of what the
  // reference does at each alpha-S, so it has a fifth of its area, whatever it adsorbs itself.
  EXPECT_DOUBLE_EQ(*AlphaSSurfaceArea(100, 40, 20), 50);
  // The shipped reference and the mesoporous example: 4.3526 m²/g, 1.6420 cm³/g and a slope of 170.4669.
  EXPECT_NEAR(*AlphaSSurfaceArea(4.3526, 1.6420, 170.4669), 451.87, 0.01);
  EXPECT_EQ(AlphaSSurfaceArea(0, 40, 20), 0);
  // Without the reference's quantity there is no area.
  for (const double unknown : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(AlphaSSurfaceArea(100, unknown, 20)) << unknown;
  }
}

TEST(FRatio, KeepsThePointsFromTheFirstPressureToTheHighestOne) {
  // A reference from 0.30 to 0.95 that then falls again, as a desorption branch does.
  const PointTable reference = Table({{0.30, 3}, {0.50, 5}, {0.95, 9.5}, {0.60, 7}, {0.35, 4}});
  const PointTable isotherm = Table({{0.10, 1}, {0.20, 2}, {0.30, 6}, {0.50, 10}, {0.95, 19}, {0.99, 20}});
  const SFRatioResult result = ComputeFRatio(isotherm, reference);
  ASSERT_EQ(result.status, SFRatioResult::EStatus::Ratioed);
  ASSERT_EQ(result.points.GetCount(), 3);
  EXPECT_EQ(result.points[0], CKQPoint(0.30, 6));
  EXPECT_EQ(result.points[2], CKQPoint(0.95, 19));
  // The falling part is passed by: at the knots the rising branch's own values.
  EXPECT_DOUBLE_EQ(result.reference[1].y, 5);
  EXPECT_DOUBLE_EQ(result.reference[2].y, 9.5);

  const SFRatioResult one = ComputeFRatio(Table({{0.3, 1}, {0.4, 2}, {0.4, 3}}), Table({{0.4, 8}}));
  ASSERT_EQ(one.points.GetCount(), 2);
  EXPECT_DOUBLE_EQ(one.reference[1].y, 8);
  EXPECT_EQ(ComputeFRatio(Table({{0.1, 1}}), reference).status, SFRatioResult::EStatus::NoPointInSpan);
  EXPECT_EQ(ComputeFRatio(isotherm, PointTable()).status, SFRatioResult::EStatus::NoReferencePoints);
}

}  // namespace
