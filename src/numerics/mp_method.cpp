#include "numerics/mp_method.h"

#include <cmath>

#include "numerics/point_series_filter.h"

namespace {

constexpr double kStep = 0.2;
constexpr int kLargestGrid = 1000;
/// A first step narrower than this, 0.01 Å, shows no width where the tables give thicknesses to 0.001 nm: its
/// micropores, divided by next to nothing, would stand out of the distribution. It joins the step after it.
constexpr double kNarrowestStep = 0.01;

}  // namespace

SMPResult MicroporesOfTPlot(std::span<const CKQPoint> tPlot, double densityFactor) {
  SMPResult result;
  std::vector<CKQPoint> plot{{0, 0}};
  plot.insert(plot.end(), tPlot.begin(), tPlot.end());
  const std::size_t m = plot.size();

  // The upper hull from the origin: from each vertex, the point of steepest positive rise; the first of equal ones.
  PointTable hull;
  for (std::size_t s = 0; s + 1 < m;) {
    double best = -1;
    std::size_t next = 0;
    for (std::size_t p = s + 1; p < m; ++p) {
      const double slope = (plot[p].y - plot[s].y) / (plot[p].x - plot[s].x);
      if (slope > best) {
        best = slope;
        next = p;
      }
    }
    if (best <= 0) {
      break;
    }
    hull.Add(plot[next]);
    s = next;
  }
  if (hull.IsEmpty()) {
    result.failure = EMPFailure::NoHull;
    return result;
  }

  const double first = hull[0].x;
  const double last = hull[hull.GetCount() - 1].x;
  std::vector<double>& grid = result.grid;
  grid = {0, first};
  double boundary = std::floor(first / kStep + 1) * kStep;
  // A vertex on a boundary, also one that the division by the step puts by its last digits below it, steps over it.
  if (boundary - first < kNarrowestStep) boundary += kStep;
  if (last >= boundary) {
    const auto count = static_cast<long>((last - first) / kStep + 3);
    if (count > kLargestGrid) {
      result.failure = EMPFailure::GridOverrun;
      result.firstVertex = first;
      result.lastVertex = last;
      result.neededEntries = count;
      return result;
    }
    grid.push_back(boundary);
    for (long k = 3; k < count; ++k) {
      grid.push_back(grid.back() + kStep);
    }
    while (grid.back() > last + 1e-9) {
      grid.pop_back();
    }
  }

  std::vector<double> quantities{0, hull[0].y};
  CPointSeriesFilter curve;
  curve.Prepare(hull, hull.GetCount());
  for (std::size_t k = 2; k < grid.size(); ++k) {
    quantities.push_back(curve.ValueAt(grid[k]));
  }

  const std::size_t intervals = grid.size() - 1;
  result.intervals.resize(intervals);
  for (std::size_t k = 0; k < intervals; ++k) {
    SMPInterval& interval = result.intervals[k];
    interval.slopeArea = 1e4 * densityFactor * (quantities[k + 1] - quantities[k]) / (grid[k + 1] - grid[k]);
    interval.upperThickness = grid[k + 1];
    interval.meanThickness = (grid[k] + grid[k + 1]) / 2;
    if (k > 0) {
      const SMPInterval& before = result.intervals[k - 1];
      const double width = interval.upperThickness - before.upperThickness;
      interval.area = before.slopeArea - interval.slopeArea;
      interval.cumulativeArea = before.cumulativeArea + interval.area;
      interval.areaPerThickness = interval.area / width;
      interval.volume = 1e-4 * interval.area * interval.meanThickness;
      interval.cumulativeVolume = before.cumulativeVolume + interval.volume;
      interval.volumePerThickness = interval.volume / width;
    }
  }
  result.surfaceArea = result.intervals.front().slopeArea;
  result.microporeArea = result.intervals.back().cumulativeArea;
  result.microporeVolume = result.intervals.back().cumulativeVolume;
  result.firstThickness = result.intervals.front().upperThickness;
  result.lastThickness = result.intervals.back().upperThickness;
  // An area that is only the rounding of equal slopes gives no radius: its ratio to a rounded volume means nothing.
  const bool noArea = std::abs(result.microporeArea) <= 1e-9 * std::abs(result.surfaceArea);
  result.hydraulicRadius = noArea ? 0 : 1e4 * result.microporeVolume / result.microporeArea;
  return result;
}

SMPResult MicroporesOfIsotherm(std::span<const CKQPoint> points, const std::function<double(double)>& thickness,
                               double densityFactor) {
  std::vector<CKQPoint> tPlot;
  for (const CKQPoint& point : points) {
    tPlot.emplace_back(thickness(point.x), point.y);
  }
  return MicroporesOfTPlot(tPlot, densityFactor);
}
