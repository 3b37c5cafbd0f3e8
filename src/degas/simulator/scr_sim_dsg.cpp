#include "degas/simulator/scr_sim_dsg.h"

#include "degas/script/script_dsg.h"

CScrSimDSG::CScrSimDSG(CCommDataLink& link)
    : startup_(link, CSimulateStartupArm::EVariant::LongStatus),
      scripts_(link, EChannel::DegasScript, *this),
      manual_(link, scripts_),
      operation_(link) {}

void CScrSimDSG::SimulateRecord(const SScriptRecord& record) {
  switch (static_cast<EDSGCommand>(record.type)) {
    case EDSGCommand::SetValves:
      return SetValves(record.payload);
    case EDSGCommand::SetServo:
      return SetServo(record.payload);
    case EDSGCommand::SetHeater:
      return SetHeater(record.payload);
    case EDSGCommand::ZeroCalibration:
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
  state.servoSetpoint = state.pressure = setpoint;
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
  heater.targetTemperature = heater.heaterTemperature = target;
  heater.rampRate = rate;
}
