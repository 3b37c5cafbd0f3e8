#include "numerics/linear_fit.h"

#include <cmath>

namespace {

/// Means, and sums of products about them.
struct Moments {
  bool DeterminesLine() const { return weight != 0 && xx != 0 && std::isfinite(xx) && std::isfinite(xy); }
  double Slope() const { return xy / xx; }
  double Intercept() const { return meanY - Slope() * meanX; }

  double weight = 0;
  double meanX = 0;
  double meanY = 0;
  double xx = 0;
  double yy = 0;
  double xy = 0;
};

/// Updates the means point by point: large offsets then cost no digits, and equal x give exactly 0.
template <class WeightOf>
Moments MomentsOf(const PointTable& points, WeightOf weightOf) {
  Moments m;
  for (int i = 0; i < points.GetCount(); ++i) {
    const double weight = weightOf(i);
    if (weight == 0) continue;
    const CKQPoint& point = points[i];
    const double dx = point.x - m.meanX;
    const double dy = point.y - m.meanY;
    m.weight += weight;
    m.meanX += dx * (weight / m.weight);
    m.meanY += dy * (weight / m.weight);
    m.xx += weight * dx * (point.x - m.meanX);
    m.yy += weight * dy * (point.y - m.meanY);
    m.xy += weight * dx * (point.y - m.meanY);
  }
  return m;
}

double RootOrZero(double value) { return value > 0 ? std::sqrt(value) : 0; }

}  // namespace

bool SLinearFit::Compute(const PointTable& points) {
  Clear();
  const Moments m = MomentsOf(points, [](int) { return 1.0; });
  if (!m.DeterminesLine()) return false;
  slope = m.Slope();
  intercept = m.Intercept();
  correlation = m.yy > 0 ? m.xy / std::sqrt(m.xx * m.yy) : 0;
  count = points.GetCount();
  if (const int n = count; GivesStandardErrors(n)) {
    const double variance = (m.yy - m.xy * m.xy / m.xx) / (n - 2);
    slopeError = RootOrZero(variance / m.xx);
    interceptError = RootOrZero((1.0 / n + m.meanX * m.meanX / m.xx) * variance);
  }
  return valid = true;
}

bool SLinearFit::ComputeWeighted(const PointTable& points, const TDynamicTableBase<double>& weights) {
  if (!Compute(points) || weights.GetCount() != points.GetCount()) return valid;
  const Moments m = MomentsOf(points, [&](int i) { return weights[i]; });
  if (!m.DeterminesLine()) return false;
  slope = m.Slope();
  intercept = m.Intercept();
  return true;
}
