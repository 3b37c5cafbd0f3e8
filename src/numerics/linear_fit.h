#pragma once

#include "foundation/records/point.h"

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

  double slope = 0;
  double slopeError = 0;
  double intercept = 0;
  double interceptError = 0;
  double correlation = 0;
  bool valid = false;
};
