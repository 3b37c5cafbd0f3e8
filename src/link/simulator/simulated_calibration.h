#pragma once

#include "link/records/analyzer_commands.h"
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
/// The selected transducers read their fixed demo zero, dated now.
void ZeroTransducers(SCalRecord& record, const STransducerCalibration& request);
/// The selected ports' transducers are matched to the manifold's at their fixed demo readings, dated now. The manifold
/// itself is never matched.
void MatchTransducers(SCalRecord& record, const STransducerCalibration& request);

/// The date of the demo unit's calibration: 1 March 2024, 09:00 UTC.
inline constexpr CalDate kFactoryDate = 1'709'283'600;
/// How the demo unit comes: every item calibrated, on kFactoryDate.
SCalRecord FactoryCalibration();
/// What the analyzer says of its calibration, in readable figures.
SInstCalSummary Summarize(const SCalRecord& record);

}  // namespace simulated_calibration
