#include "link/simulator/simulate_manual.h"

#include "link/simulator/scr_comm_transport_sim.h"

namespace {

constexpr std::size_t kLargestScript = 64 * 1024;
constexpr int kPollsPerMovement = 5;
constexpr float kFlowShortfall = 0.5F;

void SetDemoPort(SManualStatusRecord& state, std::uint32_t port) {
  const auto set = [port](auto& readings, double value) { readings[port] = static_cast<float>(value); };
  const double i = port;
  const bool heated = port == 2 || port == 5;
  set(state.highRangePressure.value, 760.9 + i);
  set(state.highRangePressure.second, 760.9 + i + 1.321);
  set(state.lowRangePressure.value, port == 4 ? 0.001243 : 100);
  set(state.lowRangePressure.second, 12.43 - i + 1.121);
  set(state.temperature.value, 306.45 + i);
  set(state.temperature.second, 306.45 + i + 1.111);
  set(state.sampleTemperature, 319.15 + i);
  set(state.secondSampleTemperature, 319.15 + i + 1.111);
  set(state.furnaceTemperature, heated ? 324.65 + i : 304.65 - i);
  set(state.furnaceTarget, 316.95 + i);
  set(state.furnaceRate, i / 6 + 1.2);
  set(state.furnacePowerPercent, i + 25.6);
  set(state.flowTarget, 13.5);
  set(state.flowFullScale, 200);
  set(state.flow, 13);
  state.furnaceMode[port] = heated ? EFurnaceMode::Temperature : EFurnaceMode::Power;
}

SManualStatusRecord DemoState() {
  SManualStatusRecord state{.flowGasConstant = 1,
                            .servoMode = 1,
                            .servoTarget = 754.12F,
                            .vacuumLevel = 12.345F,
                            .secondVacuumLevel = 1.5432F};
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) SetDemoPort(state, port);
  const auto setManifold = [](SSensorReadings& readings, float value, float second) {
    readings.value[kManifoldPosition] = value;
    readings.second[kManifoldPosition] = second;
  };
  setManifold(state.highRangePressure, 760.9F, 772.455F);
  setManifold(state.lowRangePressure, 0.0012345F, 0.823F);
  setManifold(state.temperature, 298.58F, 309.6911F);
  state.valveOpen.fill(true);
  return state;
}

bool IsMoving(EElevatorPosition position) {
  return position == EElevatorPosition::Rising || position == EElevatorPosition::Lowering;
}

}  // namespace

CSimulateManual::CSimulateManual(CCommDataLink& link, CScrCommTransportSim& scripts)
    : CCommTransport(link, EChannel::Manual, kLargestScript), scripts_(scripts), state_(DemoState()) {}

void CSimulateManual::OnMessage(MessageId id, ByteSpan data) {
  if (id == manual_message::ReqState && data.empty()) {
    Queue(manual_message::State, wire::Encode(state_));
    MoveElevators();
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
  state_.flow[command.controller] = command.flow - kFlowShortfall;
}
