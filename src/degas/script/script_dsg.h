#pragma once

#include "degas/channels/manual_records.h"
#include "link/script/script_base.h"

/// The record types of a degas unit's own commands in a command script.
enum class EDSGCommand : std::uint32_t {
  WaitTime = 0,
  WaitPrompt = 1,
  WaitPressure = 2,
  WaitPressureSlope = 3,
  WaitTemperature = 4,
  WaitTemperatureSlope = 5,
  SetValves = 6,
  SetServo = 7,
  ServoRamp = 8,
  SetHeater = 9,
  SetTemperatures = 10,
  ValveSequence = 11,
  Block12 = 12,  ///< Known to the unit; the program never sends it.
  MeasureOutgasLeak = 13,
  ZeroCalibration = 14,
  ServoCalibration = 15,
};

/// Ten valve numbers, ended by 255 when there are fewer; zeros follow the end.
class CDSGValveList {
 public:
  static constexpr std::uint32_t kEnd = 255;
  static constexpr std::size_t kSize = 10;

  CDSGValveList() = default;
  CDSGValveList(std::initializer_list<std::uint32_t> valves) {
    for (const std::uint32_t valve : valves) Add(valve);
  }

  /// Ignores a valve when the list is full.
  void Add(std::uint32_t valve) {
    const std::size_t count = Valves().size();
    if (count + 1 >= kSize) return;
    entries_[count] = valve;
    entries_[count + 1] = kEnd;
  }
  /// The valves before the end mark.
  std::span<const std::uint32_t> Valves() const { return {entries_.begin(), std::ranges::find(entries_, kEnd)}; }

  WIRE_LAYOUT(40, entries_)

 private:
  std::array<std::uint32_t, kSize> entries_{kEnd};
};

/// Type 6.
struct SDSGSetValves {
  CDSGValveList open;
  CDSGValveList close;
  CDSGValveList third;  ///< For the third action of a valve of the schematic.
  WIRE_LAYOUT(120, open, close, third)
};

/// One port's part of type 10.
struct SDSGHeaterEntry {
  float targetTemperature = 0;
  float rampRate = 0;
  bool include = false;
  bool heaterOn = false;
  WIRE_LAYOUT(16, targetTemperature, rampRate, include, heaterOn)
};

/// Type 10.
struct SDSGSetTemperatures {
  PerDegasPort<SDSGHeaterEntry> ports{};
  bool common = false;
  WIRE_LAYOUT(104, ports, common, wire::Reserved<4>{})
};

/// Type 11: the valves that a run control switches together, without a terminator; zeros follow.
struct SDSGValveSequence {
  std::array<std::uint32_t, 10> valves{};
  WIRE_LAYOUT(40, valves)
};

/// The condition of a conditional loop.
struct SDSGRepeatCondition {
  float pressureSlope = 0;
  std::int32_t interval = 0;
  std::int32_t stablePoints = 0;
  WIRE_LAYOUT(16, pressureSlope, interval, stablePoints, wire::Reserved<4>{})
};

/// Durations in scripts are whole milliseconds, truncated.
std::uint32_t MinutesToMs(double minutes);
std::uint32_t SecondsToMs(double seconds);
/// The unit counts heaters from 0, the operator from 1.
std::int32_t HeaterIndex(double heaterNumber);

/// A command script for a degas unit. Each record's payload is padded to a multiple of 8 bytes; a record that does not
/// fit is left out, and marks the script as overflowed. Values are written as given, in internal units.
class CScrScriptDSG : public CScrScriptBase {
 public:
  using CScrScriptBase::CScrScriptBase;

  void AddWaitTime(std::uint32_t ms);
  /// Waits until the operator lets the script go on; `messageBase` is the step's first text.
  void AddWaitPrompt(std::uint32_t messageBase);
  /// A `timeoutMs` of 0 means no time-out.
  void AddWaitPressure(double target, std::uint32_t timeoutMs, bool pressureCondition, bool gauge);
  void AddWaitPressureSlope(float slope, std::uint32_t timeoutMs, bool gauge);
  void AddWaitTemperature(float target, std::uint32_t timeoutMs, std::int32_t heaterIndex);
  void AddWaitTemperatureSlope(float slope, std::uint32_t timeoutMs, std::int32_t heaterIndex);
  void AddSetValves(const SDSGSetValves& valves);
  void AddSetServo(float setpoint, bool on);
  void AddServoRamp(float target, float rate, std::uint32_t rampMs);
  void AddSetHeater(float target, float rate, bool on, std::uint32_t port);
  void AddSetTemperatures(const SDSGSetTemperatures& temperatures);
  void AddValveSequence(const SDSGValveSequence& sequence);
  /// `recording` is the number of the step's recording in the script's registry.
  void AddMeasureOutgasLeak(std::uint32_t option, std::uint32_t gauge, std::uint32_t measuringMs,
                            std::uint32_t recording);
  void AddZeroCalibration();
  void AddServoCalibration();
  /// Repeats until the condition holds, at most `maxRepeats` times.
  void AddRepeatUntil(std::uint16_t maxRepeats, std::uint16_t variant, const SDSGRepeatCondition& condition);
};
