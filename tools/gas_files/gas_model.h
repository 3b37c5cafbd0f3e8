#pragma once

#include <iosfwd>
#include <string>

/// One row of data/gases.txt, and what published correlations derive from it. Pressures are in mmHg, temperatures in K
/// and volumes in cm3/mol.
struct GasModel {
  /// The second virial coefficient of the Lennard-Jones gas.
  double SecondVirial(double temperature) const;
  /// Z = 1 + B P / (R T). The gas cannot be compressed far beyond its vapour pressure, so Z levels off there.
  double Compressibility(double pressure, double temperature) const;
  /// (1 / Z - 1) / P at low pressure.
  double NonIdeality(double temperature) const;

  /// Ambrose and Walton's corresponding-states equation; up to the critical temperature.
  double LiquidVaporPressure(double temperature) const;
  /// The Clausius-Clapeyron equation from the triple point.
  double SolidVaporPressure(double temperature) const;
  /// Rackett's equation in Yamada and Gunn's form; up to the critical temperature.
  double LiquidVolume(double temperature) const;

  friend std::istream& operator>>(std::istream& in, GasModel& gas);

  std::string formula;
  std::string name;
  double molecularWeight = 0;
  double criticalTemperature = 0;
  double criticalPressure = 0;
  double acentricFactor = 0;
  double tripleTemperature = 0;
  double triplePressure = 0;
  double sublimationEnthalpy = 0;  ///< kJ/mol
  double referenceTemperature = 0;
  double referenceLiquidVolume = 0;
  double wellDepth = 0;           ///< K
  double collisionDiameter = 0;   ///< Angstroms
  double hardSphereDiameter = 0;  ///< nm
  double crossSectionalArea = 0;  ///< nm2
  double massFlowConstant = 0;
  bool needsKalrez = false;
};
