#include "instrument/status/manual_state.h"
#include "link/channels/com_manual_fe.h"
#include "link/script/script_5917.h"

namespace {

constexpr std::size_t kScriptCapacity = 1024;

/// Sends a script that holds one command.
template <class... Parameters>
void Send(CComManualFE& frontEnd, void (CScrScript5917::*add)(Parameters...),
          std::type_identity_t<Parameters>... arguments) {
  CScrScript5917 script(kScriptCapacity);
  (script.*add)(arguments...);
  frontEnd.SendScript(script);
}

template <std::size_t N>
std::array<float, N> AsFloats(const std::array<double, N>& values) {
  std::array<float, N> floats{};
  std::ranges::copy(values, floats.begin());
  return floats;
}

}  // namespace

void CManualState::OpenValve(std::uint32_t valve) {
  Send(frontEnd_, &CScrScript5917::AddValveLists, {.open = {valve}});
}

void CManualState::CloseValve(std::uint32_t valve) {
  Send(frontEnd_, &CScrScript5917::AddValveLists, {.close = {valve}});
}

void CManualState::ValvePAction(std::uint32_t valve) {
  Send(frontEnd_, &CScrScript5917::AddValveLists, {.pulse = {valve}});
}

void CManualState::SwitchGroup(std::uint32_t firstValve, bool open) {
  SValveCommand command;
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port)
    (open ? command.open : command.close).Add(firstValve + port);
  Send(frontEnd_, &CScrScript5917::AddValveLists, command);
}

void CManualState::SetServo(bool apply, int mode, double targetPressure) {
  Send(frontEnd_, &CScrScript5917::AddCommand0,
       {.mode = mode, .target = static_cast<float>(targetPressure), .apply = apply});
}

void CManualState::CloseServo() {
  Send(frontEnd_, &CScrScript5917::AddCommand0, {.close = true, .mode = 1, .apply = true});
}

void CManualState::RaiseElevator(std::uint32_t port) {
  Send(frontEnd_, &CScrScript5917::AddElevator, port, EElevatorMove::Raise);
}

void CManualState::LowerElevator(std::uint32_t port) {
  Send(frontEnd_, &CScrScript5917::AddElevator, port, EElevatorMove::Lower);
}

void CManualState::StopElevator(std::uint32_t port) {
  Send(frontEnd_, &CScrScript5917::AddElevator, port, EElevatorMove::Stop);
}

void CManualState::SetFurnaceTemperature(std::uint32_t port, double target, double heatingRate) {
  Send(frontEnd_, &CScrScript5917::AddCommand2,
       {.port = port,
        .targetTemperature = static_cast<float>(target),
        .heatingRate = static_cast<float>(heatingRate),
        .controlTemperature = true});
}

void CManualState::SetFurnacePower(std::uint32_t port, double powerPercent, bool openCoolingValve, bool off) {
  Send(frontEnd_, &CScrScript5917::AddCommand2,
       {.port = port,
        .powerPercent = static_cast<float>(powerPercent),
        .openCoolingValve = openCoolingValve,
        .off = off});
}

void CManualState::SetMassFlow(std::uint32_t controller, float flow) {
  Send(frontEnd_, &CScrScript5917::AddSetpoint, controller, flow);
}

void CManualState::SetAllMassFlows(float flow) {
  for (std::uint32_t controller = 0; controller < kAnalyzerPorts; ++controller) SetMassFlow(controller, flow);
}

void CManualState::SetMFCFullScales(const PerPort<double>& fullScales) {
  Send(frontEnd_, &CScrScript5917::AddCommand5, AsFloats(fullScales));
}

void CManualState::SendTwelveValues(const std::array<double, 12>& values) {
  Send(frontEnd_, &CScrScript5917::AddCommand6, AsFloats(values));
}

void CManualState::SendNonServiceFlag(bool notInServiceMode) { frontEnd_.SendSwitch(notInServiceMode); }
