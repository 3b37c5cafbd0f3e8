#pragma once

#include "link/records/manual_status.h"

/// The gas volumes of the simulated analyzer and the valves between them. With each step the pressures follow the
/// valves: volumes that an open path joins share their gas, an open path to a vacuum pump empties them, and one to a
/// gas inlet or the exhaust fills them. The servo valve, while it runs, fills the manifold from the gas line up to its
/// target.
class CSimulatedManifold {
 public:
  /// The vacuum that the pumps reach, in mmHg.
  static constexpr double kUltimateVacuum = 0.0012;
  /// What a gas inlet supplies, and the exhaust's pressure.
  static constexpr double kSupplyPressure = 800;
  static constexpr double kExhaustPressure = 760;
  /// The share of its gas that a pumped volume keeps at each step, and the share of the way to its source that a
  /// filled one goes.
  static constexpr double kPumpedShare = 0.15;
  static constexpr double kFilledShare = 0.6;
  // The volumes, cm³.
  static constexpr double kManifoldVolume = 19.07;
  static constexpr double kPortVolume = 8;
  static constexpr double kGasLineVolume = 5;
  static constexpr double kFlowLineVolume = 4;

  /// The manifold evacuated, the ports backfilled, the gas line and the flow line full.
  CSimulatedManifold();

  /// One interval of time, with the valves, the servo valve and the mass-flow controllers of `state`.
  void Step(const SManualStatusRecord& state);
  /// The transducers' readings, each within its range, and the vacuum gauge's.
  void Show(SManualStatusRecord& state) const;

  /// At a port or kManifoldPosition.
  double Pressure(std::uint32_t position) const { return pressures_.at(position); }
  /// Whether a mass-flow controller's gas can reach its port.
  bool Flows(const SManualStatusRecord& state, std::uint32_t controller) const;

 private:
  enum Volume : std::uint32_t { Manifold = kManifoldPosition, GasLine = kSensorPositions, FlowLine, VolumeCount };

  std::array<double, VolumeCount> pressures_{};
};
