#pragma once

#include "link/records/calibration_requests.h"

/// What the calibration requests do to the simulated analyzer's record. False for a sensor that does not exist.
namespace simulated_calibration {

bool SetVacuumGaugePoint(SCalRecord& record, const SVacuumGaugePoint& request);
bool SetTemperatureOffset(SCalRecord& record, const STemperatureOffset& request);
bool SetTemperaturePoint(SCalRecord& record, const STemperaturePoint& request);
bool SetPressureScale1000(SCalRecord& record, const SPressureScale& request);
bool SetPressureScale10(SCalRecord& record, const SPressureScale& request);
bool ResetPressureScale1000(SCalRecord& record, const SPortMask& transducers);
bool ResetPressureScale10(SCalRecord& record, const SPortMask& transducers);
void ResetAll(SCalRecord& record);
void CalibrateServo(SCalRecord& record);

}  // namespace simulated_calibration
