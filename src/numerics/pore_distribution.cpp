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
  constexpr double kNoWidth = 1e-9;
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
  PointTable slopes;
  if (smoothed) {
    for (size_t i = 0; i < count; ++i) slopes.Add({sizes[i], downwards[i]});
    CPointSeriesFilter().Differentiate(slopes, false, perDecade);
  }
  for (size_t i = 0; i + 1 < count; ++i) {
    x.push_back((sizes[i] + sizes[i + 1]) * 0.5);
    if (smoothed) {
      y.push_back(slopes[static_cast<int>(i)].y);
      continue;
    }
    double width = sizes[i] - sizes[i + 1];
    if (perDecade) width = sizes[i] / sizes[i + 1] > 0 ? std::log10(sizes[i] / sizes[i + 1]) : kNoWidth;
    y.push_back(volumes[i + 1] / width);
  }
  return true;
}
