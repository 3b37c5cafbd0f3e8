#include "app/analyzer_unit.h"

#include "analysis/ui/sample_analysis_controller.h"
#include "calibration/analyzer_calibrations.h"
#include "instrument/unit/instrument_system_5917.h"
#include "manual_control/schematic/schematic_window.h"
#include "manual_control/status_views/status_windows.h"

void EquipAnalyzer(CInstrumentSystem5917& unit) {
  AddStatusWindows(unit);
  AddSchematicWindow(unit);

  AddCalibrations(unit);

  // The analyses come last, so that a window that resumes a run opens in front.
  AddAnalyses(unit);
}
