#pragma once

class CCalSystemDSG;
class QWidget;

// The calibrations of a degas unit that the operator makes in service mode. Each dialog reads the unit's present value
// on request, and on OK has the unit take the value; the unit's next configuration block then tells how it went.

/// Sets the full scale of the unit's pressure transducer, or restores its nominal calibration.
void OpenPressureScaleDialog(CCalSystemDSG& calibration, QWidget* parent = nullptr);
/// Sets the unit's vacuum gauge to a known vacuum.
void OpenVacuumLevelDialog(CCalSystemDSG& calibration, QWidget* parent = nullptr);
/// Whether the two may be opened now: the unit has joined, is idle, and service mode is on.
bool CanOpenCalibrationDialogs(const CCalSystemDSG& calibration);
