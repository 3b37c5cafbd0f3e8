#include "numerics/bet_fit.h"

#include <algorithm>
#include <cmath>

#include "numerics/linear_regression.h"
#include "numerics/standard_conditions.h"

namespace {

constexpr double kAvogadro = 6.02214129e23;
constexpr double kSquareNanometresPerSquareMetre = 1e18;
constexpr double kSmallestDivisor = 1e-30;

double Quotient(double dividend, double divisor) {
  return dividend / (std::abs(divisor) < kSmallestDivisor ? kSmallestDivisor : divisor);
}

void AddPoint(CBETFit::SPoints& points, double x, double n) {
  points.relativePressures.Add(x);
  points.quantities.Add(n);
  points.transform.Add(Quotient(x, (1 - x) * n));
  points.rouquerol.Add((1 - x) * n);
}

}  // namespace

CBETFit::CBETFit(const CDoubleArray& relativePressures, const CDoubleArray& quantities, double crossSectionalArea,
                 const CShortArray& flags)
    : crossSectionalArea_(crossSectionalArea),
      relativePressures_(relativePressures),
      quantities_(quantities),
      flags_(relativePressures.GetCount()) {
  for (int i = 0; i < flags_.GetCount(); ++i) flags_[i] = i < flags.GetCount() ? flags[i] : kDefaultPointFlags;
  SortPointsIntoSets();
  FitLine();
  ComputeModel();
}

bool CBETFit::Compute(const CDoubleArray& relativePressures, const CDoubleArray& quantities, double crossSectionalArea,
                      const CShortArray& flags) {
  *this = CBETFit(relativePressures, quantities, crossSectionalArea, flags);
  return true;
}

void CBETFit::SortPointsIntoSets() {
  for (int i = 0; i < relativePressures_.GetCount() && i < quantities_.GetCount(); ++i) {
    const bool used = flags_[i] & kPointUsed;
    const bool inRange = flags_[i] & kPointInFitRange;
    if (relativePressures_[i] >= 1 && (used || inRange)) {
      status_ = EStatus::SaturatedPointSkipped;
    } else if (used) {
      AddPoint(inRange ? fitted_ : outside_, relativePressures_[i], quantities_[i]);
    }
  }
}

void CBETFit::FitLine() {
  CNumLinearRegression line(CNumLinearRegression::EMode::WithIntercept, fitted_.transform.GetCount(),
                            fitted_.relativePressures.begin(), fitted_.transform.begin());
  if (line.GetCount() < 2) {
    status_ = EStatus::TooFewPoints;
    return;
  }

  SResults& r = results_;
  // Otherwise the points lie on the line, and the errors are 0; through two points that is no estimate (`ErrorOf`).
  if (line.ScaleToResiduals()) {
    r.slopeError = line.GetSlopeError();
    r.interceptError = line.GetInterceptError();
  }
  r.slope = line.GetSlope();
  r.intercept = line.GetIntercept();
  r.correlation = line.GetCorrelation();
  if (r.intercept == 0) {
    status_ = EStatus::ZeroIntercept;
    return;
  }

  const double sum = r.slope + r.intercept;
  r.surfaceArea = crossSectionalArea_ * kAvogadro / (sum * kStandardMolarVolume * kSquareNanometresPerSquareMetre);
  r.surfaceAreaError = std::hypot(r.slopeError, r.interceptError) * r.surfaceArea / sum;
  r.c = sum / r.intercept;
  r.monolayerQuantity = 1 / (r.c * r.intercept);
}

void CBETFit::ComputeModel() {
  const double c = results_.c;
  for (const double x : relativePressures_) {
    model_.Add(Quotient(x * results_.monolayerQuantity * c, (1 - x) * (1 + (c - 1) * x)));
  }
}
