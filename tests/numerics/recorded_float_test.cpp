#include "numerics/recorded_float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(RecordedFloat, ReadsAFloatAsItsShortestDecimalAndLeavesOtherValuesAlone) {
  struct Case {
    double value;
    double read;
  };
  const Case cases[] = {
      {static_cast<float>(308.15), 308.15},  // 308.1499938964844 widened.
      {static_cast<float>(0.1), 0.1},
      {static_cast<float>(1e-45), 1e-45},  // The smallest float, below the normal ones.
      {static_cast<float>(3.4e38), 3.4e38},
      {-0.0, -0.0},
      {76, 76},
      {0.1, 0.1},        // No float holds a double's 0.1.
      {308.15, 308.15},  // Nor its 308.15.
      {1e300, 1e300},    // Beyond every float.
  };
  for (const auto& [value, read] : cases) EXPECT_EQ(ReadAsRecorded(value), read) << value;
  EXPECT_TRUE(std::isnan(ReadAsRecorded(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(ReadAsRecorded(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
}

}  // namespace
