#pragma once

#include <array>
#include <span>

#include "instrument/config/inst_config_base.h"
#include "link/records/analyzer_layout.h"

/// The message codes from `first` up to, but not including, `end` have consecutive texts.
struct SMessageRange {
  int first;
  int end;
  TextId firstText;
};

/// The configuration of an analyzer.
class CInstConfig5917 final : public CInstConfigBase {
 public:
  static constexpr int kGasCount = gas_inlet::kConfiguredCount;

  explicit CInstConfig5917(int unitNumber);

  /// What collected data stores as the kind of instrument that measured it.
  static constexpr int GetInstrumentCode() { return 8; }
  /// The pattern of the unit's sequence files.
  CFileSpec GetSequenceFilePattern() const;

  // Gases. An index counts the inlets from 0; a gas number, as the analyzer uses it, from 2. Names match exactly.
  void SetGasName(int index, const CStr& name);
  /// Empty for a number that is no inlet's.
  CStr GetGasName(int gasNumber) const;
  const std::array<CStr, kGasCount>& GetGasNames() const { return gasNames_; }
  bool HasGasName(const CStr& name) const { return GasNumberOfName(name) != gas_inlet::kNone; }
  /// 0 also when no inlet has the gas.
  int IndexOfGasName(const CStr& name) const;
  /// `gas_inlet::kNone` when no inlet has the gas.
  std::uint32_t GasNumberOfName(const CStr& name) const;

  /// Replaces the analyzer's own table. `table` must outlive the configuration.
  void SetMessageTable(std::span<const SMessageRange> table) { messageTable_ = table; }
  /// The text of a message of the analyzer; empty for a code outside the table.
  CStr FormatStatusMessage(int code, std::span<const float> values) const;
  /// Replaces the bracketed tokens of a message by the values, in display units. A missing value counts as 0.
  CStr FormatReadingText(const CStr& pattern, std::span<const float> values) const;

  /// Whether every part of the analyzer has been calibrated.
  void SetCalibrationFlag(bool calibrated) { calibrated_ = calibrated; }
  /// The second argument of `LogUsageEvent`.
  bool SuppressUsageLog() const { return calibrated_ || IsDemo(); }

  // The analyzer does one thing at a time. No observer hears of these changes.
  void SetAnalysisBusy() { analysisBusy_ = true; }
  void ClearAnalysisBusy() { analysisBusy_ = false; }
  void SetCalibrationBusy() { calibrationBusy_ = true; }
  void ClearCalibrationBusy() { calibrationBusy_ = false; }
  bool IsAnalysisBusy() const { return analysisBusy_; }
  bool IsIdle() const { return !IsBusy(); }
  bool IsBusy() const override { return analysisBusy_ || calibrationBusy_; }
  void SetBusy() override { SetAnalysisBusy(); }
  void ClearBusy() override { ClearAnalysisBusy(); }

  void Configure() override;

 private:
  std::array<CStr, kGasCount> gasNames_;
  std::span<const SMessageRange> messageTable_;
  bool calibrated_ = false;
  bool analysisBusy_ = false;
  bool calibrationBusy_ = false;
};

inline std::shared_ptr<CInstConfig5917> CreateInstConfig5917(int unitNumber) {
  return std::make_shared<CInstConfig5917>(unitNumber);
}
