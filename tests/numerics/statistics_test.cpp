#include <gmock/gmock.h>

#include "numerics/histogram.h"
#include "numerics/linear_regression.h"
#include "numerics/running_statistics.h"
#include "support/values.h"

namespace {

using test::Values;
using testing::DoubleEq;
using testing::ElementsAre;

TEST(RunningStatistics, GivesTheMomentsOfMergedAndWeightedValues) {
  CRunningStatistics all, rest;
  EXPECT_EQ(all.GetMean() + all.GetSampleStdDev() + all.GetSkewness() + all.GetKurtosis(), 0);
  const float values[] = {1, 2, 3};
  all.Add(3, values);
  rest.Add(4);
  all.Merge(rest);
  EXPECT_DOUBLE_EQ(all.GetMean(), 2.5);
  EXPECT_DOUBLE_EQ(all.GetVariance(), 1.25);
  EXPECT_DOUBLE_EQ(all.GetSampleVariance(), 5.0 / 3);
  EXPECT_NEAR(all.GetKurtosis(), -1.36, 1e-12);
  EXPECT_EQ(all.GetMin(), 1);
  EXPECT_EQ(all.GetMax(), 4);

  // A coin that shows -1 one time in five has the skewness -(1 - 2p) / sqrt(p (1 - p)).
  CRunningStatistics coin;
  coin.AddWeighted(0, 4);
  coin.AddWeighted(-1, 1);
  EXPECT_NEAR(coin.GetSkewness(), -1.5, 1e-12);
  EXPECT_EQ(coin.GetRelStdDev(), 0) << "the mean is negative";
}

TEST(LinearRegression, FitsAnscombesFirstSet) {
  const double x[] = {10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5};
  const double y[] = {8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68};
  CNumLinearRegression line(CNumLinearRegression::EMode::WithIntercept, std::size(x), x, y);
  EXPECT_TRUE(line.ScaleToResiduals());
  EXPECT_NEAR(line.GetSlope(), 0.5001, 5e-5);
  EXPECT_NEAR(line.GetSlopeError(), 0.1179, 5e-5);
  EXPECT_NEAR(line.GetIntercept(), 3.0001, 5e-5);
  EXPECT_NEAR(line.GetInterceptError(), 1.1247, 5e-5);
  EXPECT_NEAR(line.GetCorrelation(), 0.8164, 5e-5);
  EXPECT_NEAR(line.GetInterceptXOnY(), -0.9975, 5e-5);
}

TEST(LinearRegression, HandlesDegeneratePointsAndTheOrigin) {
  CNumLinearRegression line;
  line.Add(2, 1);
  line.Add(2, 5);
  EXPECT_EQ(line.GetSlope() + line.GetIntercept(), 0) << "all at one x";

  line.Reset();
  line.Add(1, 3);
  line.Add(2, 5);
  EXPECT_DOUBLE_EQ(line.GetSlope(), 2);
  EXPECT_EQ(line.GetSlopeError() + line.GetInterceptError(), 0);

  line.Reset(CNumLinearRegression::EMode::ThroughOrigin);
  line.AddWeighted(1, 1, 1);
  line.AddWeighted(1, 6, 4);
  EXPECT_DOUBLE_EQ(line.GetSlope(), 2);
  EXPECT_DOUBLE_EQ(line.GetResidualDeviation(), 2);
  EXPECT_EQ(line.GetIntercept(), 0);
}

TEST(Histogram, SortsValuesIntoHalfOpenBins) {
  CHistogram histogram;
  histogram.SetRange(2, 100, 1, CHistogram::EScale::Logarithmic);
  histogram.Add(CDoubleArray{0.5, 1, 9, 11, 100, std::nan("")});
  EXPECT_THAT(Values(histogram.GetBins()), ElementsAre(2, 1));
  EXPECT_EQ(histogram.GetCountBelow(), 1);
  EXPECT_EQ(histogram.GetCountAbove(), 2);
  EXPECT_THAT(Values(histogram.GetBinEdges()), ElementsAre(1, DoubleEq(10), 100));
  EXPECT_DOUBLE_EQ(histogram.GetBinCenter(0), std::sqrt(10));

  histogram.SetRange(5, 3, 3, CHistogram::EScale::Linear);
  histogram.Add(3, 2);
  EXPECT_EQ(histogram.GetBinCount(), 0);
  EXPECT_EQ(histogram.GetCountAbove(), 2);
}

}  // namespace
