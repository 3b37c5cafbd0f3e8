#pragma once

#include "adsorptives/pressure_table_base.h"

/// The target pressures of a gas-adsorption analysis. Its rows assign points to the report types of the gas-adsorption
/// catalogue; it is empty while there is none.
class CPressureTable final : public CPressureTableBase {
 public:
  /// Empty; null stands for the gas-adsorption catalogue.
  explicit CPressureTable(const CReportListBase* reports = nullptr);
  CPressureTable(const CPressureTable& other) = default;
  CPressureTable& operator=(const CPressureTable& other);
  using CPressureTableBase::Assign;
  void Assign(const CPressureTable& other) { *this = other; }

  int GetPointCount() const { return GetCount(); }
  CPressureData& GetPoint(int index) { return GetAt(index); }
  const CPressureData& GetPoint(int index) const { return GetAt(index); }
  /// The dose with which the analyzer approaches the point.
  double GetDoseValue(int index) const { return GetAt(index).doseIncrement.GetValue(); }
  /// False when the table is full.
  bool AppendPoint(const CPressureData& point);

  /// Kept for the analyzer; the conditions clear it whenever they are read.
  std::uint16_t GetStateWord() const { return stateWord_; }
  void SetStateWord(std::uint16_t word) { stateWord_ = word; }

  /// Empties the table; the pressure mode stays.
  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 1; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  std::uint16_t stateWord_ = 0;
};
