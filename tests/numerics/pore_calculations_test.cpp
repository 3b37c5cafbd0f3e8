#include <gmock/gmock.h>

#include <cmath>

#include "numerics/hk_interaction.h"
#include "numerics/pore_distribution.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

const std::vector<double> kSizes{100, 50, 20};
const std::vector<double> kIncrements{0.1, 0.2, 0.3};

struct Curve {
  std::vector<double> x;
  std::vector<double> y;
};

Curve Of(EDistributionCurve kind, bool fromLargest = true, bool smoothed = false) {
  Curve curve;
  EXPECT_TRUE(DistributionCurve(kSizes, kIncrements, kind, fromLargest, smoothed, curve.x, curve.y));
  return curve;
}

}  // namespace

TEST(PoreDistribution, GivesEachKindOfCurve) {
  EXPECT_THAT(Of(EDistributionCurve::Cumulative).y, Pointwise(DoubleNear(1e-12), {0.1, 0.3, 0.6}));
  EXPECT_THAT(Of(EDistributionCurve::Cumulative, false).y, Pointwise(DoubleNear(1e-12), {0.6, 0.5, 0.3}));
  EXPECT_EQ(Of(EDistributionCurve::Cumulative).x, kSizes);
  EXPECT_EQ(Of(EDistributionCurve::Increments).y, kIncrements);

  const Curve perDiameter = Of(EDistributionCurve::PerDiameter);
  EXPECT_THAT(perDiameter.x, ElementsAre(75, 35));
  EXPECT_THAT(perDiameter.y, Pointwise(DoubleNear(1e-12), {0.004, 0.01}));
  // 0.2 / log10 2 and 0.3 / log10 2.5.
  EXPECT_THAT(Of(EDistributionCurve::PerLogDiameter).y, Pointwise(DoubleNear(1e-6), {0.664386, 0.753882}));

  std::vector<double> x{1};
  std::vector<double> y{1};
  EXPECT_FALSE(DistributionCurve(kSizes, kIncrements, EDistributionCurve::None, true, false, x, y));
  EXPECT_FALSE(DistributionCurve({}, {}, EDistributionCurve::Cumulative, true, false, x, y));
  EXPECT_TRUE(x.empty() && y.empty());
}

TEST(PoreDistribution, SmoothedSlopesArePositiveForVolumeGrowingTowardsSmallPores) {
  // Equal increments per decade: the cumulative curve from the largest size down rises by 0.1 per decade.
  const std::vector<double> sizes{1000, 100, 10};
  const std::vector<double> increments{0, 0.1, 0.1};
  std::vector<double> x;
  std::vector<double> y;
  ASSERT_TRUE(DistributionCurve(sizes, increments, EDistributionCurve::PerLogDiameter, true, true, x, y));
  EXPECT_THAT(x, ElementsAre(550, 55));
  EXPECT_THAT(y, Pointwise(DoubleNear(1e-9), {0.1, 0.1}));
}

TEST(PoreDistribution, DerivativesHaveNoPointWhereTheStepHasNoWidth) {
  // 30, 10, 10 and 5 nm: the step between the two 10 nm sizes has no width, so no derivative lies there. The others:
  // 0.2 / 200 and 0.4 / 50 per angstrom; 0.2 / log10 3 = 0.4191807 and 0.4 / log10 2 = 1.3287712 per decade.
  const std::vector<double> sizes{300, 100, 100, 50};
  const std::vector<double> increments{0.1, 0.2, 0.3, 0.4};
  struct Case {
    EDistributionCurve kind;
    bool smoothed;
    std::vector<double> y;
  };
  for (const Case& c :
       {Case{EDistributionCurve::PerDiameter, false, {0.001, 0.008}},
        Case{EDistributionCurve::PerLogDiameter, false, {0.4191807, 1.3287712}},
        Case{EDistributionCurve::PerDiameter, true, {}}, Case{EDistributionCurve::PerLogDiameter, true, {}}}) {
    std::vector<double> x;
    std::vector<double> y;
    ASSERT_TRUE(DistributionCurve(sizes, increments, c.kind, true, c.smoothed, x, y));
    EXPECT_THAT(x, ElementsAre(200, 75));
    ASSERT_EQ(y.size(), 2U);
    for (const double value : y) EXPECT_TRUE(std::isfinite(value)) << value;
    if (!c.smoothed) {
      EXPECT_THAT(y, Pointwise(DoubleNear(1e-6), c.y));
    }
  }
  // Per decade a size of 0 has no logarithm: only the step from 100 to 50 is left, 0.2 / log10 2.
  std::vector<double> x;
  std::vector<double> y;
  const std::vector<double> toZero{100, 50, 0};
  ASSERT_TRUE(DistributionCurve(toZero, increments, EDistributionCurve::PerLogDiameter, true, false, x, y));
  EXPECT_THAT(x, ElementsAre(75));
  EXPECT_THAT(y, Pointwise(DoubleNear(1e-6), {0.664386}));
}

TEST(PoreDistribution, CumulativeVolumesBecomeIncrements) {
  struct Case {
    std::vector<double> series;
    bool turned;
    std::vector<double> increments;
  };
  const Case cases[] = {
      {{0.1, 0.3, 0.6}, true, {0.1, 0.2, 0.3}},
      {{0.6, 0.3, 0.1}, true, {0.3, 0.2, 0.1}},
      {{0.1, 0.1, 0.2}, false, {0.1, 0.1, 0.2}},  // One rise and one tie.
      {{0.2, 0.1, 0.3}, false, {0.2, 0.1, 0.3}},
  };
  for (Case c : cases) {
    EXPECT_EQ(CumulativeToIncremental(c.series), c.turned);
    EXPECT_THAT(c.series, Pointwise(DoubleNear(1e-12), c.increments));
  }
}

TEST(HKInteraction, FollowsKirkwoodMuller) {
  // Erg·cm⁴, from the formulas evaluated by hand in Python.
  const SDispersionProperties nitrogen{6.71e14, 1.76e-24, 3.6e-29};
  const SDispersionProperties argon{7.608e14, 1.63e-24, 3.22e-29};
  const SDispersionProperties graphite{3.845e15, 1.02e-24, 1.05e-29};
  const SDispersionProperties zeolite{3.75e15, 8.5e-25, 1.94e-29};
  EXPECT_NEAR(HKInteractionParameter(graphite, nitrogen), 2.8425808e-43, 1e-49);
  EXPECT_NEAR(HKInteractionParameter(zeolite, nitrogen), 3.4930414e-43, 1e-49);
  EXPECT_NEAR(HKInteractionParameter(graphite, argon), 2.6142588e-43, 1e-49);
}
