#pragma once

#include <optional>

#include "foundation/records/point.h"

/// Whether a least-squares line through `points` points gives standard errors. Two points fix the line and leave no
/// scatter to estimate its errors by: the errors worked out for them are 0, which stands for no estimate, not for an
/// exact line. Every fit that reports the errors of a line asks this.
constexpr bool GivesStandardErrors(int points) { return points > 2; }

/// `error`, a standard error of a line through `points` points or a figure derived from those errors, where the line
/// gives standard errors; nothing where it does not, so that no 0 is shown as an error.
inline std::optional<double> StandardErrorOf(int points, double error) {
  return GivesStandardErrors(points) ? std::optional(error) : std::nullopt;
}

/// `r`, the correlation coefficient of a line through `points` points, where it says how well they lie on a line:
/// nothing where the line gives no standard errors, for two points always lie on a line, r = ±1 whatever they are.
inline std::optional<double> CorrelationOf(int points, double r) {
  return GivesStandardErrors(points) ? std::optional(r) : std::nullopt;
}

/// The least-squares straight line through a table of points, with its statistics.
struct SLinearFit {
  void Clear() { *this = {}; }

  /// False, with every field 0, unless there are two different x and every coordinate is finite. The standard errors
  /// need three points, and are 0 with two.
  bool Compute(const PointTable& points);
  /// `Compute`, then a weighted slope and intercept; the errors and the correlation stay the unweighted ones. A table
  /// that has not one weight for each point is ignored. Weights that determine no line give false and leave the
  /// unweighted result.
  bool ComputeWeighted(const PointTable& points, const TDynamicTableBase<double>& weights);

  /// `error`, one of this line's errors or a figure derived from them, where the line gives standard errors.
  std::optional<double> ErrorOf(double error) const { return StandardErrorOf(count, error); }
  /// `correlation`, where it says anything (`CorrelationOf`).
  std::optional<double> DefinedCorrelation() const { return CorrelationOf(count, correlation); }

  double slope = 0;
  double slopeError = 0;
  double intercept = 0;
  double interceptError = 0;
  double correlation = 0;
  bool valid = false;
  /// The points that the line was laid through; 0 without a line.
  int count = 0;
};
