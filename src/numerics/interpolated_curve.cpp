#include "numerics/interpolated_curve.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <istream>
#include <ostream>

#include "foundation/byte_stream.h"
#include "numerics/elementary.h"

CInterpolatedCurve::CInterpolatedCurve(const CDoubleArray& x, const CDoubleArray& y, EMode mode) : mode_(mode) {
  SetPoints(x, y);
}

CInterpolatedCurve::CInterpolatedCurve(int count, const double* x, const double* y, EMode mode) : mode_(mode) {
  SetPoints(count, x, y);
}

void CInterpolatedCurve::SetPoints(int count, const double* x, const double* y) {
  std::vector<Point> points = Pair(count, x, y);
  // The weak order is total even when a value is not a number.
  std::ranges::stable_sort(points, [](const Point& a, const Point& b) { return std::weak_order(a.x, b.x) < 0; });
  std::vector<Point> merged;
  for (int first = 0, end = 0; first < count; first = end) {
    double sum = points[first].y;
    for (end = first + 1; end < count && points[end].x == points[first].x; ++end) sum += points[end].y;
    merged.push_back({points[first].x, sum / static_cast<double>(end - first)});
  }
  Store(merged);
}

void CInterpolatedCurve::SetPoints(const CDoubleArray& x, const CDoubleArray& y) {
  SetPoints(std::min(x.GetCount(), y.GetCount()), x.begin(), y.begin());
}

void CInterpolatedCurve::SetIncreasingPoints(int count, const double* x, const double* y) {
  StoreIncreasing(Pair(count, x, y));
}

void CInterpolatedCurve::SetIncreasingPointsReversed(int count, const double* x, const double* y) {
  std::vector<Point> points = Pair(count, x, y);
  std::ranges::reverse(points);
  StoreIncreasing(points);
}

double CInterpolatedCurve::Evaluate(double x) const {
  const int count = x_.GetCount();
  if (count == 0) return 0;
  if (count == 1 || (IsCubic() && x <= x_[0])) return y_[0];
  if (IsCubic() && x >= x_[count - 1]) return y_[count - 1];

  const int i = SegmentAt(x);
  const double u = x - x_[i];
  if (!IsCubic()) return y_[i] + (y_[i + 1] - y_[i]) * u / (x_[i + 1] - x_[i]);
  const auto [c1, c2, c3] = CubicOf(i);
  const auto [low, high] = std::minmax({y_[i], y_[i + 1]});
  return std::clamp(y_[i] + u * (c1 + u * (c2 + u * c3)), low, high);
}

CDoubleArray CInterpolatedCurve::EvaluateArray(const CDoubleArray& x) const {
  CDoubleArray values = x;
  for (double& value : values) value = Evaluate(value);
  return values;
}

double CInterpolatedCurve::Derivative(double x) const {
  const int count = x_.GetCount();
  if (count < 2 || (IsCubic() && (x < x_[0] || x > x_[count - 1]))) return 0;
  const int i = SegmentAt(x);
  if (!IsCubic()) return SegmentSlope(i);
  const auto [c1, c2, c3] = CubicOf(i);
  const double u = x - x_[i];
  return c1 + u * (2 * c2 + 3 * c3 * u);
}

double CInterpolatedCurve::NextStationaryPoint(double x) const {
  const int count = x_.GetCount();
  if (count == 0) return 0;
  const double last = x_[count - 1];
  if (!IsCubic() || count == 1 || x >= last) return last;

  x = std::max(x, x_[0]);
  for (int i = SegmentAt(x); i + 1 < count; ++i) {
    // The roots of the slope a + b u + c u^2, in the form that loses no digits.
    const Cubic cubic = CubicOf(i);
    const double a = cubic.c1, b = 2 * cubic.c2, c = 3 * cubic.c3;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) continue;
    const double q = -(b > 0 ? b + std::sqrt(discriminant) : b - std::sqrt(discriminant)) / 2;
    const auto [nearer, farther] = std::minmax({c == 0 ? x : x_[i] + q / c, q == 0 ? x : x_[i] + a / q});
    for (const double root : {nearer, farther}) {
      if (root > x && root >= x_[i] && root < x_[i + 1]) return root;
    }
  }
  return last;
}

bool CInterpolatedCurve::Read(ByteReader& in) {
  CInterpolatedCurve read;
  in.Read(read.mode_, read.x_, read.y_);
  if (read.x_.GetCount() != read.y_.GetCount()) in.Fail();
  if (in.Good()) *this = std::move(read);
  return in.Good();
}

bool CInterpolatedCurve::Write(ByteWriter& out) const { return out.Write(mode_, x_, y_); }

std::uint32_t CInterpolatedCurve::GetStreamSize() const {
  return sizeof mode_ + x_.GetStreamSize() + y_.GetStreamSize();
}

std::istream& operator>>(std::istream& in, CInterpolatedCurve& curve) {
  std::int32_t mode = 0;
  int count = 0;
  in >> mode >> count;
  std::vector<CInterpolatedCurve::Point> points;
  for (CInterpolatedCurve::Point point; std::ssize(points) < count && in >> point.x >> point.y;)
    points.push_back(point);
  if (in) {
    curve.mode_ = CInterpolatedCurve::EMode{mode};
    curve.Store(points);
  }
  return in;
}

std::ostream& operator<<(std::ostream& out, const CInterpolatedCurve& curve) {
  out << static_cast<std::int32_t>(curve.mode_) << '\n' << curve.x_.GetCount() << '\n';
  for (int i = 0; i < curve.x_.GetCount(); ++i) out << curve.x_[i] << ' ' << curve.y_[i] << '\n';
  return out;
}

std::vector<CInterpolatedCurve::Point> CInterpolatedCurve::Pair(int count, const double* x, const double* y) {
  std::vector<Point> points(count);
  for (int i = 0; i < count; ++i) points[i] = {x[i], y[i]};
  return points;
}

void CInterpolatedCurve::Store(const std::vector<Point>& points) {
  x_.Resize(points.size());
  y_.Resize(points.size());
  std::ranges::transform(points, x_.begin(), &Point::x);
  std::ranges::transform(points, y_.begin(), &Point::y);
}

void CInterpolatedCurve::StoreIncreasing(const std::vector<Point>& points) {
  std::vector<Point> kept;
  for (const Point& point : points) {
    if (kept.empty() || point.x > kept.back().x) kept.push_back(point);
  }
  Store(kept);
}

int CInterpolatedCurve::SegmentAt(double x) const { return lastSegment_ = FindSegment(x_, x, lastSegment_); }

/// Also answers for two segments beyond each end: the slopes are extrapolated on the left and repeated on the right.
double CInterpolatedCurve::SegmentSlope(int segment) const {
  if (segment < 0) return 2 * SegmentSlope(segment + 1) - SegmentSlope(segment + 2);
  const int i = std::min(segment, x_.GetCount() - 2);
  return (y_[i + 1] - y_[i]) / (x_[i + 1] - x_[i]);
}

double CInterpolatedCurve::PointSlope(int point) const {
  const double left = SegmentSlope(point - 1);
  const double right = SegmentSlope(point);
  const double leftWeight = std::abs(SegmentSlope(point + 1) - right);
  const double rightWeight = std::abs(left - SegmentSlope(point - 2));
  if (leftWeight + rightWeight == 0) return (left + right) / 2;
  return (leftWeight * left + rightWeight * right) / (leftWeight + rightWeight);
}

CInterpolatedCurve::Cubic CInterpolatedCurve::CubicOf(int segment) const {
  const double width = x_[segment + 1] - x_[segment];
  const double chord = SegmentSlope(segment);
  const double start = PointSlope(segment);
  const double end = PointSlope(segment + 1);
  return {start, (3 * chord - 2 * start - end) / width, (start + end - 2 * chord) / Square(width)};
}
