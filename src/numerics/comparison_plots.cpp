#include "numerics/comparison_plots.h"

#include <algorithm>
#include <cmath>

#include "numerics/point_series_filter.h"
#include "numerics/range_ends.h"

SAlphaSPlot ComputeAlphaSPlot(const PointTable& isotherm, const PointTable& reference, double lower, double upper) {
  SAlphaSPlot plot;
  const int count = reference.GetCount();
  CPointSeriesFilter curve;
  if (count > 0) curve.Prepare(reference, count);
  const double first = count > 0 ? reference[0].x : 0;
  const double last = count > 0 ? reference[count - 1].x : -1;
  PointTable fitted;
  for (const CKQPoint& point : isotherm) {
    const bool covered = count > 0 && first <= point.x && point.x <= last;
    const double alpha = covered ? curve.ValueAt(point.x) : -1;
    const bool inFit = covered && IsWithinRangeEnds(alpha, lower, upper);
    plot.points.Add(covered ? CKQPoint(alpha, point.y) : CKQPoint(-1, -1));
    plot.hasAlphaS.push_back(covered);
    plot.inFit.push_back(inFit);
    if (inFit) fitted.Add(CKQPoint(alpha, point.y));
  }
  plot.fitted = fitted.GetCount();
  if (plot.fitted > 1) plot.fit.Compute(fitted);
  return plot;
}

std::optional<double> AlphaSSurfaceArea(double referenceArea, double referenceQuantity, double slope) {
  if (!(referenceQuantity > 0) || !std::isfinite(referenceQuantity)) return std::nullopt;
  return referenceArea * slope / referenceQuantity;
}

SFRatioResult ComputeFRatio(const PointTable& isotherm, const PointTable& reference) {
  SFRatioResult result;
  const int count = reference.GetCount();
  if (count == 0) return result;
  CPointSeriesFilter curve;
  curve.Prepare(reference, count);
  const double lowest = reference[0].x;
  double highest = 0;
  for (const CKQPoint& point : reference) highest = std::max(highest, point.x);
  for (const CKQPoint& point : isotherm) {
    if (point.x < lowest || point.x > highest) continue;
    result.points.Add(point);
    result.reference.Add(CKQPoint(point.x, curve.ValueAt(point.x)));
  }
  result.status = result.points.IsEmpty() ? SFRatioResult::EStatus::NoPointInSpan : SFRatioResult::EStatus::Ratioed;
  return result;
}
