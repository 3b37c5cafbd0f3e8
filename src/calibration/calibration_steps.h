#pragma once

#include "foundation/str.h"

class CCalSystem;

/// Writes a calibration that is now in force into the unit's event log and the audit trail. True when the operator is
/// to be told of a success: not when the calibration file could not be saved, which they have been told instead.
[[nodiscard]] bool LogCalibration(const CCalSystem& system, const CStr& event);

/// Whether an inlet carries nitrogen; tells the operator when none does.
bool CheckNitrogen(const CCalSystem& system);
uint32_t GetNitrogenInlet(const CCalSystem& system);

/// Passes on whether a request was sent, and tells the operator when it was not.
bool CheckSent(bool sent);
