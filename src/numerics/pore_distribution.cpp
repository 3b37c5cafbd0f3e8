#include "numerics/pore_distribution.h"

#include <cmath>

#include "numerics/point_series_filter.h"

bool CumulativeToIncremental(std::vector<double>& series) {
  int rises = 0;
  int falls = 0;
  int ties = 0;
  for (size_t i = 1; i < series.size(); ++i) {
    if (series[i - 1] < series[i]) {
      ++rises;
    } else if (series[i - 1] > series[i]) {
      ++falls;
    } else {
      ++ties;
    }
  }
  const bool rising = rises > falls + ties;
  const bool falling = falls > rises + ties;
  if (!rising && !falling) return false;
  std::vector<double> increments(series.size());
  const size_t count = series.size();
  for (size_t i = 0; i < count; ++i) {
    if (rising) {
      increments[i] = i == 0 ? series[i] : series[i] - series[i - 1];
    } else {
      increments[i] = i + 1 == count ? series[i] : series[i] - series[i + 1];
    }
  }
  series = std::move(increments);
  return true;
}

bool DistributionCurve(std::span<const double> sizes, std::span<const double> volumes, EDistributionCurve kind,
                       bool fromLargest, bool smoothed, std::vector<double>& x, std::vector<double>& y) {
  x.clear();
  y.clear();
  const size_t count = std::min(sizes.size(), volumes.size());
  if (count == 0 || kind == EDistributionCurve::None) return false;
  if (kind == EDistributionCurve::Increments) {
    x.assign(sizes.begin(), sizes.begin() + count);
    y.assign(volumes.begin(), volumes.begin() + count);
    return true;
  }

  std::vector<double> downwards(count);
  std::vector<double> upwards(count);
  for (size_t i = 0; i < count; ++i) downwards[i] = volumes[i] + (i > 0 ? downwards[i - 1] : 0);
  for (size_t i = count; i-- > 0;) upwards[i] = volumes[i] + (i + 1 < count ? upwards[i + 1] : 0);
  if (kind == EDistributionCurve::Cumulative) {
    x.assign(sizes.begin(), sizes.begin() + count);
    y = fromLargest ? downwards : upwards;
    return true;
  }

  const bool perDecade = kind == EDistributionCurve::PerLogDiameter;
  // The smoothed slopes are taken of the cumulative curve, which has one value at each size: of a repeated size, the
  // sum up to its last increment.
  PointTable slopes;
  std::vector<int> slopeAt(count);
  if (smoothed) {
    for (size_t i = 0; i < count; ++i) {
      if (i > 0 && sizes[i] == sizes[i - 1]) {
        slopes[slopes.GetCount() - 1].y = downwards[i];
      } else {
        slopes.Add({sizes[i], downwards[i]});
      }
      slopeAt[i] = slopes.GetCount() - 1;
    }
    CPointSeriesFilter().Differentiate(slopes, false, perDecade);
  }
  for (size_t i = 0; i + 1 < count; ++i) {
    // Two equal sizes bound no step, and a size of 0 or below has no logarithm: no slope lies there.
    const double width = perDecade ? (sizes[i] > 0 && sizes[i + 1] > 0 ? std::log10(sizes[i] / sizes[i + 1]) : 0)
                                   : sizes[i] - sizes[i + 1];
    if (!(width > 0) || !std::isfinite(width)) continue;
    x.push_back((sizes[i] + sizes[i + 1]) * 0.5);
    y.push_back(smoothed ? slopes[slopeAt[i]].y : volumes[i + 1] / width);
  }
  return true;
}
