#pragma once

#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "units/value_types/sample_values.h"

class CReportOptionsTable;

enum class EEvacuationTimeUnit : std::uint16_t { Minutes = 0, Hours = 1 };

constexpr std::uint32_t MsToWholeMinutes(std::uint32_t milliseconds) { return milliseconds / 60'000; }

/// How a sample is evacuated: gently down to `pressure`, then without restriction, and for `time` below the vacuum
/// level.
class CEvacuationOptions final : public CDataContainer, public CLinkSubsetOptions {
 public:
  /// The set-point, in µmHg, is this many times the level, in mmHg.
  static constexpr double kSetPointPerLevel = 1000;

  CEvacuationOptions(CCoordSubset* owner, EEvacuationTimeUnit unit);
  CEvacuationOptions(const CEvacuationOptions& other, CCoordSubset* owner);
  /// A copy with another time, which is in hours or else taken as minutes.
  CEvacuationOptions(const CEvacuationOptions& other, const TFormattedNumeric<double>& newTime, CCoordSubset* owner);

  EEvacuationTimeUnit GetTimeUnit() const { return timeUnit_; }
  /// Converts the time between minutes and hours.
  void SetTimeUnit(EEvacuationTimeUnit unit);
  /// In milliseconds; 0 for an unknown time unit.
  std::uint32_t GetDuration() const;
  std::uint32_t GetWholeMinutes() const { return MsToWholeMinutes(GetDuration()); }

  /// Also sets the set-point.
  void SetVacuumLevel(double level);
  /// Makes the level follow the set-point.
  void OnVacuumSetPointCommitted() { vacuumLevel.Value() = vacuumSetPoint.GetValue() / kSetPointPerLevel; }
  /// The set-point or the level, whichever the owner's product shows.
  const TFormattedNumeric<double>& GetShownVacuum() const;

  void AddReportRows(CReportOptionsTable& table) const;

  uint8_t GetVersion() const override { return 4; }
  /// Keeps the time unit.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  /// Reads the fields that a task of `taskVersion` 1 to 3 holds in place of this record.
  bool ReadOlderTaskFields(ByteReader& in, int taskVersion);

  DEvacRate rate;
  DEvacPress pressure;
  DVacuumLevel vacuumLevel;
  DVacSet vacuumSetPoint;  ///< Not stored.
  double time = 0;         ///< In the time unit.
  /// For products that cannot control the rate.
  bool fastEvacuation = false;

 private:
  EEvacuationTimeUnit timeUnit_;
};
