#include "numerics/linear_regression.h"

#include <algorithm>
#include <cmath>

#include "numerics/elementary.h"

void CNumLinearRegression::Sums::Add(const Sums& terms, double divisor) {
  n += terms.n / divisor;
  x += terms.x / divisor;
  xx += terms.xx / divisor;
  y += terms.y / divisor;
  yy += terms.yy / divisor;
  xy += terms.xy / divisor;
}

void CNumLinearRegression::AddWeighted(double x, double y, double variance) {
  ++count_;
  sums_.Add({.n = 1, .x = x, .xx = x * x, .y = y, .yy = y * y, .xy = x * y}, variance);
}

void CNumLinearRegression::Merge(const CNumLinearRegression& other) {
  count_ += other.count_;
  sums_.Add(other.sums_, 1);
}

bool CNumLinearRegression::ScaleToResiduals() {
  const double deviation = GetResidualDeviation();
  if (count_ <= 2 || !(deviation > 0)) return false;
  Sums scaled;
  scaled.Add(sums_, Square(deviation) * sums_.n / (count_ - 2));
  sums_ = scaled;
  return true;
}

double CNumLinearRegression::GetMeanX() const { return DivideOrZero(sums_.x, sums_.n); }

double CNumLinearRegression::GetMeanY() const { return DivideOrZero(sums_.y, sums_.n); }

double CNumLinearRegression::GetVarianceX() const {
  return std::max(DivideOrZero(sums_.xx, sums_.n) - Square(GetMeanX()), 0.0);
}

double CNumLinearRegression::GetVarianceY() const {
  return std::max(DivideOrZero(sums_.yy, sums_.n) - Square(GetMeanY()), 0.0);
}

double CNumLinearRegression::GetCovariance() const { return DivideOrZero(sums_.xy, sums_.n) - GetMeanX() * GetMeanY(); }

double CNumLinearRegression::GetCorrelation() const {
  const double product = GetVarianceX() * GetVarianceY();
  return product > 0 ? GetCovariance() / std::sqrt(product) : 0;
}

double CNumLinearRegression::GetSlope() const {
  if (throughOrigin_) return DivideOrZero(sums_.xy, sums_.xx);
  return DivideOrZero(sums_.n * sums_.xy - sums_.x * sums_.y, Determinant());
}

double CNumLinearRegression::GetIntercept() const {
  return throughOrigin_ ? 0 : DivideOrZero(sums_.xx * sums_.y - sums_.x * sums_.xy, Determinant());
}

double CNumLinearRegression::GetInterceptXOnY() const {
  if (throughOrigin_) return 0;
  return DivideOrZero(sums_.yy * sums_.x - sums_.y * sums_.xy, sums_.n * sums_.yy - Square(sums_.y));
}

double CNumLinearRegression::GetResidualDeviation() const {
  const Sums& s = sums_;
  if (s.n == 0 || (throughOrigin_ && s.xx == 0)) return 0;
  const double a = GetIntercept();
  const double b = GetSlope();
  const double squares = throughOrigin_
                             ? s.yy - Square(s.xy) / s.xx
                             : s.yy + b * b * s.xx + a * a * s.n + 2 * a * b * s.x - 2 * b * s.xy - 2 * a * s.y;
  return std::sqrt(std::max(squares / s.n, 0.0));
}

double CNumLinearRegression::GetSlopeVarianceFactor() const {
  return throughOrigin_ ? std::max(DivideOrZero(1, sums_.xx), 0.0) : VarianceFactor(sums_.n);
}

double CNumLinearRegression::GetInterceptVarianceFactor() const {
  return throughOrigin_ ? 0 : VarianceFactor(sums_.xx);
}

double CNumLinearRegression::GetCovarianceFactor() const {
  return throughOrigin_ ? 0 : DivideOrZero(-sums_.x, Determinant());
}

double CNumLinearRegression::GetSlopeError() const { return std::sqrt(GetSlopeVarianceFactor()); }

double CNumLinearRegression::GetInterceptError() const { return std::sqrt(GetInterceptVarianceFactor()); }

double CNumLinearRegression::Determinant() const { return sums_.n * sums_.xx - Square(sums_.x); }

double CNumLinearRegression::VarianceFactor(double numerator) const {
  const bool twoUnweightedPoints = count_ == 2 && sums_.n == 2;
  return twoUnweightedPoints ? 0 : std::max(DivideOrZero(numerator, Determinant()), 0.0);
}
