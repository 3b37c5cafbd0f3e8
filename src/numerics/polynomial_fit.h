#pragma once

#include <concepts>

#include "numerics/polynomial.h"
#include "numerics/svd.h"

/// The least-squares polynomial through points. The fit keeps its digits also when the points lie far from 0: it
/// solves for the powers of x shifted and scaled onto the points, and gives the coefficients of the powers of x. When
/// the points do not determine every term, the coefficients are those of the shortest solution in the scaled terms.
/// Every getter runs the fit first.
class CNumPolynomialFit final : public CNumLongFunction {
 public:
  /// Fits the terms 0 to `degree`, or 1 to `degree` for a curve through the origin.
  template <std::floating_point T>
  CNumPolynomialFit(int degree, int count, const T* x, const T* y, bool throughOrigin = false)
      : exponents_(ExponentsUpTo(degree, throughOrigin)), points_(count) {
    for (int i = 0; i < count; ++i) points_[i] = {x[i], y[i], 1};
  }
  /// Fits any set of terms. Each point's residual is divided by its entry in `uncertainties`.
  CNumPolynomialFit(const CShortArray& exponents, const CDoubleArray& x, const CDoubleArray& y,
                    const CDoubleArray& uncertainties);

  const CPolynomial& GetPolynomial();
  /// The root of the mean squared residual, unweighted; 0 without points.
  double GetRmsResidual();
  /// The coefficient of determination; 1 when all y are the same, 0 without points.
  double GetRSquared();

 private:
  struct Point {
    double x, y, uncertainty;
  };
  enum class EStage { Build, Decompose, Solve };

  static CShortArray ExponentsUpTo(int degree, bool throughOrigin);

  void AllocWorkspace() override;
  bool Step() override;
  void BuildSystem();
  void Solve();
  double ResidualSquares();

  CShortArray exponents_;
  std::vector<Point> points_;
  EStage stage_ = EStage::Build;
  CNumSVD svd_;
  CDoubleArray rightHandSide_;
  /// The system is set up in t = (x - centre_) / spread_, and its columns are divided by these lengths.
  double centre_ = 0;
  double spread_ = 1;
  CDoubleArray columnLengths_;
  CPolynomial result_;
};
