#pragma once

#include "link/records/analyzer_layout.h"

inline constexpr std::uint32_t kMaxTargetPressures = 1000;
inline constexpr std::uint32_t kMaxTaskRecords = 32;
inline constexpr std::uint32_t kMaxEquilibrationEntries = 10;

struct SEvacuationStep {
  bool enabled = false;
  std::int32_t minutes = 0;
  float rate = 0;
  float pressure = 0;
  float vacuumLevel = 0;  ///< In µmHg: a thousand times the internal value.
  WIRE_LAYOUT(24, enabled, minutes, rate, pressure, vacuumLevel, wire::Reserved<4>{})
};

struct STargetPressure {
  float pressure = 0;
  std::uint32_t tag = 0;  ///< Comes back with the measured point. The program leaves it 0.
  WIRE_LAYOUT(8, pressure, tag)
};

struct SDosingLimits {
  float relativeTolerance = 0;
  float absoluteTolerance = 0;
  bool useMaxVolumeIncrement = false;
  float maxVolumeIncrement = 0;
  bool useDoseIncrement = false;
  float doseIncrement = 0;
  WIRE_LAYOUT(24, relativeTolerance, absoluteTolerance, useMaxVolumeIncrement, maxVolumeIncrement, useDoseIncrement,
              doseIncrement)
};

struct SEquilibrationEntry {
  std::uint32_t intervalSeconds = 0;
  float upperPressure = 0;
  WIRE_LAYOUT(8, intervalSeconds, upperPressure)
};

enum class EWireTask : std::uint32_t { None = 0, Evacuation = 1, LeakTest = 2, Flow = 3, Soak = 4, Analysis = 5 };

struct SEvacuationTaskDetails {
  static constexpr EWireTask kKind = EWireTask::Evacuation;
  std::uint32_t minutes = 0;
  float rate = 0;
  float pressure = 0;
  float vacuumLevel = 0;  ///< In µmHg.
  WIRE_LAYOUT(24, wire::Reserved<4>{}, minutes, rate, pressure, vacuumLevel, wire::Reserved<4>{})
};

struct SLeakTaskDetails {
  static constexpr EWireTask kKind = EWireTask::LeakTest;
  float rateLimit = 0;
  WIRE_LAYOUT(24, rateLimit, wire::Reserved<20>{})
};

struct SFlowTaskDetails {
  static constexpr EWireTask kKind = EWireTask::Flow;
  std::uint32_t gasInlet = gas_inlet::kNone;
  std::int32_t duration = 0;
  float flowRate = 0;
  WIRE_LAYOUT(24, gasInlet, duration, flowRate, wire::Reserved<12>{})
};

struct SSoakTaskDetails {
  static constexpr EWireTask kKind = EWireTask::Soak;
  std::uint32_t gasInlet = gas_inlet::kNone;
  std::int32_t duration = 0;
  float minimumPressure = 0;
  WIRE_LAYOUT(24, gasInlet, duration, minimumPressure, wire::Reserved<12>{})
};

struct SAnalysisTaskDetails {
  static constexpr EWireTask kKind = EWireTask::Analysis;
  std::uint32_t gasInlet = gas_inlet::kNone;
  bool evacuateFirst = false;
  WIRE_LAYOUT(24, gasInlet, evacuateFirst, wire::Reserved<16>{})
};

struct STaskRecord {
  EWireTask kind = EWireTask::None;
  float temperature = 0;
  float heatingRate = 0;
  std::array<std::uint8_t, 24> details{};  ///< One of the S...TaskDetails records, by `kind`.
  WIRE_LAYOUT(40, kind, wire::Reserved<4>{}, temperature, heatingRate, details)

  /// Sets the details and the kind that goes with them.
  template <class Details>
  void SetDetails(const Details& value) {
    static_assert(Details::kWireSize == sizeof details);
    kind = Details::kKind;
    wire::Store(value, details.data());
  }

  /// The details, which mean something only when `kind` is Details::kKind.
  template <class Details>
  Details GetDetails() const {
    static_assert(Details::kWireSize == sizeof details);
    Details value;
    wire::Load(value, details.data());
    return value;
  }
};

/// A window of a gas's property table: pressure rows by temperature columns. Unused entries are 0.
struct SGasPropertyBlock {
  static constexpr std::uint32_t kMaxRows = 250;
  static constexpr std::uint32_t kMaxColumns = 12;

  std::uint32_t rowCount = 0;
  std::uint32_t columnCount = 0;
  std::array<double, kMaxRows> pressures{};
  std::array<double, kMaxColumns> temperatures{};
  std::array<std::array<double, kMaxColumns>, kMaxRows> values{};
  WIRE_LAYOUT(26'104, rowCount, columnCount, pressures, temperatures, values)
};

/// What one port does in one analysis step.
struct SPortDefinition {
  bool inUse = false;
  std::uint32_t taskCount = 0;
  std::uint32_t backfillGasInlet = gas_inlet::kNone;
  float sampleMass = 0;
  bool furnaceControlled = false;  ///< The method's temperature control type is 0.
  bool backfillAtStart = false;
  bool terminationOption = false;  ///< The second switch of the termination options.
  bool backfillAtEnd = false;
  SEvacuationStep preAnalysisEvacuation;
  bool measureFreeSpace = false;
  std::uint32_t freeSpaceGasInlet = gas_inlet::kNone;
  float freeSpace = 0;
  SEvacuationStep freeSpaceEvacuation;
  std::uint32_t targetCount = 0;
  std::array<STargetPressure, kMaxTargetPressures> targets{};
  SDosingLimits dosing;
  std::uint32_t equilibrationCount = 0;
  std::array<SEquilibrationEntry, kMaxEquilibrationEntries> equilibration{};
  bool evacuateBeforeAnalysis = false;
  std::array<STaskRecord, kMaxTaskRecords> tasks{};
  SGasPropertyBlock analysisGas;
  SGasPropertyBlock freeSpaceGas;
  WIRE_LAYOUT(61'712, inUse, taskCount, backfillGasInlet, sampleMass, furnaceControlled, backfillAtStart,
              terminationOption, backfillAtEnd, preAnalysisEvacuation, measureFreeSpace, freeSpaceGasInlet, freeSpace,
              wire::Reserved<4>{}, freeSpaceEvacuation, targetCount, wire::Reserved<4>{}, targets, dosing,
              equilibrationCount, wire::Reserved<4>{}, equilibration, wire::Reserved<4>{}, evacuateBeforeAnalysis,
              tasks, analysisGas, freeSpaceGas)
};

/// Everything that the analyzer needs to run one analysis step. It is large: keep it on the heap.
struct SAnalysisDefinition {
  PerPort<SPortDefinition> ports{};
  WIRE_LAYOUT(370'272, ports)

  bool IsValid() const {
    return std::ranges::all_of(ports, [](const SPortDefinition& port) {
      return !port.inUse || (port.taskCount <= kMaxTaskRecords && port.targetCount <= kMaxTargetPressures);
    });
  }
};
