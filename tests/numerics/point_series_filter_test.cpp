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

TEST(PointSeriesFilter, DifferentiatesPerDecadeAndPerUnit) {
  // y = 2 + 3 log10 x on ten points from 1 to 100.
  PointTable line;
  for (int i = 0; i < 10; ++i) {
    const double x = std::pow(10, 2.0 * i / 9);
    line.Add({x, 2 + 3 * std::log10(x)});
  }
  PointTable perDecade = line;
  ASSERT_TRUE(CPointSeriesFilter().Differentiate(perDecade, true, true));
  PointTable perUnit = line;
  ASSERT_TRUE(CPointSeriesFilter().Differentiate(perUnit, true, false));
  PointTable turned;
  for (const CKQPoint& point : line) turned.InsertAt(point, 0);
  ASSERT_TRUE(CPointSeriesFilter().Differentiate(turned, false, true));
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(perDecade[i].y, 3, 1e-9);
    EXPECT_EQ(perDecade[i].x, line[i].x);
    EXPECT_NEAR(perUnit[i].y * std::log(10.0) * line[i].x / 3, 1, 0.01);
    // Read towards smaller x the curve falls, and the sign is turned.
    EXPECT_NEAR(turned[i].y, -3, 1e-9);
  }

  PointTable flat{{5, 1}, {5, 2}, {5, 3}};
  ASSERT_TRUE(CPointSeriesFilter().Differentiate(flat, true, false));
  for (const CKQPoint& point : flat) EXPECT_EQ(point.y, 0);
}

namespace {

/// Pressures in mmHg over Po 760 of an isotherm that rises steeply at first: x = 1e-4 q^3 below q = 40.
PointTable SteepIsotherm(int lowPoints) {
  PointTable points;
  for (int i = 1; i <= lowPoints; ++i) {
    const double q = 40.0 * i / lowPoints;
    points.Add({1e-4 * q * q * q, q});
  }
  for (const double x : {100.0, 200.0, 400.0}) points.Add({x, 40 + x / 10});
  return points;
}

}  // namespace

TEST(PointSeriesFilter, SmoothsTheStartOfAnIsotherm) {
  PointTable points = SteepIsotherm(30);
  const PointTable measured = points;
  CPointSeriesFilter filter;
  ASSERT_TRUE(filter.SmoothLowPressure(760, points));
  for (int i = 0; i < points.GetCount(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(points[i].y, measured[i].y);
    if (measured[i].y > 0.9 * 40) {
      EXPECT_EQ(points[i].x, measured[i].x);
    } else if (i > 5) {
      EXPECT_NEAR(points[i].x / measured[i].x, 1, 0.05);
    }
  }
}

TEST(PointSeriesFilter, LeavesAStartThatDoesNotQualify) {
  struct Case {
    const char* what;
    PointTable points;
  };
  PointTable beginsHigh = SteepIsotherm(30);
  beginsHigh[0].x = 80;
  PointTable emptyPoint = SteepIsotherm(30);
  emptyPoint[3].y = 0;
  const Case cases[] = {
      {"four points", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {"first point above a tenth of Po", beginsHigh},
      {"five low points", SteepIsotherm(5)},
      {"a quantity of 0", emptyPoint},
  };
  for (const Case& c : cases) {
    PointTable points = c.points;
    EXPECT_FALSE(CPointSeriesFilter().SmoothLowPressure(760, points)) << c.what;
    for (int i = 0; i < points.GetCount(); ++i) EXPECT_EQ(points[i].x, c.points[i].x) << c.what;
  }

  // A pressure of 0 moves all of them, so that the lowest is 0.00005, before the check fails.
  PointTable zero{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {200, 6}};
  EXPECT_FALSE(CPointSeriesFilter().SmoothLowPressure(760, zero));
  EXPECT_DOUBLE_EQ(zero[0].x, 0.00005);
  EXPECT_DOUBLE_EQ(zero[5].x, 200.00005);
}
