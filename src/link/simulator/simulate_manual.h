#pragma once

#include "link/layers/comm_transport.h"
#include "link/records/analyzer_commands.h"
#include "link/records/manual_status.h"
#include "link/simulator/simulated_manifold.h"

class CScrCommTransportSim;

/// Answers the manual-control channel, and holds the simulated analyzer's sensors and actuators. Its valves are closed
/// at first, and its pressures follow them from one state poll to the next. Commands for a port that does not exist
/// are ignored.
class CSimulateManual final : public CCommTransport {
 public:
  CSimulateManual(CCommDataLink& link, CScrCommTransportSim& scripts);

  SManualStatusRecord& State() { return state_; }

  void Apply(const SServoCommand& command);
  void Apply(const SValveCommand& command);
  /// The furnace takes the mode, target and rate, and the power unless it controls its temperature.
  void Apply(const SFurnaceCommand& command);
  /// A movement takes five state polls.
  void Apply(const SElevatorCommand& command);
  void Apply(const SMassFlowCommand& command);
  void Apply(const SMassFlowFullScales& command);

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
  void MoveElevators();

  CScrCommTransportSim& scripts_;
  CSimulatedManifold manifold_;
  SManualStatusRecord state_;
  PerPort<int> elevatorSteps_{};
};
