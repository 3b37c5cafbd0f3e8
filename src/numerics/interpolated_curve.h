#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "foundation/records/double_array.h"

/// A curve through measured points. Without points it is 0, and with one point that point's y.
class CInterpolatedCurve {
 public:
  enum class EMode : std::int32_t {
    /// Straight segments; the outer two go on beyond the points.
    Linear = 0,
    /// Akima's local cubics, each kept between the y values of its two points; level beyond the points.
    Cubic = 1,
  };

  explicit CInterpolatedCurve(EMode mode = EMode::Linear) : mode_(mode) {}
  CInterpolatedCurve(const CDoubleArray& x, const CDoubleArray& y, EMode mode);
  CInterpolatedCurve(int count, const double* x, const double* y, EMode mode);

  /// Sorts the points by x. Points with the same x become one, with the mean of their y values.
  void SetPoints(int count, const double* x, const double* y);
  void SetPoints(const CDoubleArray& x, const CDoubleArray& y);
  /// Keeps, in the given order, the points that lie to the right of all points kept before.
  void SetIncreasingPoints(int count, const double* x, const double* y);
  /// The same, walking from the last point to the first.
  void SetIncreasingPointsReversed(int count, const double* x, const double* y);
  void SetMode(EMode mode) { mode_ = mode; }

  EMode GetMode() const { return mode_; }
  const CDoubleArray& GetX() const { return x_; }
  const CDoubleArray& GetY() const { return y_; }

  double Evaluate(double x) const;
  CDoubleArray EvaluateArray(const CDoubleArray& x) const;
  double Derivative(double x) const;
  /// The first position beyond x at which the cubic has no slope; the last point's x when there is none.
  double NextStationaryPoint(double x) const;

  /// The stored form. A bad one fails the reader and leaves the curve as it was.
  bool Read(ByteReader& in);
  bool Write(ByteWriter& out) const;
  std::uint32_t GetStreamSize() const;

  /// The text form: a line each for the mode, the number of points and every point.
  friend std::istream& operator>>(std::istream& in, CInterpolatedCurve& curve);
  friend std::ostream& operator<<(std::ostream& out, const CInterpolatedCurve& curve);

 private:
  struct Point {
    double x = 0;
    double y = 0;
  };
  /// y[i] + u (c1 + u (c2 + u c3)), with u = x - x[i].
  struct Cubic {
    double c1, c2, c3;
  };

  static std::vector<Point> Pair(int count, const double* x, const double* y);
  void Store(const std::vector<Point>& points);
  void StoreIncreasing(const std::vector<Point>& points);

  bool IsCubic() const { return mode_ == EMode::Cubic; }
  int SegmentAt(double x) const;
  double SegmentSlope(int segment) const;
  double PointSlope(int point) const;
  Cubic CubicOf(int segment) const;

  EMode mode_;
  CDoubleArray x_;
  CDoubleArray y_;
  mutable int lastSegment_ = 0;  // Curves are mostly evaluated from one end to the other.
};
