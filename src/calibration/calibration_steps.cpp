#include "calibration/calibration_steps.h"

#include "eventlog_security/log/inst_log.h"
#include "foundation/msg_box.h"
#include "instrument/calibration/cal_system.h"
#include "instrument/config/inst_config_5917.h"
#include "texts/calibration_runs.h"

bool LogCalibration(const CCalSystem& system, const CStr& event) {
  // The analyzer has changed either way, so the log says so either way.
  system.GetEventLog()->LogCalibrationText(CDateTimeValue::Now(), event, /*audit=*/true);
  return system.GetCalDat().IsSaved();
}

bool CheckNitrogen(const CCalSystem& system) {
  const bool present = GetNitrogenInlet(system) != gas_inlet::kNone;
  if (!present) CMsgBox::Error(text::CalibrationNeedsNitrogen);
  return present;
}

uint32_t GetNitrogenInlet(const CCalSystem& system) { return system.GetConfig()->GasNumberOfName(L"N2"); }

bool CheckSent(bool sent) {
  if (!sent) CMsgBox::Error(text::CalibrationNotSent);
  return sent;
}
