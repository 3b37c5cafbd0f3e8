#pragma once

#include <array>
#include <cstdint>

#include "foundation/records/data_container.h"
#include "foundation/str.h"
#include "units/value_types/value_type.h"

/// A smoothing weight of the kernel fit: 0 to 10, no unit, shown with three significant digits.
class DDFTRegParam final : public TFormattedNumeric<double> {
 public:
  DDFTRegParam() : TFormattedNumeric(Formatter()) {}
  explicit DDFTRegParam(double value) : TFormattedNumeric(Formatter(), value) {}
  static const TFormatter<double>& Formatter();
};

/// The choice of smoothing for a kernel fit: fourteen presets, none and the half decades from 1e-5 to 10, and at
/// index 14 the user's own weight, the only one that an editor changes.
class CDFTRegularization : public CDataContainer {
 public:
  using DRegParam = DDFTRegParam;
  static constexpr int kCount = 15;
  static constexpr int kUserIndex = 14;

  CDFTRegularization() { CDFTRegularization::SetDefaults(); }
  explicit CDFTRegularization(int index) : CDFTRegularization() { index_ = static_cast<std::uint16_t>(index); }
  CDFTRegularization(const CDFTRegularization&) = default;
  CDFTRegularization& operator=(const CDFTRegularization&) = default;
  ~CDFTRegularization() override = default;

  uint8_t GetVersion() const override { return 2; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  int GetIndex() const { return index_; }
  void SetIndex(int index) { index_ = static_cast<std::uint16_t>(index); }
  double GetValue() const { return GetValueAt(index_); }
  /// 0 past the last index.
  double GetValueAt(int index) const;
  void SetValueAt(int index, double value);
  DRegParam& GetUserValue() { return values_[kUserIndex]; }
  /// The chosen weight as the reports show it; empty when no index is chosen.
  CStr GetText() const;
  /// The text of one weight in the list of choices, the user's marked as such.
  CStr GetChoiceText(int index) const;

 private:
  std::uint16_t index_ = 0;
  std::array<DRegParam, kCount> values_{};
};
