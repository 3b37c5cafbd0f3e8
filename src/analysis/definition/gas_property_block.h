#pragma once

#include "foundation/str.h"
#include "link/records/analysis_definition.h"

class CAdsorptiveProperties;

/// Cuts the columns around the analysis temperature, in degrees Celsius, out of a gas's property table. When they do
/// not cover the analysis up to its last pressure, in mmHg, the block is left empty and `messages` gets a line.
[[nodiscard]] bool BuildGasPropertyBlock(SGasPropertyBlock& block, const CStr& gasName,
                                         const CAdsorptiveProperties& properties, double temperature,
                                         double lastPressure, CStr& messages);
