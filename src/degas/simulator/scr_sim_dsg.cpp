#include "degas/simulator/scr_sim_dsg.h"

#include "degas/script/script_dsg.h"

CScrSimDSG::CScrSimDSG(CCommDataLink& link)
    : startup_(link, CSimulateStartupArm::EVariant::LongStatus),
      scripts_(link, EChannel::DegasScript, *this),
      manual_(link, scripts_),
      operation_(link, manual_) {}

void CScrSimDSG::SimulateRecord(const SScriptRecord& record) {
  switch (static_cast<EDSGCommand>(record.type)) {
    case EDSGCommand::SetValves:
      return SetValves(record.payload);
    case EDSGCommand::SetServo:
      return SetServo(record.payload);
    case EDSGCommand::SetHeater:
      return SetHeater(record.payload);
    case EDSGCommand::WaitTime:
      return WaitTime(record.payload);
    case EDSGCommand::WaitPrompt:
      return WaitPrompt(record.payload);
    case EDSGCommand::MeasureOutgasLeak:
      return MeasureOutgasRate(record.payload);
    case EDSGCommand::SetTemperatures:
      return SetTemperatures(record.payload);
    case EDSGCommand::ZeroCalibration:
      // The transducer is zeroed at a vacuum: with gas in the manifold the unit gives the calibration up.
      if (!manual_.Manifold().IsAtVacuum()) return scripts_.GiveUp();
      return operation_.MarkZeroCalibrated();
    case EDSGCommand::ServoCalibration:
      return operation_.MarkServoCalibrated();
    default:
      return;
  }
}

void CScrSimDSG::SetValves(ByteSpan payload) {
  SDSGSetValves valves;
  if (!wire::Take(payload, valves)) return;
  SDSGManualState& state = manual_.State();
  const auto set = [&state](std::uint32_t valve, bool open) {
    if (valve < kDegasPorts) state.ports[valve].valveOpen = open;
    if (valve == degas_valve::k6) state.valve6Open = open;
    if (valve == degas_valve::k7) state.valve7Open = open;
    if (valve == degas_valve::k8) state.valve8Open = open;
  };
  for (const std::uint32_t valve : valves.open.Valves()) set(valve, true);
  for (const std::uint32_t valve : valves.close.Valves()) set(valve, false);
}

void CScrSimDSG::SetServo(ByteSpan payload) {
  float setpoint = 0;
  bool on = false;
  if (!wire::Take(payload, setpoint) || !wire::Take(payload, on)) return;
  SDSGManualState& state = manual_.State();
  state.servoEnabled = on;
  state.servoSetpoint = setpoint;
}

void CScrSimDSG::SetHeater(ByteSpan payload) {
  float target = 0;
  float rate = 0;
  bool on = false;
  std::uint32_t port = 0;
  if (!wire::Take(payload, target) || !wire::Take(payload, rate) || !wire::Take(payload, on) ||
      !wire::Take(payload, port) || port >= kDegasPorts)
    return;
  SDSGPortManual& heater = manual_.State().ports[port];
  heater.heaterOn = on;
  if (!on) return;
  // The mantle gets there along its ramp.
  heater.targetTemperature = target;
  heater.rampRate = rate;
}

void CScrSimDSG::SetTemperatures(ByteSpan payload) {
  SDSGSetTemperatures record;
  if (!wire::Take(payload, record)) return;
  SDSGManualState& state = manual_.State();
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    const auto& entry = record.ports[port];
    if (!entry.include) continue;
    state.ports[port].heaterOn = entry.heaterOn;
    if (!entry.heaterOn) continue;
    state.ports[port].targetTemperature = entry.targetTemperature;
    state.ports[port].rampRate = entry.rampRate;
  }
}

float CScrSimDSG::GetOutgasRate(std::uint32_t gauge) {
  // A clean, well degassed manifold: a few microns a minute, which the vacuum gauge reads finer.
  return gauge == 0 ? 0.0042F : 0.00375F;
}

void CScrSimDSG::WaitTime(ByteSpan payload) {
  std::uint32_t ms = 0;
  if (wire::Take(payload, ms)) scripts_.Hold(ms);
}

void CScrSimDSG::WaitPrompt(ByteSpan payload) {
  std::uint32_t kind = 0;
  std::uint32_t prompt = 0;
  if (wire::Take(payload, kind) && wire::Take(payload, prompt))
    scripts_.Wait(static_cast<std::uint8_t>(kind), static_cast<std::uint16_t>(prompt));
}

void CScrSimDSG::MeasureOutgasRate(ByteSpan payload) {
  std::uint32_t option = 0;
  std::uint32_t gauge = 0;
  std::uint32_t ms = 0;
  std::uint32_t recording = 0;
  if (!wire::Take(payload, option) || !wire::Take(payload, gauge) || !wire::Take(payload, ms) ||
      !wire::Take(payload, recording))
    return;
  // The rate is known once the unit has measured for the whole time.
  scripts_.Hold(ms, [this, gauge, recording] {
    scripts_.Records().CommitRecord(static_cast<std::uint16_t>(recording), std::vector<float>{GetOutgasRate(gauge)});
  });
}
