#include "numerics/gas_physics.h"

#include <cmath>

#include "numerics/adsorptive_properties.h"
#include "numerics/elementary.h"
#include "numerics/free_space.h"

namespace {

double Compressibility(double pressure, double temperature, const CAdsorptiveProperties& gas) {
  const double z = gas.InterpolateTable(pressure, temperature);
  return z > 0 ? z : 1;
}

}  // namespace

double StpQuantity(double pressure, double volume, double temperature, const CAdsorptiveProperties& gas) {
  return ToStandardVolume(pressure * volume / (temperature * Compressibility(pressure, temperature, gas)));
}

double StpVolume(double quantity, double pressure, double temperature, const CAdsorptiveProperties& gas) {
  return temperature * quantity * Compressibility(pressure, temperature, gas) / pressure * kStandardPressure /
         kStandardTemperature;
}

double TwoZoneQuantity(double warm, double cold, double pressure, double warmTemperature, double coldTemperature,
                       const CAdsorptiveProperties& gas) {
  const double coldZone = TemperatureShare(warm, cold, warmTemperature, coldTemperature);
  return ToStandardVolume(pressure / kStandardTemperature *
                          ((cold - coldZone) / Compressibility(pressure, warmTemperature, gas) +
                           coldZone / Compressibility(pressure, coldTemperature, gas)));
}

double TwoZoneQuantity(double adsorbed, double warm, double cold, double pressure, double warmTemperature,
                       double coldTemperature, const CAdsorptiveProperties& gas) {
  return adsorbed + TwoZoneQuantity(warm, cold, pressure, warmTemperature, coldTemperature, gas);
}

namespace {

/// The share of the adsorbed layer's volume that the gas would fill at the pressure; 0 where the table has no gas.
double DisplacedShare(double pressure, double coldTemperature, const CAdsorptiveProperties& gas,
                      double liquidMolarVolume) {
  const double z = gas.InterpolateTable(pressure, coldTemperature);
  if (!(z > 0 && coldTemperature > 0)) return 0;
  return ToStandardVolume(pressure * liquidMolarVolume / (z * coldTemperature)) / kStandardMolarVolume;
}

}  // namespace

double NonIdealDose(double dosed, double warm, double cold, double pressure, double warmTemperature,
                    double coldTemperature, const CAdsorptiveProperties& gas, double liquidMolarVolume) {
  const double excess = dosed - TwoZoneQuantity(warm, cold, pressure, warmTemperature, coldTemperature, gas);
  return excess / (1 - DisplacedShare(pressure, coldTemperature, gas, liquidMolarVolume));
}

double DoseFromNonIdealQuantity(double adsorbed, double warm, double cold, double pressure, double warmTemperature,
                                double coldTemperature, const CAdsorptiveProperties& gas, double liquidMolarVolume) {
  return adsorbed * (1 - DisplacedShare(pressure, coldTemperature, gas, liquidMolarVolume)) +
         TwoZoneQuantity(warm, cold, pressure, warmTemperature, coldTemperature, gas);
}

double ThermalTranspiration(double pressure, double tubeDiameter, double molecularDiameter, double sampleTemperature,
                            double gaugeTemperature) {
  if (!(pressure > 0 && sampleTemperature > 0 && gaugeTemperature > 0)) return pressure;
  // An empirical curve in x, which grows with the tube's diameter over the mean free path.
  const double meanTemperature = (sampleTemperature + gaugeTemperature) / 2;
  const double x = pressure * tubeDiameter * Square(molecularDiameter) * 1000 / (2.33 * meanTemperature);
  const double damping = 0.033 * x * x + 0.245 * x + (2.5 * x + 1) / (2 * x + 1);
  return pressure * (1 - (1 - std::sqrt(sampleTemperature / gaugeTemperature)) / damping);
}

double CCubicCorrection::Apply(double volume, double pressure) const {
  if (pressure <= 0) return volume - offset_;
  if (pressure >= limitPressure_) return volume;
  return volume - offset_ * IntegerPower((limitPressure_ - pressure) / limitPressure_, 3);
}

double CCubicCorrection::Quantity(double pressure, double volume, double temperature,
                                  const CAdsorptiveProperties& gas) const {
  return StpQuantity(pressure, Apply(volume, pressure), temperature, gas);
}

double CCubicCorrection::TotalQuantity(double totalVolume, double pressure, double coldTemperature,
                                       double warmTemperature, const CAdsorptiveProperties& gas) const {
  return Quantity(pressure, baseVolume_, warmTemperature, gas) +
         StpQuantity(pressure, totalVolume - Apply(baseVolume_, kStandardPressure), coldTemperature, gas);
}

double CCubicCorrection::AdsorbedQuantity(double dosed, double totalVolume, double pressure, double coldTemperature,
                                          double warmTemperature, const CAdsorptiveProperties& gas) const {
  return dosed - TotalQuantity(totalVolume, pressure, coldTemperature, warmTemperature, gas);
}

double CCubicCorrection::TotalVolume(double quantity, double pressure, double coldTemperature, double warmTemperature,
                                     const CAdsorptiveProperties& gas) const {
  const double coldQuantity = quantity - Quantity(pressure, baseVolume_, warmTemperature, gas);
  return Apply(baseVolume_, kStandardPressure) + StpVolume(coldQuantity, pressure, coldTemperature, gas);
}
