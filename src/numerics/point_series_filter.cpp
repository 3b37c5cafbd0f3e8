#include "numerics/point_series_filter.h"

#include <array>
#include <cmath>
#include <numeric>

#include "numerics/linear_fit.h"

namespace {

double Scaled(double value, bool logarithmic) {
  constexpr double kLogOfNothing = -9;
  if (!logarithmic) return value;
  return value > 0 ? std::log10(value) : kLogOfNothing;
}

/// x = offset + 10^(intercept + slope log y).
struct PowerLaw {
  double At(double y) const { return std::pow(10, line.slope * std::log10(y) + line.intercept) + offset; }

  double offset = 0;
  SLinearFit line;
};

/// The line is not valid when a logarithm does not exist.
PowerLaw FitPowerLaw(const PointTable& points, int count, double offset) {
  PointTable logarithms;
  TDynamicTableBase<double> weights;
  for (int i = 0; i < count; ++i) {
    logarithms.Add({std::log10(points[i].y), std::log10(points[i].x - offset)});
    weights.Add(points[i].x * points[i].x);
  }
  PowerLaw law{offset, {}};
  if (!law.line.ComputeWeighted(logarithms, weights)) law.line.Clear();
  return law;
}

}  // namespace

bool CPointSeriesFilter::Prepare(const PointTable& points, int count, ESeriesDirection direction,
                                 ESeriesAbscissa abscissa, bool logX, bool logY, int maximum) {
  valid_ = false;
  if (count < 1 || points.GetCount() < count || maximum < 3) return false;
  direction_ = direction;
  abscissa_ = abscissa;
  logX_ = logX;
  logY_ = logY;
  maximum_ = maximum;
  stride_ = (count - 1) / maximum + 1;
  knots_.clear();
  Keep(points[0]);
  Scan(points, 1, count);
  if (direction == ESeriesDirection::Decreasing) std::ranges::reverse(knots_);
  ComputeTangents();
  return valid_ = true;
}

bool CPointSeriesFilter::Extend(const PointTable& points, int count) {
  if (!std::exchange(valid_, false) || direction_ != ESeriesDirection::Increasing) return false;
  const int kept = static_cast<int>(knots_.size());
  if (kept <= 1 || kept + 2 >= maximum_) return Prepare(points, count, direction_, abscissa_, logX_, logY_, maximum_);
  if (count <= count_ || points.GetCount() < count) return false;
  Scan(points, count_, count);
  ComputeTangents();
  return valid_ = true;
}

void CPointSeriesFilter::Keep(const CKQPoint& point) {
  const int axis = static_cast<int>(abscissa_);
  lastAbscissa_ = point[axis];
  const Knot knot{Scaled(point[axis], logX_), Scaled(point[1 - axis], logY_)};
  // Several abscissas without a logarithm share one stand-in, and a segment of no width has no slope.
  const double step = knots_.empty() ? 0 : knot.x - knots_.back().x;
  if (knots_.empty() || (direction_ == ESeriesDirection::Increasing ? step > 0 : step < 0)) knots_.push_back(knot);
}

void CPointSeriesFilter::Scan(const PointTable& points, int first, int count) {
  for (int i = first; i < count && std::ssize(knots_) < maximum_ - 1; i += stride_) {
    const double x = points[i][static_cast<int>(abscissa_)];
    if (direction_ == ESeriesDirection::Increasing ? x > lastAbscissa_ : x < lastAbscissa_) Keep(points[i]);
  }
  count_ = count;
}

void CPointSeriesFilter::ComputeTangents() {
  const size_t count = knots_.size();
  if (count < 2) return;
  // The slope of the segment that starts at knot i is slopes[i + 2]. Past the last knot the series runs straight on;
  // before the first the slopes are extrapolated.
  std::vector<double> slopes(count + 3);
  for (size_t i = 0; i + 1 < count; ++i) {
    slopes[i + 2] = (knots_[i + 1].y - knots_[i].y) / (knots_[i + 1].x - knots_[i].x);
  }
  slopes[count + 2] = slopes[count + 1] = slopes[count];
  slopes[1] = 2 * slopes[2] - slopes[3];
  slopes[0] = 2 * slopes[1] - slopes[2];
  for (size_t i = 0; i < count; ++i) {
    const double before = slopes[i + 1];
    const double after = slopes[i + 2];
    const double weightBefore = std::abs(slopes[i + 3] - after);
    const double weightAfter = std::abs(before - slopes[i]);
    const double sum = weightBefore + weightAfter;
    knots_[i].tangent = sum != 0 ? (weightBefore * before + weightAfter * after) / sum : (before + after) / 2;
  }
}

double CPointSeriesFilter::ValueAt(double x) const {
  if (!valid_) return 0;
  const auto right = std::ranges::upper_bound(knots_, x, {}, &Knot::x);
  if (right == knots_.begin()) return knots_.front().y;
  if (right == knots_.end()) return knots_.back().y;
  const Knot& a = right[-1];
  const Knot& b = *right;
  const double h = b.x - a.x;
  const double u = x - a.x;
  const double slope = (b.y - a.y) / h;
  const double y = a.y + a.tangent * u + (3 * slope - 2 * a.tangent - b.tangent) * u * u / h +
                   (a.tangent + b.tangent - 2 * slope) * u * u * u / (h * h);
  return std::clamp(y, std::min(a.y, b.y), std::max(a.y, b.y));
}

void CPointSeriesFilter::SmoothSeries(PointTable& points, bool keepFirstFive) {
  static constexpr std::array kWeights{2.9918e-3, 2.0005e-2, 6.1858e-2, 0.12503,   0.18509,  0.21005,
                                       0.18509,   0.12503,   6.1858e-2, 2.0005e-2, 2.9918e-3};
  constexpr int kReach = kWeights.size() / 2;
  const int count = points.GetCount();
  if (count <= kReach) return;
  // Beyond each end the series is continued by reflection through its end value.
  std::vector<double> x;
  for (int i = kReach; i > 0; --i) x.push_back(2 * points[0].x - points[i].x);
  for (const CKQPoint& point : points) x.push_back(point.x);
  for (int i = 1; i <= kReach; ++i) x.push_back(2 * points[count - 1].x - points[count - 1 - i].x);
  for (int i = keepFirstFive ? kReach : 0; i < count; ++i) {
    points[i].x = std::inner_product(kWeights.begin(), kWeights.end(), x.begin() + i, 0.0);
  }
}

bool CPointSeriesFilter::FitLowEnd(PointTable& points, double limit) {
  constexpr double kLowEndShare = 0.2;
  constexpr int kFewestPoints = 5;
  constexpr int kOffsetSteps = 999;
  constexpr double kOffsetStep = 0.0001;
  constexpr double kSmallestFirstX = 0.00005;
  constexpr double kLeastCorrelation = 0.2;

  if (points.IsEmpty()) return false;
  const double highestY = kLowEndShare * points[points.GetCount() - 1].y;
  int count = 0;
  while (count < points.GetCount() && points[count].y <= highestY) ++count;
  if (count < kFewestPoints) return false;

  PowerLaw best;
  for (int step = -kOffsetSteps; step <= kOffsetSteps && step * kOffsetStep < limit; ++step) {
    const PowerLaw law = FitPowerLaw(points, count, step * kOffsetStep);
    if (law.line.correlation > best.line.correlation && law.line.slope > 0 && law.At(points[0].y) >= kSmallestFirstX) {
      best = law;
    }
  }
  if (best.line.correlation <= kLeastCorrelation) return false;
  for (int i = 0; i < count; ++i) points[i].x = best.At(points[i].y);
  return true;
}

bool CPointSeriesFilter::Differentiate(PointTable& points, bool ascending, bool perDecade) {
  constexpr int kGrid = 200;
  constexpr int kReach = 4;
  constexpr double kNoLogarithm = 1e-9;
  const int count = points.GetCount();
  PointTable logarithms;
  for (int i = 0; i < count; ++i) {
    const CKQPoint& point = points[ascending ? i : count - 1 - i];
    logarithms.Add({point.x > 0 ? std::log10(point.x) : kNoLogarithm, point.y});
  }
  if (count == 0) return true;
  const double first = logarithms[0].x;
  const double step = (logarithms[count - 1].x - first) / (kGrid - 1);
  if (step == 0) {
    for (CKQPoint& point : points) point.y = 0;
    return true;
  }

  Prepare(logarithms, count);
  std::array<double, kGrid> u{};
  std::array<double, kGrid + 2 * kReach> values{};
  double at = first - step;
  for (int k = 0; k < kGrid; ++k) {
    u[k] = at += step;
    values[k + kReach] = ValueAt(u[k]);
  }
  // Beyond both ends the curve is continued by reflection through its end values.
  for (int j = 1; j <= kReach; ++j) {
    values[kReach - j] = 2 * values[kReach] - values[kReach + j];
    values[kReach + kGrid - 1 + j] = 2 * values[kReach + kGrid - 1] - values[kReach + kGrid - 1 - j];
  }
  PointTable slopes;
  for (int k = 0; k < kGrid; ++k) {
    const double* y = &values[k + kReach];
    const double perStep = (y[1] - y[-1] + 2 * (y[2] - y[-2]) + 3 * (y[3] - y[-3]) + 4 * (y[4] - y[-4])) / 60;
    slopes.Add({u[k], perDecade ? perStep / step : perStep / (std::log(10.0) * step * std::pow(10, u[k]))});
  }
  Prepare(slopes, kGrid);
  for (int i = 0; i < count; ++i) {
    points[i].y = ascending ? ValueAt(logarithms[i].x) : -ValueAt(logarithms[count - 1 - i].x);
  }
  return true;
}

bool CPointSeriesFilter::SmoothLowPressure(double saturationPressure, PointTable& points) {
  constexpr int kFewestPoints = 5;
  constexpr double kLowPressureEnd = 0.1;
  constexpr double kQuantityShare = 0.9;
  constexpr double kSmallestPressure = 0.00005;
  constexpr int kMostSamples = 1000;
  constexpr int kFewestSamples = 11;

  const int count = points.GetCount();
  if (count < kFewestPoints) return false;
  int low = 0;
  while (low < count && points[low].x / saturationPressure <= kLowPressureEnd) ++low;
  const double limit = kQuantityShare * points[low - 1].y;
  double smallest = points[0].x;
  int walked = 0;
  for (; walked < low; ++walked) {
    const CKQPoint& point = points[walked];
    if (!(point.y > 0)) return false;
    if (point.y > limit) break;
    smallest = std::min(smallest, point.x);
  }
  low = walked;
  if (!(smallest > 0)) {
    for (CKQPoint& point : points) point.x += kSmallestPressure - smallest;
  }
  const int samples = std::min(2 * low, kMostSamples);
  if (samples < kFewestSamples) return false;

  const double first = points[0].y;
  const double spacing = (points[low - 1].y - first) / (samples - 1);
  Prepare(points, low, ESeriesDirection::Increasing, ESeriesAbscissa::Y);
  PointTable resampled;
  for (int j = 0; j < samples; ++j) {
    const double quantity = first + j * spacing;
    resampled.Add({ValueAt(quantity), quantity});
  }
  SmoothSeries(resampled, FitLowEnd(resampled, smallest));
  Prepare(resampled, samples, ESeriesDirection::Increasing, ESeriesAbscissa::Y);
  for (int i = 0; i < low; ++i) points[i].x = ValueAt(points[i].y);
  return true;
}

ESmoothingResult SmoothPointSeries(PointTable& points) {
  constexpr int kFewestPoints = 11;
  if (std::ranges::any_of(points, [](const CKQPoint& point) { return !(point.y > 0); })) {
    return ESmoothingResult::OrdinateNotPositive;
  }
  if (points.GetCount() < kFewestPoints) return ESmoothingResult::TooFewPoints;

  PointTable smoothed = points;
  CPointSeriesFilter::SmoothSeries(smoothed, CPointSeriesFilter::FitLowEnd(smoothed, smoothed[0].x));
  CPointSeriesFilter filter;
  filter.Prepare(smoothed, smoothed.GetCount(), ESeriesDirection::Increasing, ESeriesAbscissa::Y);
  for (CKQPoint& point : points) point.x = filter.ValueAt(point.y);
  return ESmoothingResult::Smoothed;
}
