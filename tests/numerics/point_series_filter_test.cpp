#include "numerics/point_series_filter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const PointTable kSeries{{0, 0}, {1, 2}, {2, 3}, {4, 4.5}, {5, 5}, {7, 7}, {9, 9}, {11, 11}};
// From SciPy's Akima1DInterpolator.
const PointTable kBetween{{0.5, 1.1625}, {1.5, 2.5500000000000003}, {3, 3.783333333333333}, {4.5, 4.708333333333333}};

void ExpectInterpolatesSeries(const CPointSeriesFilter& filter) {
  for (const CKQPoint& point : kBetween) EXPECT_NEAR(filter.ValueAt(point.x), point.y, 1e-12) << point.x;
  for (const CKQPoint& point : kSeries) EXPECT_DOUBLE_EQ(filter.ValueAt(point.x), point.y);
  EXPECT_EQ(filter.ValueAt(-1), 0);
  EXPECT_EQ(filter.ValueAt(100), 11);
}

}  // namespace

TEST(PointSeriesFilter, InterpolatesInEitherDirectionAndOnEitherAxis) {
  CPointSeriesFilter filter;
  ASSERT_TRUE(filter.Prepare(kSeries, kSeries.GetCount()));
  ExpectInterpolatesSeries(filter);

  PointTable turned;
  for (const CKQPoint& point : kSeries) turned.InsertAt({point.y, point.x}, 0);
  ASSERT_TRUE(filter.Prepare(turned, turned.GetCount(), ESeriesDirection::Decreasing, ESeriesAbscissa::Y));
  ExpectInterpolatesSeries(filter);
}

TEST(PointSeriesFilter, DropsPointsThatDoNotAdvance) {
  PointTable points = kSeries;
  points.InsertAt({2, 99}, 3);
  points.InsertAt({1.5, 99}, 4);
  CPointSeriesFilter filter;
  ASSERT_TRUE(filter.Prepare(points, points.GetCount()));
  ExpectInterpolatesSeries(filter);
}

TEST(PointSeriesFilter, ExtendsAGrownSeries) {
  CPointSeriesFilter filter;
  ASSERT_TRUE(filter.Prepare(kSeries, 4));
  EXPECT_EQ(filter.ValueAt(7), 4.5);
  ASSERT_TRUE(filter.Extend(kSeries, kSeries.GetCount()));
  ExpectInterpolatesSeries(filter);
  EXPECT_FALSE(filter.Extend(kSeries, kSeries.GetCount()));
  EXPECT_EQ(filter.ValueAt(7), 0);
}

TEST(PointSeriesFilter, ThinsOutALongSeries) {
  PointTable points;
  for (int i = 0; i < 5000; ++i) points.Add({1.0 * i, i > 0 && i % 2 == 0 ? -1.0 : i});
  CPointSeriesFilter filter;
  ASSERT_TRUE(filter.Prepare(points, points.GetCount()));
  EXPECT_DOUBLE_EQ(filter.ValueAt(4000), 4000);
}

TEST(PointSeriesFilter, WorksInLogarithmsAndWithFewPoints) {
  const PointTable squares{{-1, 0}, {0, 0}, {1, 1}, {10, 100}, {100, 1e4}, {1000, 1e6}};
  CPointSeriesFilter filter;
  ASSERT_TRUE(filter.Prepare(squares, 6, ESeriesDirection::Increasing, ESeriesAbscissa::X, true, true));
  EXPECT_NEAR(filter.ValueAt(1.5), 3, 1e-12);
  EXPECT_TRUE(std::isfinite(filter.ValueAt(-5)));

  ASSERT_TRUE(filter.Prepare({{3, 7}}, 1));
  EXPECT_EQ(filter.ValueAt(100), 7);
  ASSERT_TRUE(filter.Prepare({{0, 0}, {2, 4}}, 2));
  EXPECT_DOUBLE_EQ(filter.ValueAt(0.5), 1);
  EXPECT_FALSE(filter.Prepare(squares, 7));
  EXPECT_FALSE(filter.Prepare({}, 0));
}

TEST(PointSeriesFilter, SmoothingKeepsALineAndSpreadsASpike) {
  for (bool keepFirstFive : {false, true}) {
    PointTable points;
    for (int i = 0; i < 20; ++i) points.Add({i == 8 ? 9.0 : i, 0});
    CPointSeriesFilter::SmoothSeries(points, keepFirstFive);
    EXPECT_NEAR(points[0].x, 0, 1e-5);
    EXPECT_NEAR(points[4].x, keepFirstFive ? 4 : 4.020005, 1e-5);
    EXPECT_NEAR(points[8].x, 8.21005, 1e-5);
    EXPECT_NEAR(points[19].x, 19, 1e-4);
  }
}

TEST(PointSeriesFilter, FitsThePowerLawOfTheLowEnd) {
  const auto law = [](double y) { return 0.02 + 0.01 * y * y; };
  PointTable points;
  for (int y = 1; y <= 8; ++y) points.Add({law(y) * (y == 4 ? 1.05 : 1), 1.0 * y});
  points.Add({50, 40});
  ASSERT_TRUE(CPointSeriesFilter::FitLowEnd(points, 0.03));
  EXPECT_NEAR(points[3].x, law(4), 0.02 * law(4));
  EXPECT_EQ(points[8].x, 50);

  PointTable tooFew{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {50, 40}};
  EXPECT_FALSE(CPointSeriesFilter::FitLowEnd(tooFew, 1));
}

TEST(PointSeriesFilter, SmoothsAWholeSeriesOrSaysWhyNot) {
  PointTable points;
  for (int i = 0; i < 20; ++i) points.Add({i == 8 ? 8.5 : i, 10.0 + i});
  ASSERT_EQ(SmoothPointSeries(points), ESmoothingResult::Smoothed);
  EXPECT_NEAR(points[8].x, 8 + 0.5 * 0.21005, 1e-5);

  points.SetCount(10);
  EXPECT_EQ(SmoothPointSeries(points), ESmoothingResult::TooFewPoints);
  points[0].y = 0;
  EXPECT_EQ(SmoothPointSeries(points), ESmoothingResult::OrdinateNotPositive);
}
