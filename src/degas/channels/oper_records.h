#pragma once

#include "degas/channels/degas_messages.h"
#include "link/records/wire.h"

// The records of a degas unit's operation channel. Time stamps are seconds since 1970; -1 means never set.

/// A degas unit has six sample ports, numbered from 0.
inline constexpr std::uint32_t kDegasPorts = 6;
template <class T>
using PerDegasPort = std::array<T, kDegasPorts>;

/// A calibrated value with the time at which it was set.
struct SDSGCalGroup1 {
  std::int32_t time1 = 0;
  std::int32_t time2 = 0;
  float value1 = 0;
  float value2 = 0;
  WIRE_LAYOUT(16, time1, time2, value1, value2)
};

/// Two calibrations, each of a pair of values.
struct SDSGCalGroup {
  std::int32_t time1 = 0;
  std::int32_t time2 = 0;
  float value1a = 0;
  float value2a = 0;
  float value1b = 0;
  float value2b = 0;
  WIRE_LAYOUT(24, time1, time2, value1a, value2a, value1b, value2b)
};

/// The unit's calibration record, as the unit keeps it.
struct SDSGCalibration {
  SDSGCalGroup1 group1;
  SDSGCalGroup group2;
  SDSGCalGroup group3;
  WIRE_LAYOUT(64, group1, group2, group3)
};

/// What the unit answers to a configuration request, and what the program sends back when its copy is newer.
struct SDSGUnitConfig {
  SDSGCalibration calibration;
  std::uint32_t readReason = 0;  ///< That of the request, or, sent back, that of the reply that caused it.
  WIRE_LAYOUT(72, calibration, readReason, wire::Reserved<4>{})
};

/// Two words that calibration requests 4 to 6 carry.
struct SDSGCalPair {
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  WIRE_LAYOUT(8, first, second)
};

/// Request 5: the vacuum the unit is to take as its reference.
struct SDSGVacuumLevel {
  float value = 0;
  std::int32_t time = 0;
  WIRE_LAYOUT(8, value, time)
};

struct SDSGPortStatus {
  std::array<float, 4> values{};  ///< The arguments of the step's text.
  EDSGStep step = EDSGStep::Idle;
  WIRE_LAYOUT(24, values, step, wire::Reserved<4>{})

  bool operator==(const SDSGPortStatus&) const = default;
};

struct SDSGUnitStatus {
  PerDegasPort<SDSGPortStatus> ports{};
  /// Changes whenever the unit's configuration block does.
  std::uint32_t configStamp = 0;
  WIRE_LAYOUT(152, ports, configStamp, wire::Reserved<4>{})

  bool operator==(const SDSGUnitStatus&) const = default;
};

/// How one port is degassed: evacuate, heat in up to six steps, then backfill. Temperatures, pressures and times are
/// the conditions' internal values; temperatures stored as integers are rounded to whole degrees, the other integers
/// truncated.
struct SDegasPortProgram {
  static constexpr std::size_t kMaxSteps = 6;

  float rampRate = 0;
  float evacuationRate = 0;
  std::int32_t targetTemperature = 0;
  float unrestrictedEvacuation = 0;
  float vacuumLevel = 0;
  std::int32_t evacuationMinutes = 0;
  std::int32_t stepCount = 0;
  std::int32_t holdPressure = 0;
  bool backfill = false;
  bool backfillWaits = false;  ///< The unit waits for the operator before it backfills.
  std::array<float, kMaxSteps> stepRampRates{};
  std::array<std::int32_t, kMaxSteps> soakTemperatures{};
  std::array<std::int32_t, kMaxSteps> soakMinutes{};
  WIRE_LAYOUT(112, rampRate, evacuationRate, targetTemperature, unrestrictedEvacuation, vacuumLevel, evacuationMinutes,
              stepCount, holdPressure, backfill, backfillWaits, stepRampRates, soakTemperatures, soakMinutes)
};

/// The ports that a request is for, in the order given; entries past the count are 0.
struct SDegasPortList {
  std::uint32_t count = 0;
  PerDegasPort<std::uint32_t> ports{};

  /// Ignores a port when the list is full.
  void Add(std::uint32_t port) {
    if (count < kDegasPorts) ports[count++] = port;
  }
  std::span<const std::uint32_t> Used() const { return wire::Used(ports, count); }
};

/// Request 10: degasses the listed ports, block k for the k-th port.
struct SDegasProgram {
  SDegasPortList list;  ///< In ascending order.
  PerDegasPort<SDegasPortProgram> programs{};
  WIRE_LAYOUT(704, list.count, wire::Reserved<4>{}, list.ports, programs)
};

/// Request 11: evacuates the listed ports.
struct SEvacuateRequest {
  SDegasPortList list;
  float evacuationRate = 0;
  float unrestrictedEvacuation = 0;
  float vacuumLevel = 0;
  WIRE_LAYOUT(48, list.count, wire::Reserved<4>{}, list.ports, evacuationRate, unrestrictedEvacuation, vacuumLevel,
              wire::Reserved<4>{})
};

/// Request 12: backfills the listed ports.
struct SBackfillRequest {
  float targetPressure = 0;
  SDegasPortList list;
  WIRE_LAYOUT(32, targetPressure, list.count, list.ports)
};
