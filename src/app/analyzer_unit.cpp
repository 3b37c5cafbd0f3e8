#include "app/analyzer_unit.h"

#include "instrument/unit/instrument_system_5917.h"

void EquipAnalyzer([[maybe_unused]] CInstrumentSystem5917& unit) {
  // The schematic, status and readings windows.

  // The calibrations.

  // The analyses come last, so that a window that resumes a run opens in front.
}
