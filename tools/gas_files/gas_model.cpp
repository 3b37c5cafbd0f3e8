#include "gas_model.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <numbers>

namespace {

constexpr double kMmHgPerKilopascal = 760 / 101.325;
constexpr double kGasConstant = 8.314462618;  // J/(mol K)
constexpr double kGasConstantInTableUnits = kGasConstant * 1000 * kMmHgPerKilopascal;
/// Avogadro's number times one cubic angstrom, in cm3.
constexpr double kMolarCubicAngstrom = 0.602214076;
/// The table follows the supersaturated vapour this far, so that interpolating between a column where the gas condenses
/// and one where it does not is still right.
constexpr double kLargestSupersaturation = 2;
/// The series for the virial coefficient has converged by then at the lowest reduced temperature of the tables.
constexpr int kVirialTerms = 120;

}  // namespace

double GasModel::SecondVirial(double temperature) const {
  const double reduced = temperature / wellDepth;
  double sum = 0;
  for (int j = 0; j < kVirialTerms; ++j) {
    sum -= std::pow(4 / reduced, (2 * j + 1) / 4.0) * std::tgamma((2 * j - 1) / 4.0) / (4 * std::tgamma(j + 1));
  }
  return 2 * std::numbers::pi / 3 * kMolarCubicAngstrom * std::pow(collisionDiameter, 3) * sum;
}

double GasModel::NonIdeality(double temperature) const {
  return -SecondVirial(temperature) / (kGasConstantInTableUnits * temperature);
}

double GasModel::Compressibility(double pressure, double temperature) const {
  if (temperature < criticalTemperature) {
    const double vapor =
        temperature < tripleTemperature ? SolidVaporPressure(temperature) : LiquidVaporPressure(temperature);
    pressure = std::min(pressure, kLargestSupersaturation * vapor);
  }
  return 1 - NonIdeality(temperature) * pressure;
}

double GasModel::LiquidVaporPressure(double temperature) const {
  const double reduced = temperature / criticalTemperature;
  const double tau = 1 - reduced;
  const auto term = [&](double a, double b, double c, double d) {
    return (a * tau + b * std::pow(tau, 1.5) + c * std::pow(tau, 2.5) + d * std::pow(tau, 5)) / reduced;
  };
  const double f0 = term(-5.97616, 1.29874, -0.60394, -1.06841);
  const double f1 = term(-5.03365, 1.11505, -5.41217, -7.46628);
  const double f2 = term(-0.64771, 2.41539, -4.26979, 3.25259);
  return criticalPressure * std::exp(f0 + acentricFactor * (f1 + acentricFactor * f2));
}

double GasModel::SolidVaporPressure(double temperature) const {
  return triplePressure *
         std::exp(sublimationEnthalpy * 1000 / kGasConstant * (1 / tripleTemperature - 1 / temperature));
}

double GasModel::LiquidVolume(double temperature) const {
  const auto exponent = [&](double t) { return std::pow(1 - t / criticalTemperature, 2.0 / 7); };
  const double criticalCompressibility = 0.29056 - 0.08775 * acentricFactor;
  return referenceLiquidVolume *
         std::pow(criticalCompressibility, exponent(temperature) - exponent(referenceTemperature));
}

std::istream& operator>>(std::istream& in, GasModel& gas) {
  in >> gas.formula >> gas.molecularWeight >> gas.criticalTemperature >> gas.criticalPressure >> gas.acentricFactor >>
      gas.tripleTemperature >> gas.triplePressure >> gas.sublimationEnthalpy >> gas.referenceTemperature >>
      gas.referenceLiquidVolume >> gas.wellDepth >> gas.collisionDiameter >> gas.hardSphereDiameter >>
      gas.crossSectionalArea >> gas.massFlowConstant >> gas.needsKalrez >> std::ws;
  gas.criticalPressure *= kMmHgPerKilopascal;
  gas.triplePressure *= kMmHgPerKilopascal;
  return std::getline(in, gas.name);
}
