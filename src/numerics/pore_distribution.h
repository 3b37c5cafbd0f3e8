#pragma once

#include <span>
#include <vector>

/// The curves of a pore-size distribution.
enum class EDistributionCurve { Cumulative = 0, Increments = 1, PerDiameter = 2, PerLogDiameter = 3, None = 4 };

/// Turns a cumulative series into the increments that sum to it. A rising series keeps its first value and takes the
/// differences to the value before; a falling one keeps its last value and takes the differences to the value after.
/// A series is rising when its rises outnumber its falls and ties together, and falling the other way round; one that
/// is neither is left as it is, and the result is false.
bool CumulativeToIncremental(std::vector<double>& series);

/// The curve of a distribution given as pore sizes in decreasing order with the volume increment of each. Cumulative
/// volumes run from the largest size down when `fromLargest`, else from the smallest up. The two derivatives have one
/// value fewer than the sizes, at the midpoints of neighbouring sizes: the next increment over the width of the step,
/// or, when `smoothed`, the slope of the cumulative curve from the largest size down at the larger size of the step.
/// A step between two equal sizes, or, per decade, from or to a size of 0 or below, has no value: the derivatives leave
/// it out.
/// False, with both curves empty, for no sizes and for `EDistributionCurve::None`.
bool DistributionCurve(std::span<const double> sizes, std::span<const double> volumes, EDistributionCurve kind,
                       bool fromLargest, bool smoothed, std::vector<double>& x, std::vector<double>& y);
