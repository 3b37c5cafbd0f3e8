#pragma once

/// How far, relative to an end of a range, a value still counts as lying on it. A relative pressure divided out of its
/// pressures, or an end that an interactive page has taken through its plot's axis and back, may miss a value that
/// reads the same by the last digits of the number: 0.076 / 760 is 9.999999999999999e-05, not 1e-4.
inline constexpr double kRangeEndTolerance = 1e-9;

/// True when `value` lies within [lower, upper], both ends included and each widened by kRangeEndTolerance of its own
/// size. An end of 0 stays exact.
constexpr bool IsWithinRangeEnds(double value, double lower, double upper) {
  const double lowerSlack = kRangeEndTolerance * (lower < 0 ? -lower : lower);
  const double upperSlack = kRangeEndTolerance * (upper < 0 ? -upper : upper);
  return lower - lowerSlack <= value && value <= upper + upperSlack;
}
