#pragma once

#include <initializer_list>

#include "link/records/analyzer_layout.h"

/// The record types of the analyzer's own commands in a command script.
enum class EAnalyzerCommand : std::uint32_t {
  Servo = 0,
  Valves = 1,
  Furnace = 2,
  Elevator = 3,
  MassFlow = 4,
  MassFlowFullScales = 5,
  TwelveValues = 6,
  ZeroCalibration = 7,
  MatchCalibration = 8,
  ServoCalibration = 9,
  VolumeCalibration = 10,
};

struct SServoCommand {
  bool close = false;
  std::int32_t mode = 0;
  float target = 0;
  bool apply = false;  ///< False stops the servo and keeps its target.
  bool set = true;
  WIRE_LAYOUT(28, close, mode, target, wire::Reserved<8>{}, apply, set)
};

/// Up to valve::kCount valve numbers.
class CValveList {
 public:
  CValveList() = default;
  CValveList(std::initializer_list<std::uint32_t> valves) {
    for (const std::uint32_t number : valves) Add(number);
  }

  /// Ignores a number that is no valve, and anything added to a full list.
  void Add(std::uint32_t number) {
    const std::size_t count = Valves().size();
    if (number >= valve::kCount || count >= valve::kCount) return;
    entries_[count] = number;
    entries_[count + 1] = kEndMark;
  }

  std::span<const std::uint32_t> Valves() const {
    return {entries_.begin(), std::ranges::find_if(entries_, [](std::uint32_t entry) { return entry >= kEndMark; })};
  }

  WIRE_LAYOUT(184, entries_)

 private:
  static constexpr std::uint32_t kEndMark = valve::kCount;
  std::array<std::uint32_t, valve::kCount + 1> entries_{kEndMark};
};

struct SValveCommand {
  CValveList open{};
  CValveList close{};
  CValveList pulse{};  ///< The action of the P key.
  WIRE_LAYOUT(552, open, close, pulse)
};

struct SFurnaceCommand {
  std::uint32_t port = 0;
  float targetTemperature = 0;
  float heatingRate = 0;
  float powerPercent = 0;
  bool controlTemperature = false;
  bool openCoolingValve = false;
  bool off = false;
  WIRE_LAYOUT(28, port, targetTemperature, heatingRate, powerPercent, controlTemperature, openCoolingValve, off)
};

enum class EElevatorMove : std::uint32_t { Raise = 0, Lower = 1, Stop = 2 };

struct SElevatorCommand {
  std::uint32_t port = 0;
  EElevatorMove move = EElevatorMove::Stop;
  WIRE_LAYOUT(8, port, move)
};

struct SMassFlowCommand {
  std::uint32_t controller = 0;
  float flow = 0;
  WIRE_LAYOUT(8, controller, flow)
};

/// The full scale of each mass-flow controller.
struct SMassFlowFullScales {
  PerPort<float> fullScales{};
  WIRE_LAYOUT(24, fullScales)
};

/// Zeroes or matches the selected pressure transducers.
struct STransducerCalibration {
  SPortMask highRange;
  SPortMask lowRange;
  std::uint32_t nitrogenInlet = gas_inlet::kNone;
  WIRE_LAYOUT(68, highRange, lowRange, nitrogenInlet)
};

/// Records one row on stream 0 for each repeat; the row's first value is the system volume.
struct SVolumeCalibration {
  float referenceVolume = 0;
  float referenceTemperature = 0;
  std::uint32_t repeatCount = 0;
  std::uint32_t nitrogenInlet = gas_inlet::kNone;
  WIRE_LAYOUT(16, referenceVolume, referenceTemperature, repeatCount, nitrogenInlet)
};
