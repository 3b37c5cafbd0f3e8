#pragma once

#include "ui_framework/menus/command.h"

// The context menus of a schematic's elements, and their commands.

namespace command {
inline constexpr CommandId OpenValve = 3540;
inline constexpr CommandId CloseValve = 3541;
inline constexpr CommandId PulseValve = 3542;
inline constexpr CommandId OpenValveGroup = 3543;
inline constexpr CommandId CloseValveGroup = 3544;
inline constexpr CommandId RaiseElevator = 3547;
inline constexpr CommandId LowerElevator = 3548;
inline constexpr CommandId StopElevator = 3549;
inline constexpr CommandId FurnaceSettings = 3550;
inline constexpr CommandId SetServo = 3552;
inline constexpr CommandId StopServo = 3553;
inline constexpr CommandId CloseServo = 3554;
inline constexpr CommandId HeaterSettings = 3570;
inline constexpr CommandId HeaterOff = 3571;
inline constexpr CommandId SetMassFlow = 10401;
inline constexpr CommandId SetAllMassFlows = 10402;
inline constexpr CommandId ZeroMassFlow = 10403;
inline constexpr CommandId ZeroAllMassFlows = 10404;
}  // namespace command

namespace element_menu {
enum Id : unsigned {
  None = 0,
  ValveWithoutPulse = 3530,
  Valve = 3531,
  ElevatorWithoutFurnace = 3546,
  Servo = 3551,
  Heater = 3569,
  Elevator = 3572,
  MassFlow = 7001,
  ValveGroup = 7002,
  ValveGroupWithoutPulse = 7003,
};
}  // namespace element_menu
