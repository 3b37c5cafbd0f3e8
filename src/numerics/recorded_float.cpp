#include "numerics/recorded_float.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

double ReadAsRecorded(double value) {
  // A value beyond the float's range has no float to go back to, and converting it would be undefined.
  if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) return value;
  const auto single = static_cast<float>(value);
  if (static_cast<double>(single) != value) return value;
  std::array<char, 32> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), single);
  double decimal = value;
  if (written.ec != std::errc() || std::from_chars(digits.data(), written.ptr, decimal).ec != std::errc()) return value;
  return decimal;
}
