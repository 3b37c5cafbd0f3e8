#pragma once

#include <vector>

#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "units/value_types/adsorption_values.h"
#include "units/value_types/sample_values.h"

/// The equilibration interval that applies up to a pressure.
struct SEquilibrationBand {
  std::uint16_t interval = UIEquilibrationInterval().GetValue();  ///< In seconds.
  double pressure = DTargetPressure().GetMax();
};

/// One to ten bands of pressure, in rising order, each with its equilibration interval.
class CEquilibrationOptions final : public CDataContainer, public CLinkSubsetOptions {
 public:
  static constexpr int kMaxEntries = 10;

  explicit CEquilibrationOptions(CCoordSubset* owner) : CLinkSubsetOptions(owner) {}

  int GetCount() const { return count_; }
  /// The entries in use. They stay at their addresses, so a field can be bound to one.
  std::span<SEquilibrationBand> GetEntries() { return std::span(entries_).first(count_); }
  std::span<const SEquilibrationBand> GetEntries() const { return std::span(entries_).first(count_); }
  /// Takes up to ten entries; none give the default.
  void SetEntries(const std::vector<SEquilibrationBand>& entries);

  /// Splits the band of an entry in the middle; false when the table is full or has no such entry.
  bool InsertBefore(int index);
  /// False when the table is full or reaches the highest pressure already.
  bool CanAppend() const { return count_ < kMaxEntries && PressureBefore(count_) < DTargetPressure().GetMax(); }
  /// Adds a band as wide as the last one, if it can.
  bool Append();
  /// False for the only entry.
  bool RemoveAt(int index);
  /// Whether the pressure is in range and lies between those of the entry's neighbours.
  bool FitsAt(int index, double pressure) const;

  void SetDefaults() override { SetEntries({}); }
  /// Fails for a count outside 1 to 10.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

 private:
  double PressureBefore(int index) const { return index > 0 ? entries_[index - 1].pressure : 0; }

  std::array<SEquilibrationBand, kMaxEntries> entries_;
  std::uint16_t count_ = 1;
};
