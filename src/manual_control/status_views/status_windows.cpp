#include "manual_control/status_views/status_windows.h"

#include "instrument/status/instrument.h"
#include "instrument/unit/instrument_system_5917.h"
#include "instrument/unit/unit_windows.h"
#include "manual_control/status_views/all_readings_view_5917.h"
#include "manual_control/status_views/status_view.h"

void AddStatusWindows(CInstrumentSystem5917& unit) {
  SSimpleViews status;
  status.main = [&unit](CKQViewFrame& frame) {
    return new CStatusView(&frame, unit.GetInstrument().GetStatusSource(), unit.GetAnalyzerConfig());
  };
  unit.AddWindow(kStatusWindow, status);

  SSimpleViews readings;
  readings.main = [&unit](CKQViewFrame& frame) {
    return new CAllReadingsView5917(&frame, unit.GetInstrument().GetManualState());
  };
  unit.AddWindow(kAllReadingsWindow, readings);
}
