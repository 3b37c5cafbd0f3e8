#pragma once

#include "foundation/records/dynamic_table.h"

/// What the analyzer was working on. The values are the tasks' type codes.
enum class EExperimentStep : std::uint16_t { Evacuation = 1, LeakTest = 2, Flow = 3, Soak = 4, Other = 5 };

/// The values of an event.
struct SExperimentValues {
  std::uint16_t number = 0;  ///< From 1.
  EExperimentStep kind = EExperimentStep::Other;
  CStr stepText;
  std::uint16_t time = 0;        ///< Minutes into the analysis.
  CStr detailText;               ///< The gas.
  double firstTemperature = 0;   ///< Of the furnace, in °C.
  double secondTemperature = 0;  ///< Of the sample, in °C.
  std::uint16_t value = 0;       ///< The minutes that the step took.
  double pressure = 0;
};

/// One step of a run, as the analyzer reported it.
class CExperimentEvent final : public CDataContainer, public SExperimentValues {
 public:
  CExperimentEvent() = default;
  CExperimentEvent(const SExperimentValues& values) : SExperimentValues(values) {}

  /// From kelvin, unless one of the two was not measured.
  void ConvertTemperatures();

  CStr GetTimeText() const;
  /// Empty for the steps that use no gas.
  CStr GetDetailText() const;
  bool HasPressure() const { return kind != EExperimentStep::Evacuation && kind != EExperimentStep::Other; }
  /// NaN for a step that has none.
  double GetPressure() const;

  void SetDefaults() override { static_cast<SExperimentValues&>(*this) = {}; }
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
};

/// The events of a run, oldest first.
class CExperimentLog final : public TDynamicTableDC<CExperimentEvent> {};

/// Minutes and seconds, "2:05" for 125: the analyzer counts the times of a run in seconds.
CStr ElapsedTimeText(std::uint16_t seconds);
