#include "degas/unit/manual_dsg_src.h"

#include "degas/channels/com_dsg_man_fe.h"
#include "degas/script/script_dsg.h"

namespace {

/// One command record takes far less.
constexpr std::size_t kCommandScriptSize = 1024;

bool HeaterChanged(const SDSGPortManual& a, const SDSGPortManual& b) {
  return a.heaterOn != b.heaterOn || a.heaterTemperature != b.heaterTemperature ||
         a.targetTemperature != b.targetTemperature || a.rampRate != b.rampRate;
}

}  // namespace

CManualDSGSnk::~CManualDSGSnk() { Unregister(); }

void CManualDSGSnk::Register(CManualDSGSrc* source) {
  if (source) {
    Unregister();
    source_ = source;
    sourceAlive_ = source->lifetime_.Watch();
  }
  if (source_ && sourceAlive_) source_->AddSink(*this);
}

void CManualDSGSnk::Unregister() {
  if (source_ && sourceAlive_) source_->RemoveSink(*this);
}

void CManualDSGSnk::Refresh() {
  if (source_ && sourceAlive_) source_->Replay(*this);
}

CManualDSGSrc::~CManualDSGSrc() = default;

CManualDSGSrc::Items CManualDSGSrc::Compare(const SDSGManualState& before, const SDSGManualState& after) {
  Items items;
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    items[FirstPortValve + port] = before.ports[port].valveOpen != after.ports[port].valveOpen;
    items[FirstHeater + port] = HeaterChanged(before.ports[port], after.ports[port]);
  }
  items[Pressures] = before.vacuum != after.vacuum;
  items[Pressure] = before.pressure != after.pressure;
  items[Servo] = before.servoEnabled != after.servoEnabled || before.servoSetpoint != after.servoSetpoint;
  items[Valve8] = before.valve8Open != after.valve8Open;
  items[Valve7] = before.valve7Open != after.valve7Open;
  items[Valve6] = before.valve6Open != after.valve6Open;
  // The panel's buttons count when they are pressed, not when they are let go.
  items[StartPressed] = !before.startFlag && after.startFlag;
  items[StopPressed] = !before.stopFlag && after.stopFlag;
  for (std::size_t indicator = 0; indicator < after.indicators.size(); ++indicator)
    items[FirstIndicator + indicator] = before.indicators[indicator] != after.indicators[indicator];
  return items;
}

void CManualDSGSrc::Update(const SDSGManualState& state) {
  Items items = Compare(state_, state);
  state_ = state;
  items[AnyChange] = items.any();
  items[WholeState] = true;

  const auto alive = lifetime_.Watch();
  for (int item = 0; item < ItemCount; ++item) {
    if (!items[item]) continue;
    sinks_.ForEach([&](CManualDSGSnk& sink) { Deliver(sink, item); });
    if (!alive) return;
  }
}

void CManualDSGSrc::AddSink(CManualDSGSnk& sink) {
  if (sinks_.Contains(&sink)) return;
  sinks_.Add(&sink);
  Replay(sink);
}

void CManualDSGSrc::RemoveSink(CManualDSGSnk& sink) { sinks_.Remove(&sink); }

void CManualDSGSrc::Replay(CManualDSGSnk& sink, std::optional<Items> only) {
  const auto sinkAlive = sink.sinkLifetime_.Watch();
  const auto alive = lifetime_.Watch();
  for (int item = 0; item < AnyChange; ++item) {
    if (item == StartPressed || item == StopPressed) continue;
    if (only && !(*only)[item]) continue;
    Deliver(sink, item);
    if (!alive || !sinkAlive || !sinks_.Contains(&sink)) return;
  }
}

CManualDSGSnk::Ports CManualDSGSrc::SelectedPorts() const {
  CManualDSGSnk::Ports ports;
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    if (state_.ports[port].selected) ports.push_back(port);
  }
  return ports;
}

void CManualDSGSrc::Deliver(CManualDSGSnk& sink, int item) const {
  if (item < FirstHeater) {
    const auto port = static_cast<std::uint32_t>(item - FirstPortValve);
    return sink.OnValve(port, state_.ports[port].valveOpen);
  }
  if (item < Pressures) {
    const auto port = static_cast<std::uint32_t>(item - FirstHeater);
    const SDSGPortManual& heater = state_.ports[port];
    return sink.OnHeater(port, heater.heaterOn, heater.targetTemperature, heater.rampRate, heater.heaterTemperature);
  }
  if (item >= FirstIndicator && item < AnyChange) {
    const int indicator = item - FirstIndicator;
    return sink.OnIndicator(indicator, state_.indicators[static_cast<std::size_t>(indicator)]);
  }
  switch (item) {
    case Pressures:
      return sink.OnPressures(state_.vacuum, state_.pressure);
    case Pressure:
      return sink.OnPressure(state_.pressure);
    case Servo:
      return sink.OnServo(std::max(state_.servoSetpoint, 0.0F), state_.servoEnabled);
    case Valve8:
      return sink.OnValve(degas_valve::k8, state_.valve8Open);
    case Valve7:
      return sink.OnValve(degas_valve::k7, state_.valve7Open);
    case Valve6:
      return sink.OnValve(degas_valve::k6, state_.valve6Open);
    case StartPressed:
      return sink.OnStartPorts(SelectedPorts());
    case StopPressed:
      return sink.OnStopPorts(SelectedPorts());
    case AnyChange:
      return sink.OnAnyChange();
    case WholeState:
      return sink.OnManualState(state_);
    default:
      return;
  }
}

void CManualDSGSrc::OpenValve(std::uint32_t valve) {
  CScrScriptDSG script(kCommandScriptSize);
  script.AddSetValves({.open = {valve}});
  frontEnd_.SendScript(script);
}

void CManualDSGSrc::CloseValve(std::uint32_t valve) {
  CScrScriptDSG script(kCommandScriptSize);
  script.AddSetValves({.close = {valve}});
  frontEnd_.SendScript(script);
}

void CManualDSGSrc::SendValveList3(std::uint32_t valve) {
  CScrScriptDSG script(kCommandScriptSize);
  script.AddSetValves({.third = {valve}});
  frontEnd_.SendScript(script);
}

void CManualDSGSrc::SendServoSetting(bool enabled, float setpoint) {
  CScrScriptDSG script(kCommandScriptSize);
  script.AddSetServo(setpoint, enabled);
  frontEnd_.SendScript(script);
}

void CManualDSGSrc::SendHeaterSetting(std::uint32_t port, bool on, float target, float rampRate) {
  CScrScriptDSG script(kCommandScriptSize);
  script.AddSetHeater(target, rampRate, on, port);
  frontEnd_.SendScript(script);
}

bool CManualDSGSrc::SendValveGroup(bool withValve6, bool withValve7, const CManualDSGSnk::Ports& ports) {
  SDSGValveSequence sequence;
  std::size_t count = 0;
  const auto add = [&](std::uint32_t valve) {
    if (count < sequence.valves.size()) sequence.valves[count++] = valve;
  };
  for (const std::uint32_t port : ports) add(port);
  if (withValve6) add(degas_valve::k6);
  if (withValve7) add(degas_valve::k7);
  add(degas_valve::k8);
  CScrScriptDSG script(kCommandScriptSize);
  script.AddValveSequence(sequence);
  return frontEnd_.SendScript(script);
}
