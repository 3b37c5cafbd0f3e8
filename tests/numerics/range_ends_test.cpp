#include "numerics/range_ends.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "numerics/comparison_plots.h"
#include "numerics/dubinin_fit.h"
#include "numerics/t_plot.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(RangeEnds, IncludeValuesThatMissAnEndByItsLastDigits) {
  struct Case {
    double value, lower, upper;
    bool inside;
  };
  for (const Case& c : {
           Case{0.076 / 760, 1e-4, 0.3, true},                    // 9.999999999999999e-05 against 1e-4.
           Case{std::nextafter(0.3, kInfinity), 0.1, 0.3, true},  // One double above the upper end.
           Case{0.1, 0.1, 0.3, true},                             // The ends themselves.
           Case{0.3, 0.1, 0.3, true},                             //
           Case{0.1 * (1 - 1e-8), 0.1, 0.3, false},               // A relative 1e-8 away is outside.
           Case{0.3 * (1 + 1e-8), 0.1, 0.3, false},               //
           Case{-1e-300, 0, 0.3, false},                          // An end of 0 stays exact.
           Case{std::nextafter(-2.0, -kInfinity), -2, -1, true},  // Negative ends widen outwards too.
           Case{std::nextafter(-1.0, 0.0), -2, -1, true},         //
           Case{-0.99, -2, -1, false},                            //
           Case{0.2, 0.3, 0.1, false},                            // Ends out of order hold nothing.
       }) {
    SCOPED_TRACE(testing::Message() << c.value << " in [" << c.lower << ", " << c.upper << "]");
    EXPECT_EQ(IsWithinRangeEnds(c.value, c.lower, c.upper), c.inside);
  }
}

/// The isotherm of the report tests, (relative pressure, cm³/g STP).
const PointTable kIsotherm{{0.05, 44.2}, {0.10, 51.0}, {0.15, 55.7}, {0.20, 60.1},
                           {0.25, 64.7}, {0.30, 69.8}, {0.40, 77.0}, {0.50, 85.0}};

/// A fit whose ends are the abscissas, on its own axis, of the isotherm's points 1 and 5, and which tells which points
/// it used.
struct Family {
  const char* name;
  /// The axis value of each isotherm point on which the family's range is drawn.
  std::function<std::vector<double>()> axis;
  std::function<std::vector<bool>(double lower, double upper)> used;
};

double Film(double x) { return std::pow(13.99 / (0.034 - std::log10(x)), 0.5); }

/// A reference curve whose alpha-S is 2.5 x, so that the isotherm's points fall between its nodes.
const PointTable kReference{{0.01, 0.025}, {0.12, 0.3}, {0.27, 0.675}, {0.45, 1.125}, {0.6, 1.5}};

const std::vector<CKQPoint> kIsothermPoints(kIsotherm.begin(), kIsotherm.end());

SDubininInput Nitrogen() {
  return {.points = kIsothermPoints,
          .densityFactor = 0.0015468,
          .crossSection = 0.162,
          .temperature = 77.35,
          .affinity = 0.33};
}

TEST(RangeEnds, EveryFitKeepsAPointOnAnEndThatArrivesAsItsNeighbourDouble) {
  const std::vector<Family> families{
      {"t-plot",
       [] {
         std::vector<double> t;
         for (const CKQPoint& point : kIsotherm) t.push_back(Film(point.x));
         return t;
       },
       [](double lower, double upper) { return ComputeTPlot(kIsotherm, Film, lower, upper).inFit; }},
      {"alpha-S",
       [] {
         std::vector<double> alpha;
         for (const CKQPoint& point : ComputeAlphaSPlot(kIsotherm, kReference, 0, 0).points) alpha.push_back(point.x);
         return alpha;
       },
       [](double lower, double upper) { return ComputeAlphaSPlot(kIsotherm, kReference, lower, upper).inFit; }},
      {"Dubinin",
       [] {
         std::vector<double> x;
         for (const CKQPoint& point : kIsotherm) x.push_back(point.x);
         return x;
       },
       [](double lower, double upper) {
         return DubininRadushkevichFit(Nitrogen(), {lower, upper}).used;
       }},
  };
  const std::vector<bool> expected{false, true, true, true, true, true, false, false};
  for (const Family& family : families) {
    SCOPED_TRACE(family.name);
    const std::vector<double> axis = family.axis();
    ASSERT_EQ(axis.size(), kIsothermPoints.size());
    EXPECT_EQ(family.used(axis[1], axis[5]), expected);
    // The lower end one double above its point and the upper one double below: both points stay.
    EXPECT_EQ(family.used(std::nextafter(axis[1], kInfinity), std::nextafter(axis[5], -kInfinity)), expected);
  }
}

}  // namespace
