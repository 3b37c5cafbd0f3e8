#pragma once

#include <array>

#include "chemisorption_method/conditions/gas_description.h"

/// How many surface atoms of a metal take up one molecule of a gas.
class StoichiometryItem final : public CBaseDataContainer {
 public:
  StoichiometryItem() = default;
  StoichiometryItem(const GasDescription& description, double factor) : description_(description), factor_(factor) {}

  /// Its name identifies the entry; an empty one marks a free slot.
  GasDescription& GetDescription() { return description_; }
  const GasDescription& GetDescription() const { return description_; }
  void SetDescription(const GasDescription& description) { description_ = description; }
  double GetFactor() const { return factor_.GetValue(); }
  void SetFactor(double factor) { factor_.Value() = factor; }
  /// For a field to bind to.
  DStoichiometryFactor& Factor() { return factor_; }

  void SetDefaults() override { *this = {}; }
  bool ReadData(ByteReader& in) override { return in.Read(description_, factor_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(description_, factor_); }

 private:
  GasDescription description_;
  DStoichiometryFactor factor_;
};

/// The stoichiometry factors of one metal, in twelve slots.
class StoParameters final : public CDataContainer {
 public:
  static constexpr int kSlotCount = 12;
  static constexpr int kNotFound = 9999;

  static constexpr int GetCount() { return kSlotCount; }
  /// The first slot with that gas, or `kNotFound`.
  int Find(const CStr& gasName) const;
  /// Both answer a free entry, with the factor 1, when there is no such slot.
  const StoichiometryItem& GetAt(int slot) const;
  const StoichiometryItem& FindEntry(const CStr& gasName) const { return GetAt(Find(gasName)); }
  auto begin() { return slots_.begin(); }
  auto end() { return slots_.end(); }
  auto begin() const { return slots_.begin(); }
  auto end() const { return slots_.end(); }

  /// Replaces the gas's entry, or takes the first free slot. Returns the entry as stored; a free one when there is no
  /// room.
  const StoichiometryItem& Set(const StoichiometryItem& entry);
  const StoichiometryItem& Set(const GasDescription& gas, double factor) { return Set(StoichiometryItem(gas, factor)); }
  void Remove(const CStr& gasName);

  void SetDefaults() override { slots_.fill({}); }
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override { return out.Write(slots_); }

 private:
  std::array<StoichiometryItem, kSlotCount> slots_;
};
