#include "numerics/isotherm_fits.h"

#include <cmath>
#include <numbers>

#include "numerics/standard_conditions.h"

bool SIsothermFit::LayLine() {
  if (transformed.GetCount() < 2) return false;
  status = line.Compute(transformed) ? EFitStatus::Fitted : EFitStatus::NoLine;
  return IsFitted();
}

CKQPoint SLangmuirFit::Transform(const CKQPoint& point, bool dissociative) {
  const double x = dissociative ? std::sqrt(point.x) : point.x;
  return {x, point.y == 0 ? 0 : x / point.y};
}

double SLangmuirFit::QuantityAt(double pressure) const {
  // Written with the line itself, this also holds for a level isotherm, whose constant is infinite.
  const double x = dissociative ? std::sqrt(pressure) : pressure;
  const double divisor = line.intercept + line.slope * x;
  return divisor == 0 ? 0 : x / divisor;
}

SLangmuirFit FitLangmuir(const PointTable& points, bool dissociative) {
  SLangmuirFit fit;
  fit.dissociative = dissociative;
  for (const CKQPoint& point : points) fit.transformed.Add(SLangmuirFit::Transform(point, dissociative));
  if (!fit.LayLine()) return fit;
  const SLinearFit& line = fit.line;
  fit.monolayerCapacity = 1 / line.slope;
  fit.monolayerCapacityError = line.slopeError / (line.slope * line.slope);
  fit.constant = line.slope / line.intercept;
  return fit;
}

double MonolayerArea(double quantity, double crossSection) {
  constexpr double kSquareNanometresPerSquareMetre = 1e18;
  return quantity * crossSection * kAvogadro / (kStandardMolarVolume * kSquareNanometresPerSquareMetre);
}

CKQPoint SFreundlichFit::Transform(const CKQPoint& point) { return {std::log10(point.x), std::log10(point.y)}; }

double SFreundlichFit::QuantityAt(double pressure) const {
  constexpr double kLogOfNoPressure = 1e-9;
  return std::pow(10, line.slope * (pressure > 0 ? std::log10(pressure) : kLogOfNoPressure) + line.intercept);
}

SFreundlichFit FitFreundlich(const PointTable& points, double monolayerCapacity) {
  SFreundlichFit fit;
  for (const CKQPoint& point : points) {
    if (point.x > 0 && point.y > 0) fit.transformed.Add(SFreundlichFit::Transform(point));
  }
  if (!fit.LayLine()) return fit;
  const SLinearFit& line = fit.line;
  fit.exponent = 1 / line.slope;
  fit.exponentError = line.slopeError / (line.slope * line.slope);
  fit.constant = std::pow(10, line.intercept) / monolayerCapacity;
  fit.constantError = std::numbers::ln10 * fit.constant * line.interceptError;
  return fit;
}

CKQPoint STemkinFit::Transform(const CKQPoint& point) { return {std::log(point.x), point.y}; }

double STemkinFit::QuantityAt(double pressure) const { return line.slope * std::log(pressure) + line.intercept; }

STemkinFit FitTemkin(const PointTable& points, double temperature, double monolayerCapacity, double heatOfAdsorption) {
  STemkinFit fit;
  for (const CKQPoint& point : points) {
    if (point.x <= 0) {
      fit.status = EFitStatus::PressureNotPositive;
      return fit;
    }
    fit.transformed.Add(STemkinFit::Transform(point));
  }
  if (!fit.LayLine()) return fit;
  const SLinearFit& line = fit.line;
  const double scale = kGasConstantKJ * temperature * monolayerCapacity / heatOfAdsorption;
  const double slopeSquared = line.slope * line.slope;
  fit.coefficient = scale / line.slope;
  fit.coefficientError = scale * line.slopeError / slopeSquared;
  fit.bindingConstant = std::exp(line.intercept / line.slope);
  fit.bindingConstantError = fit.bindingConstant * std::hypot(line.interceptError / line.slope,
                                                              line.intercept * line.slopeError / slopeSquared);
  return fit;
}
