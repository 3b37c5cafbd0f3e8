#include "numerics/polynomial_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/elementary.h"

namespace {

constexpr double kSingularValueThreshold = 1e-16;

}  // namespace

CNumPolynomialFit::CNumPolynomialFit(const CShortArray& exponents, const CDoubleArray& x, const CDoubleArray& y,
                                     const CDoubleArray& uncertainties)
    : exponents_(exponents), points_(std::min({x.GetCount(), y.GetCount(), uncertainties.GetCount()})) {
  for (int i = 0; i < std::ssize(points_); ++i) points_[i] = {x[i], y[i], uncertainties[i]};
}

const CPolynomial& CNumPolynomialFit::GetPolynomial() {
  Run();
  return result_;
}

double CNumPolynomialFit::GetRmsResidual() { return std::sqrt(DivideOrZero(ResidualSquares(), points_.size())); }

double CNumPolynomialFit::GetRSquared() {
  if (points_.empty()) return 0;
  double sum = 0;
  for (const Point& point : points_) sum += point.y;
  double totalSquares = 0;
  for (const Point& point : points_) totalSquares += Square(point.y - sum / points_.size());
  return totalSquares < std::numeric_limits<double>::epsilon() ? 1 : 1 - ResidualSquares() / totalSquares;
}

CShortArray CNumPolynomialFit::ExponentsUpTo(int degree, bool throughOrigin) {
  CShortArray exponents;
  for (int exponent = throughOrigin ? 1 : 0; exponent <= degree; ++exponent) exponents.Add(exponent);
  return exponents;
}

void CNumPolynomialFit::AllocWorkspace() { stage_ = EStage::Build; }

bool CNumPolynomialFit::Step() {
  switch (stage_) {
    case EStage::Build:
      BuildSystem();
      stage_ = EStage::Decompose;
      return true;
    case EStage::Decompose:
      if (svd_.RunSlice()) stage_ = EStage::Solve;
      return true;
    case EStage::Solve:
      Solve();
  }
  return false;
}

void CNumPolynomialFit::BuildSystem() {
  CDoubleMatrix design(points_.size(), exponents_.GetCount());
  rightHandSide_.Resize(points_.size());
  for (int i = 0; i < std::ssize(points_); ++i) {
    const auto [x, y, uncertainty] = points_[i];
    rightHandSide_[i] = y / uncertainty;
    for (int j = 0; j < exponents_.GetCount(); ++j) design(i, j) = IntegerPower(x, exponents_[j]) / uncertainty;
  }
  svd_.SetMatrix(design);
}

void CNumPolynomialFit::Solve() {
  CDoubleArray coefficients;
  svd_.EditSingularValues(kSingularValueThreshold);
  svd_.Solve(rightHandSide_, coefficients);
  result_ = CPolynomial(exponents_, coefficients);
}

double CNumPolynomialFit::ResidualSquares() {
  const CPolynomial& polynomial = GetPolynomial();
  double sum = 0;
  for (const Point& point : points_) sum += Square(point.y - polynomial.Evaluate(point.x));
  return sum;
}
