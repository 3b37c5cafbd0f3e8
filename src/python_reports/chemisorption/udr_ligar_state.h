#pragma once

#include "chemisorption_reports/ordane_pressure_range.h"
#include "python_reports/udr_state.h"

/// One slot of the chemisorption user-defined report.
struct SUDRLigarConfig final : TUDRConfig<SUDRLigarConfig, COrdanePressureRange> {
  SUDRLigarConfig();
};

using SUDRLigarState = TUDRState<SUDRLigarConfig>;
