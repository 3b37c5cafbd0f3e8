#pragma once

#include "link/records/analyzer_layout.h"

/// Aborted and Finished last until the program resets the port.
enum class EPortRunState : std::int32_t { Idle = 0, Running = 1, Aborted = 2, Finished = 3 };

/// A message of the analyzer: the code selects a text, and the values fill its tokens.
struct SStatusMessage {
  std::int32_t code = 0;
  std::uint32_t valueCount = 0;
  std::array<float, 6> values{};
  WIRE_LAYOUT(32, code, valueCount, values)

  std::span<const float> Values() const { return wire::Used(values, valueCount); }
};

/// The codes of `SPortStatus::phase`: the stage of a port's work.
namespace port_phase {
inline constexpr int kNone = 0;
inline constexpr int kFirstPreparation = 1;  ///< Starting.
inline constexpr int kEvacuation = 2;
inline constexpr int kLeakTest = 3;
inline constexpr int kFlow = 4;
inline constexpr int kSoak = 5;
inline constexpr int kFirstAnalysis = 6;  ///< Initializing.
inline constexpr int kFreeSpace = 7;
inline constexpr int kIsotherm = 8;
inline constexpr int kAnalysisEvacuation = 9;
inline constexpr int kRepeatIsotherm = 10;
inline constexpr int kTermination = 11;
inline constexpr int kAborted = 12;  ///< The analyzer has given the analysis up.
}  // namespace port_phase

struct SPortStatus {
  /// The phase of a port whose analysis the analyzer has given up.
  static constexpr std::int32_t kPhaseAborted = port_phase::kAborted;

  EPortRunState state = EPortRunState::Idle;
  std::uint32_t gasInlet = gas_inlet::kNone;
  std::int32_t phase = 0;  ///< 1 to 5 preparation, 6 to 10 analysis, 11 termination.
  std::int32_t percentDone = 0;
  bool suspended = false;
  bool countersValid = false;  ///< Covers elapsedTime, pointNumber and pointTotal.
  std::int32_t elapsedTime = 0;
  std::int32_t pointNumber = 0;
  std::int32_t pointTotal = 0;
  bool readingsValid = false;  ///< Covers pressure and quantity.
  float pressure = 0;
  float quantity = 0;  ///< For the whole sample, not per gram.
  std::int32_t taskNumber = 0;
  std::int32_t taskTotal = 0;
  std::uint32_t firstSeriesCount = 0;
  std::uint32_t secondSeriesCount = 0;
  std::uint32_t taskEventCount = 0;
  std::uint32_t leakTestCount = 0;
  float freeSpace = 0;
  std::uint32_t freeSpaceCode = 0;  ///< 0 until the free space has been measured.
  SStatusMessage message;
  WIRE_LAYOUT(112, state, gasInlet, phase, percentDone, suspended, countersValid, elapsedTime, pointNumber, pointTotal,
              readingsValid, pressure, quantity, taskNumber, taskTotal, firstSeriesCount, secondSeriesCount,
              taskEventCount, leakTestCount, freeSpace, freeSpaceCode, message)
};

/// The answer to a status poll.
struct SAnalyzerStatus {
  PerPort<SPortStatus> ports{};
  SStatusMessage unitMessage;
  WIRE_LAYOUT(704, ports, unitMessage)
};
