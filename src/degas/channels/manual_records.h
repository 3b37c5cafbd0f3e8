#pragma once

#include "degas/channels/oper_records.h"

/// The valve numbers of a degas unit: each port's valve has the port's number, then come the unit's three.
namespace degas_valve {
inline constexpr std::uint32_t kFirstPort = 0;
inline constexpr std::uint32_t k6 = 6;
inline constexpr std::uint32_t k7 = 7;
inline constexpr std::uint32_t k8 = 8;
inline constexpr std::uint32_t kCount = 9;
}  // namespace degas_valve

struct SDSGPortManual {
  bool valveOpen = false;
  bool heaterOn = false;
  bool selected = false;  ///< On the unit's own panel.
  float heaterTemperature = 0;
  float targetTemperature = 0;
  float rampRate = 0;
  WIRE_LAYOUT(24, valveOpen, heaterOn, selected, heaterTemperature, targetTemperature, rampRate)

  bool operator==(const SDSGPortManual&) const = default;
};

/// The state of a degas unit's valves, heaters, gauges and panel.
struct SDSGManualState {
  bool valve8Open = false;
  bool valve7Open = false;
  bool valve6Open = false;
  bool servoEnabled = false;
  bool startFlag = false;  ///< The start button of the unit's panel.
  bool stopFlag = false;
  float pressure = 0;  ///< Of the 1000 Torr transducer.
  float vacuum = 0;
  float servoSetpoint = 0;
  std::array<bool, 3> indicators{};
  PerDegasPort<SDSGPortManual> ports{};
  WIRE_LAYOUT(192, valve8Open, valve7Open, valve6Open, servoEnabled, startFlag, stopFlag, pressure, vacuum,
              servoSetpoint, indicators, ports)

  bool operator==(const SDSGManualState&) const = default;
};
