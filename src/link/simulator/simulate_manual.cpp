#include "link/simulator/simulate_manual.h"

#include "link/simulator/scr_comm_transport_sim.h"

namespace {

constexpr std::size_t kLargestScript = 64 * 1024;
constexpr int kPollsPerMovement = 5;

void SetDemoPort(SManualStatusRecord& state, std::uint32_t port) {
  const auto set = [port](auto& readings, double value) { readings[port] = static_cast<float>(value); };
  const double i = port;
  const bool heated = port == 2 || port == 5;
  set(state.temperature.value, 306.45 + i);
  set(state.temperature.second, 306.45 + i + 1.111);
  set(state.sampleTemperature, 319.15 + i);
  set(state.secondSampleTemperature, 319.15 + i + 1.111);
  set(state.furnaceTemperature, heated ? 324.65 + i : 304.65 - i);
  set(state.furnaceTarget, 316.95 + i);
  set(state.furnaceRate, i / 6 + 1.2);
  set(state.furnacePowerPercent, i + 25.6);
  set(state.flowFullScale, 200);
  state.furnaceMode[port] = heated ? EFurnaceMode::Temperature : EFurnaceMode::Power;
}

SManualStatusRecord DemoState(const CSimulatedManifold& manifold) {
  SManualStatusRecord state{.flowGasConstant = 1, .servoMode = 1, .servoTarget = 754.12F};
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) SetDemoPort(state, port);
  state.temperature.value[kManifoldPosition] = 298.58F;
  state.temperature.second[kManifoldPosition] = 309.6911F;
  manifold.Show(state);
  return state;
}

bool IsMoving(EElevatorPosition position) {
  return position == EElevatorPosition::Rising || position == EElevatorPosition::Lowering;
}

}  // namespace

CSimulateManual::CSimulateManual(CCommDataLink& link, CScrCommTransportSim& scripts)
    : CCommTransport(link, EChannel::Manual, kLargestScript), scripts_(scripts), state_(DemoState(manifold_)) {}

void CSimulateManual::OnMessage(MessageId id, ByteSpan data) {
  if (id == manual_message::ReqState && data.empty()) {
    Queue(manual_message::State, wire::Encode(state_));
    MoveElevators();
    manifold_.Step(state_);
    manifold_.Show(state_);
  } else if (id == manual_message::Script) {
    scripts_.ExecuteRecords(data);
  }
}

void CSimulateManual::MoveElevators() {
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) {
    EElevatorPosition& position = state_.elevatorPosition[port];
    if (!IsMoving(position) || ++elevatorSteps_[port] < kPollsPerMovement) continue;
    position = position == EElevatorPosition::Rising ? EElevatorPosition::Raised : EElevatorPosition::Lowered;
  }
}

void CSimulateManual::Apply(const SServoCommand& command) {
  state_.servoRunning = command.apply && !command.close;
  state_.servoMode = command.mode;
  state_.servoTarget = command.close ? 0 : command.target;
}

void CSimulateManual::Apply(const SValveCommand& command) {
  for (const std::uint32_t number : command.open.Valves()) state_.valveOpen[number] = true;
  for (const std::uint32_t number : command.close.Valves()) state_.valveOpen[number] = false;
}

void CSimulateManual::Apply(const SFurnaceCommand& command) {
  if (command.port >= kAnalyzerPorts) return;
  state_.furnaceTarget[command.port] = command.targetTemperature;
  state_.furnaceRate[command.port] = command.heatingRate;
  state_.furnaceMode[command.port] = command.controlTemperature ? EFurnaceMode::Temperature
                                     : command.off              ? EFurnaceMode::Off
                                                                : EFurnaceMode::Power;
  // Under temperature control the furnace finds its own power.
  if (!command.controlTemperature) state_.furnacePowerPercent[command.port] = command.off ? 0 : command.powerPercent;
}

void CSimulateManual::Apply(const SElevatorCommand& command) {
  if (command.port >= kAnalyzerPorts) return;
  EElevatorPosition& position = state_.elevatorPosition[command.port];
  if (command.move == EElevatorMove::Raise) position = EElevatorPosition::Rising;
  if (command.move == EElevatorMove::Lower) position = EElevatorPosition::Lowering;
  if (command.move == EElevatorMove::Stop && IsMoving(position)) position = EElevatorPosition::Between;
  elevatorSteps_[command.port] = 0;
}

void CSimulateManual::Apply(const SMassFlowCommand& command) {
  if (command.controller >= kAnalyzerPorts) return;
  state_.flowTarget[command.controller] = command.flow;
  manifold_.Show(state_);
}

void CSimulateManual::Apply(const SMassFlowFullScales& command) { state_.flowFullScale = command.fullScales; }
