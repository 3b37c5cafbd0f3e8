#include "degas/script/script_dsg.h"

#include <cmath>
#include <limits>

namespace {

/// The longest wait that a record can hold stands for any longer one; NaN is no time.
std::uint32_t TruncatedMs(double ms) {
  constexpr double kLongest = std::numeric_limits<std::uint32_t>::max();
  if (!(ms > 0)) return 0;
  return ms >= kLongest ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(ms);
}

}  // namespace

std::uint32_t MinutesToMs(double minutes) { return TruncatedMs(minutes * 60'000); }
std::uint32_t SecondsToMs(double seconds) { return TruncatedMs(seconds * 1'000); }

std::int32_t HeaterIndex(double heaterNumber) {
  const auto index = static_cast<std::int32_t>(std::trunc(heaterNumber - 1));
  return index < 0 ? 0 : index;
}

void CScrScriptDSG::AddWaitTime(std::uint32_t ms) { AddRecord(EDSGCommand::WaitTime, wire::Encode(ms)); }

void CScrScriptDSG::AddWaitPrompt(std::uint32_t messageBase) {
  AddRecord(EDSGCommand::WaitPrompt, wire::Encode(std::uint32_t{0}, messageBase));
}

void CScrScriptDSG::AddWaitPressure(double target, std::uint32_t timeoutMs, bool pressureCondition, bool gauge) {
  AddRecord(EDSGCommand::WaitPressure, wire::Encode(target, timeoutMs, timeoutMs != 0, pressureCondition, gauge));
}

void CScrScriptDSG::AddWaitPressureSlope(float slope, std::uint32_t timeoutMs, bool gauge) {
  AddRecord(EDSGCommand::WaitPressureSlope, wire::Encode(slope, timeoutMs, timeoutMs != 0, gauge));
}

void CScrScriptDSG::AddWaitTemperature(float target, std::uint32_t timeoutMs, std::int32_t heaterIndex) {
  AddRecord(EDSGCommand::WaitTemperature, wire::Encode(target, timeoutMs, timeoutMs != 0, heaterIndex));
}

void CScrScriptDSG::AddWaitTemperatureSlope(float slope, std::uint32_t timeoutMs, std::int32_t heaterIndex) {
  AddRecord(EDSGCommand::WaitTemperatureSlope, wire::Encode(slope, timeoutMs, timeoutMs != 0, heaterIndex));
}

void CScrScriptDSG::AddSetValves(const SDSGSetValves& valves) {
  AddRecord(EDSGCommand::SetValves, wire::Encode(valves));
}

void CScrScriptDSG::AddSetServo(float setpoint, bool on) {
  AddRecord(EDSGCommand::SetServo, wire::Encode(setpoint, on));
}

void CScrScriptDSG::AddServoRamp(float target, float rate, std::uint32_t rampMs) {
  AddRecord(EDSGCommand::ServoRamp, wire::Encode(target, rate, rampMs, true));
}

void CScrScriptDSG::AddSetHeater(float target, float rate, bool on, std::uint32_t port) {
  AddRecord(EDSGCommand::SetHeater, wire::Encode(target, rate, on, port));
}

void CScrScriptDSG::AddSetTemperatures(const SDSGSetTemperatures& temperatures) {
  AddRecord(EDSGCommand::SetTemperatures, wire::Encode(temperatures));
}

void CScrScriptDSG::AddValveSequence(const SDSGValveSequence& sequence) {
  AddRecord(EDSGCommand::ValveSequence, wire::Encode(sequence));
}

void CScrScriptDSG::AddMeasureOutgasLeak(std::uint32_t option, std::uint32_t gauge, std::uint32_t measuringMs,
                                         std::uint32_t recording) {
  AddRecord(EDSGCommand::MeasureOutgasLeak, wire::Encode(option, gauge, measuringMs, recording));
}

void CScrScriptDSG::AddZeroCalibration() { AddRecord(EDSGCommand::ZeroCalibration); }
void CScrScriptDSG::AddServoCalibration() { AddRecord(EDSGCommand::ServoCalibration); }

void CScrScriptDSG::AddRepeatUntil(std::uint16_t maxRepeats, std::uint16_t variant,
                                   const SDSGRepeatCondition& condition) {
  AddDataBlock(maxRepeats, variant, wire::Encode(condition));
}
