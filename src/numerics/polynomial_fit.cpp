#include "numerics/polynomial_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "numerics/elementary.h"

namespace {

constexpr double kSingularValueThreshold = 1e-16;

/// Whether the exponents are 0 to the largest of them, each once: a whole polynomial, which stays one when x is
/// shifted.
bool IsWholePolynomial(const CShortArray& exponents) {
  std::vector<bool> seen(exponents.GetCount());
  for (const std::uint16_t exponent : exponents) {
    if (exponent >= seen.size() || seen[exponent]) return false;
    seen[exponent] = true;
  }
  return true;
}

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
  // Powers of x far from 0 are columns that look almost alike, and columns of very different lengths lose the short
  // ones' digits in the decomposition. So the system is set up in t = (x - centre) / spread, which runs from -1 to 1
  // over the points, and each column is scaled to length 1. A set of terms that is not a whole polynomial is not one
  // after a shift, so for that t is x / spread.
  centre_ = 0;
  if (!points_.empty() && IsWholePolynomial(exponents_)) {
    const auto [lowest, highest] = std::ranges::minmax(points_, {}, &Point::x);
    centre_ = (lowest.x + highest.x) / 2;
  }
  spread_ = 0;
  for (const Point& point : points_) spread_ = std::max(spread_, std::abs(point.x - centre_));
  if (!(spread_ > 0 && std::isfinite(spread_))) spread_ = 1;

  CDoubleMatrix design(points_.size(), exponents_.GetCount());
  rightHandSide_.Resize(points_.size());
  for (int i = 0; i < std::ssize(points_); ++i) {
    const auto [x, y, uncertainty] = points_[i];
    rightHandSide_[i] = y / uncertainty;
    const double t = (x - centre_) / spread_;
    for (int j = 0; j < exponents_.GetCount(); ++j) design(i, j) = IntegerPower(t, exponents_[j]) / uncertainty;
  }
  columnLengths_.Resize(exponents_.GetCount());
  for (int j = 0; j < exponents_.GetCount(); ++j) {
    double squares = 0;
    for (int i = 0; i < design.GetRowCount(); ++i) squares += Square(design(i, j));
    columnLengths_[j] = squares > 0 && std::isfinite(squares) ? std::sqrt(squares) : 1;
    for (int i = 0; i < design.GetRowCount(); ++i) design(i, j) /= columnLengths_[j];
  }
  svd_.SetMatrix(design);
}

void CNumPolynomialFit::Solve() {
  CDoubleArray solution;
  svd_.EditSingularValues(kSingularValueThreshold);
  svd_.Solve(rightHandSide_, solution);
  CDoubleArray coefficients(exponents_.GetCount());
  if (centre_ == 0) {
    for (int j = 0; j < exponents_.GetCount(); ++j)
      coefficients[j] = solution[j] / columnLengths_[j] / IntegerPower(spread_, exponents_[j]);
  } else {
    // The sum of a[k] t^k, with t = (x - centre) / spread, multiplied out into powers of x, in Horner's order.
    std::vector<double> ofT(exponents_.GetCount()), ofX(exponents_.GetCount());
    for (int j = 0; j < exponents_.GetCount(); ++j) ofT[exponents_[j]] = solution[j] / columnLengths_[j];
    for (int k = std::ssize(ofT) - 1; k >= 0; --k) {
      for (int m = std::ssize(ofX) - 1; m >= 0; --m) {
        ofX[m] = ((m > 0 ? ofX[m - 1] : 0) - centre_ * ofX[m]) / spread_;
      }
      ofX[0] += ofT[k];
    }
    for (int j = 0; j < exponents_.GetCount(); ++j) coefficients[j] = ofX[exponents_[j]];
  }
  result_ = CPolynomial(exponents_, coefficients);
}

double CNumPolynomialFit::ResidualSquares() {
  const CPolynomial& polynomial = GetPolynomial();
  double sum = 0;
  for (const Point& point : points_) sum += Square(point.y - polynomial.Evaluate(point.x));
  return sum;
}
