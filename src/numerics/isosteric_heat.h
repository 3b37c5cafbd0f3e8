#pragma once

#include <optional>
#include <span>

#include "numerics/linear_fit.h"

struct SIsothermAtTemperature {
  double temperature = 0;  ///< In kelvin.
  PointTable points;       ///< (pressure, quantity adsorbed), in the order of measurement.
};

/// ln P against 1/T at one quantity adsorbed, and the heat of adsorption that its slope gives (Clausius-Clapeyron).
struct CHOAIsostere {
  /// A heat needs two different temperatures; its error needs three points.
  bool HasHeat() const { return line.valid; }
  bool HasError() const { return HasHeat() && points.GetCount() > 2; }

  double quantity = 0;
  /// One for each isotherm that reaches the quantity.
  PointTable points;
  SLinearFit line;
  /// In kJ/mol; positive when adsorption gives off heat.
  double heat = 0;
  double heatError = 0;
};

/// The pressure at which the isotherm first reaches the quantity, with ln P linear in the quantity between two
/// neighbouring points. Nothing beyond the isotherm's ends. Points without a positive pressure do not count.
std::optional<double> PressureAtQuantity(const PointTable& isotherm, double quantity);

CHOAIsostere FitIsostere(std::span<const SIsothermAtTemperature> isotherms, double quantity);
