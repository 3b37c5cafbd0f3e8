#pragma once

#include <span>

#include "foundation/records/double_array.h"

// Steps of the reduction of a measured gas-adsorption isotherm that work on plain lists of values.

/// The number of points up to and including the last one whose pressure is at least as high as every earlier one: the
/// end of the rising branch of an isotherm that was recorded without its turning point. 0 for no points.
int CountUpToLastHighest(std::span<const double> pressures);

/// Corrects pressures measured at `gaugeTemperature` at the end of a tube (mm) for thermal transpiration into the
/// sample at `sampleTemperature` (see ThermalTranspiration), in order. The first pressure that would keep more than
/// `kTranspirationRatioLimit` of itself, and every later one, is left as it was: the correction fades as pressures
/// rise. Pressures that are not positive are skipped. Returns the number of pressures corrected.
int CorrectForThermalTranspiration(std::span<double> pressures, double tubeDiameter, double molecularDiameter,
                                   double sampleTemperature, double gaugeTemperature);
inline constexpr double kTranspirationRatioLimit = 0.99;

/// A gas mixture's composition fitted to mass-spectrometer readings.
struct SComposition {
  /// One value for each gas, in percent of their sum; all 0 when nothing was found.
  CDoubleArray percentages;
  /// The sum over the channels of (predicted - measured)^2 / measured.
  double chiSquare = 0;
};

/// Fits non-negative amounts of the gases whose relative signals stand in the columns of `signals` (one row for each
/// channel) to the readings of those channels. The rows of `signals` and the readings must agree in number.
SComposition FitComposition(const CDoubleMatrix& signals, const CDoubleArray& readings);
