#pragma once

#include <cstdint>

#include "degas/channels/manual_records.h"

/// The gas and the heating mantles of a simulated degas unit, as time passes. The manifold and the tubes on the ports
/// whose valves are open share their gas. Valve 6, the vacuum line, pumps the manifold down towards the pump's vacuum;
/// valve 8 lets the backfill gas in; valve 7 joins the servo valve, which, while it is on, brings the manifold to its
/// target. A mantle that is on heats, or cools, towards its target at its ramp rate; one that is off cools towards the
/// room's temperature.
class CSimulatedDegasManifold {
 public:
  /// mmHg.
  static constexpr double kUltimateVacuum = 0.001;
  static constexpr double kBackfillPressure = 760;
  /// Below this the transducer and the gauge read a vacuum, at which the unit zeroes its transducer and takes a
  /// reference for its gauge.
  static constexpr double kVacuum = 0.1;
  /// °C.
  static constexpr double kRoomTemperature = 22;

  /// The manifold and the tubes backfilled, the mantles cold.
  CSimulatedDegasManifold();

  /// What a unit reports as it is switched on: the backfill open, the servo valve on at atmosphere, the mantles off at
  /// the room's temperature.
  SDSGManualState FirstState() const;

  /// Lets `seconds` pass with the valves, the servo valve and the heaters of `state`, and writes the readings and the
  /// mantles' temperatures into it.
  void Advance(SDSGManualState& state, double seconds);

  /// Brings the manifold and the tubes open to it down to `pressure` at once, where they stand above it, and writes the
  /// readings into `state`.
  void Reach(SDSGManualState& state, double pressure);

  /// The manifold's pressure, mmHg.
  double Pressure() const { return pressures_[kManifold]; }
  bool IsAtVacuum() const { return Pressure() < kVacuum; }

 private:
  static constexpr std::size_t kManifold = kDegasPorts;

  std::array<double, kDegasPorts + 1> pressures_{};
};
