#include "degas/simulator/simulated_degas_manifold.h"

#include <algorithm>
#include <cmath>

namespace {

// Volumes, cm³, and what each path passes, cm³ a second: the pump empties the manifold alone with a time constant of
// 4 s, and with six tubes open of 11 s, so that it reaches a vacuum in about a minute.
constexpr double kManifoldVolume = 40;
constexpr double kTubeVolume = 12;
constexpr double kPumpSpeed = 10;
constexpr double kBackfillFlow = 200;
constexpr double kServoFlow = 20;
constexpr double kTransducerTop = 1000;
constexpr double kSecondsPerMinute = 60;
/// How fast a mantle that is off cools, as a time constant in seconds.
constexpr double kCoolingSeconds = 600;
constexpr float kFirstRampRate = 10;

/// Moves `value` towards `target` by at most `step`.
double Towards(double value, double target, double step) {
  return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

CSimulatedDegasManifold::CSimulatedDegasManifold() { pressures_.fill(kBackfillPressure); }

SDSGManualState CSimulatedDegasManifold::FirstState() const {
  SDSGManualState state{.valve8Open = true, .servoEnabled = true, .servoSetpoint = 760.0F};
  for (SDSGPortManual& port : state.ports) {
    port.heaterTemperature = port.targetTemperature = static_cast<float>(kRoomTemperature);
    port.rampRate = kFirstRampRate;
  }
  state.pressure = static_cast<float>(Pressure());
  state.vacuum = static_cast<float>(Pressure());
  return state;
}

void CSimulatedDegasManifold::Reach(SDSGManualState& state, double pressure) {
  pressure = std::max(pressure, kUltimateVacuum);
  pressures_[kManifold] = std::min(pressures_[kManifold], pressure);
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    if (state.ports[port].valveOpen) pressures_[port] = pressures_[kManifold];
  }
  state.pressure = static_cast<float>(std::clamp(Pressure(), 0.0, kTransducerTop));
  state.vacuum = static_cast<float>(Pressure());
}

void CSimulatedDegasManifold::Advance(SDSGManualState& state, double seconds) {
  seconds = std::max(0.0, seconds);
  // The open tubes share the manifold's gas.
  double gas = pressures_[kManifold] * kManifoldVolume;
  double volume = kManifoldVolume;
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    if (!state.ports[port].valveOpen) continue;
    gas += pressures_[port] * kTubeVolume;
    volume += kTubeVolume;
  }
  double pressure = gas / volume;

  // Each open path draws the pressure towards its own, as fast as it passes gas: dp/dt = sum of flow (target - p) / V.
  double flow = 0;
  double drawn = 0;
  const auto path = [&](bool open, double passes, double target) {
    if (!open) return;
    flow += passes;
    drawn += passes * target;
  };
  path(state.valve6Open, kPumpSpeed, kUltimateVacuum);
  path(state.valve8Open, kBackfillFlow, kBackfillPressure);
  path(state.valve7Open && state.servoEnabled, kServoFlow,
       std::clamp(static_cast<double>(state.servoSetpoint), kUltimateVacuum, kTransducerTop));
  if (flow > 0) {
    const double settled = drawn / flow;
    pressure = settled + (pressure - settled) * std::exp(-flow / volume * seconds);
  }
  pressures_[kManifold] = pressure;
  for (std::uint32_t port = 0; port < kDegasPorts; ++port) {
    if (state.ports[port].valveOpen) pressures_[port] = pressure;
  }
  state.pressure = static_cast<float>(std::clamp(pressure, 0.0, kTransducerTop));
  state.vacuum = static_cast<float>(pressure);

  for (SDSGPortManual& mantle : state.ports) {
    const double now = mantle.heaterTemperature;
    const double next = mantle.heaterOn
                            ? Towards(now, mantle.targetTemperature, mantle.rampRate * seconds / kSecondsPerMinute)
                            : kRoomTemperature + (now - kRoomTemperature) * std::exp(-seconds / kCoolingSeconds);
    mantle.heaterTemperature = static_cast<float>(next);
  }
}
