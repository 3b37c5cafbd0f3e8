#pragma once

#include <optional>

#include "platform/texts.h"

class ActiveMetalSummary;
class CStr;
struct SResultSection;

/// What an uptake says about the metal that took it up. A result is missing when the metals' data does not give it.
struct SActiveMetalResults {
  /// In cm3/g STP. Anything less, of either sign, is the rounding of a difference that is really 0.
  static constexpr double kLeastUptake = 1e-4;

  /// `uptake` is in cm3/g STP. `geometryFactor` is a crystallite's exposed area times its size over its volume: 6 for a
  /// sphere or a hemisphere, 5 for a cube on its support.
  SActiveMetalResults(const ActiveMetalSummary& metals, double uptake, double geometryFactor);

  std::optional<double> dispersion;       ///< In percent of the metal atoms.
  std::optional<double> areaOfSample;     ///< In m2 for each gram of sample.
  std::optional<double> areaOfMetal;      ///< In m2 for each gram of metal.
  std::optional<double> crystalliteSize;  ///< In nm.
};

/// Appends those results, or the reason why each is missing, and names the metals that have no factor for the gas.
/// `noUptake` is the reason when the sample has an active metal but the uptake gives nothing.
void AddActiveMetalResults(SResultSection& section, const ActiveMetalSummary& metals, const CStr& gas, double uptake,
                           double geometryFactor, TextId noUptake);
