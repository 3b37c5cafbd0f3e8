#include "numerics/comparison_plots.h"

#include <algorithm>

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

std::optional<double> QuantityAtRelativePressure(const PointTable& isotherm, double x) {
  for (int i = 0; i < isotherm.GetCount(); ++i) {
    const CKQPoint& point = isotherm[i];
    if (point.x < x) continue;
    if (point.x == x) return point.y;
    if (i == 0) return std::nullopt;
    const CKQPoint& before = isotherm[i - 1];
    return before.y + (x - before.x) / (point.x - before.x) * (point.y - before.y);
  }
  return std::nullopt;
}

std::optional<double> AlphaSSurfaceArea(const PointTable& isotherm, double referenceArea, double slope) {
  const std::optional<double> q = QuantityAtRelativePressure(isotherm, kAlphaSNormalisingPressure);
  if (!q) return std::nullopt;
  return *q == 0 ? 0 : referenceArea / *q * slope;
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
