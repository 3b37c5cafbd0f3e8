#pragma once

#include "link/records/analysis_definition.h"

/// The analyzer's own volume between its dosing valve and the sample, which the quantities dosed include, and how much
/// of it the valve takes back at low pressures. The program needs them to find what the sample has taken up.
namespace analyzer_volume {
inline constexpr double kBase = 19.0;               ///< cm³, at the manifold's temperature.
inline constexpr double kLowPressureLoss = 0.35;    ///< cm³, in vacuum; none from kLossLimitPressure up.
inline constexpr double kLossLimitPressure = 90.0;  ///< mmHg.
}  // namespace analyzer_volume

struct SMeasuredPoint {
  bool valid = false;
  float pressure = 0;
  float quantityDosed = 0;
  float manifoldTemperature = 0;
  float sampleTemperature = 0;
  std::uint16_t option = 0;  ///< Stored with the point as its option word: the seconds since the run's first point.
  std::uint32_t tag = 0;     ///< The tag of its target pressure.
  WIRE_LAYOUT(32, valid, pressure, quantityDosed, manifoldTemperature, sampleTemperature, option, wire::Reserved<2>{},
              tag, wire::Reserved<4>{})
};

/// A task that the analyzer has carried out.
struct STaskEvent {
  EWireTask kind = EWireTask::None;
  std::uint32_t taskIndex = 0;
  std::uint32_t gasInlet = gas_inlet::kNone;  ///< Below gas_inlet::kFirstConfigured: no gas.
  std::uint16_t startTime = 0;
  std::uint16_t duration = 0;
  float firstTemperature = 0;
  float secondTemperature = 0;
  float pressure = 0;
  WIRE_LAYOUT(32, kind, taskIndex, gasInlet, startTime, wire::Reserved<2>{}, duration, wire::Reserved<2>{},
              firstTemperature, secondTemperature, pressure)
};

/// Any other value means that the test has no result.
enum class ELeakOutcome : std::uint32_t { Passed = 0, Failed = 1 };

struct SLeakTestRecord {
  ELeakOutcome result = ELeakOutcome::Passed;
  std::uint16_t time = 0;
  float measuredRate = 0;  ///< The stored entry's second rate.
  float rateLimit = 0;     ///< The stored entry's first rate.
  WIRE_LAYOUT(24, wire::Reserved<8>{}, result, time, wire::Reserved<2>{}, measuredRate, rateLimit)
};

/// All results of one kind that a port has produced so far. The front end delivers only tables whose port is in
/// range; `Items` cuts a count that is too high, so that the results are not lost with it.
template <class Item, std::size_t Capacity, std::size_t Size>
struct TPortTable {
  std::uint32_t port = 0;
  std::uint32_t count = 0;
  std::array<Item, Capacity> items{};
  WIRE_LAYOUT(Size, port, count, items)

  std::span<const Item> Items() const { return wire::Used(items, count); }
  bool IsValid() const { return port < kAnalyzerPorts; }
};

using SPointSeries = TPortTable<SMeasuredPoint, kMaxTargetPressures, 32'008>;
using STaskEvents = TPortTable<STaskEvent, kMaxTaskRecords, 1'032>;
using SLeakTests = TPortTable<SLeakTestRecord, kMaxTaskRecords, 776>;

struct SPointRequest {
  std::uint32_t port = 0;
  std::uint32_t index = 0;
  WIRE_LAYOUT(8, port, index)

  bool IsValid() const { return port < kAnalyzerPorts && index < kMaxTargetPressures; }
};

struct SPointReply {
  SMeasuredPoint point;
  SPointRequest request;
  WIRE_LAYOUT(40, point, request)

  bool IsValid() const { return request.IsValid(); }
};

struct SFreeSpaceReply {
  std::uint32_t port = 0;
  float freeSpace = 0;
  std::uint32_t code = 0;  ///< 0 when nothing has been measured.
  WIRE_LAYOUT(12, port, freeSpace, code)

  bool IsValid() const { return port < kAnalyzerPorts; }
};
