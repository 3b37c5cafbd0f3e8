#include "numerics/isosteric_heat.h"

#include <cmath>

#include "numerics/isotherm_fits.h"

std::optional<double> PressureAtQuantity(const PointTable& isotherm, double quantity) {
  // A quantity that was typed as an isotherm's end differs from it by the rounding of the gas calculations.
  constexpr double kSameQuantity = 1e-9;
  const CKQPoint* before = nullptr;
  for (const CKQPoint& point : isotherm) {
    if (!(point.x > 0)) continue;
    if (std::abs(point.y - quantity) <= kSameQuantity * std::abs(quantity)) return point.x;
    if (before && (before->y - quantity) * (point.y - quantity) < 0)
      return before->x * std::pow(point.x / before->x, (quantity - before->y) / (point.y - before->y));
    before = &point;
  }
  return std::nullopt;
}

CHOAIsostere FitIsostere(std::span<const SIsothermAtTemperature> isotherms, double quantity) {
  CHOAIsostere isostere;
  isostere.quantity = quantity;
  for (const SIsothermAtTemperature& isotherm : isotherms) {
    const std::optional<double> pressure = PressureAtQuantity(isotherm.points, quantity);
    if (pressure && isotherm.temperature > 0) isostere.points.Add({1 / isotherm.temperature, std::log(*pressure)});
  }
  if (!isostere.line.Compute(isostere.points)) return isostere;
  isostere.heat = -kGasConstantKJ * isostere.line.slope;
  isostere.heatError = kGasConstantKJ * isostere.line.slopeError;
  return isostere;
}
