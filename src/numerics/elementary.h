#pragma once

#include <span>

/// `base` to a whole power, by repeated squaring.
constexpr double IntegerPower(double base, unsigned exponent) {
  double result = 1;
  for (; exponent != 0; exponent >>= 1) {
    if (exponent & 1) result *= base;
    if (exponent > 1) base *= base;
  }
  return result;
}

constexpr double Square(double x) { return x * x; }

/// The quotient, or 0 when the divisor is 0.
constexpr double DivideOrZero(double dividend, double divisor) { return divisor == 0 ? 0 : dividend / divisor; }

/// The index i of the segment [axis[i], axis[i + 1]] of an ascending axis that holds `value`, found by walking from
/// `hint`. Values outside the axis give its first or last segment; an axis without a segment gives 0.
constexpr int FindSegment(std::span<const double> axis, double value, int hint = 0) {
  const auto count = std::ssize(axis);
  int i = count < hint + 2 ? 0 : hint;
  while (i > 0 && value < axis[i]) --i;
  while (i + 2 < count && value > axis[i + 1]) ++i;
  return i;
}
