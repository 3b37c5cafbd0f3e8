#pragma once

#include "instrument/config/inst_config_5917.h"

/// The number of the first inlet that carries the gas with this formula, in any case; `gas_inlet::kNone` for none.
inline std::uint32_t FindGasInlet(const CInstConfig5917& config, const CStr& formula) {
  for (std::uint32_t index = 0; index < gas_inlet::kConfiguredCount && !formula.IsEmpty(); ++index) {
    if (config.GetGasNames()[index].EqualsNoCase(formula)) return gas_inlet::kFirstConfigured + index;
  }
  return gas_inlet::kNone;
}
