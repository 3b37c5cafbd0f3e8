#pragma once

#include <vector>

#include "foundation/records/data_container.h"
#include "foundation/records/double_array.h"

/// A gas as a mass spectrometer sees it. A peak with abundance 0 is an empty slot.
struct SMassSpecGas {
  static constexpr int kPeakCount = 10;

  /// Whether it has a name, and a ratio for every peak.
  bool IsValid() const;
  /// The share of the spectrum, up to its first empty slot, that lies at a mass-to-charge ratio.
  double FractionAt(double ratio) const;
  /// Largest first; equal peaks keep their order.
  void SortPeaks();

  bool Read(ByteReader& in);
  bool Write(ByteWriter& out) const { return out.Write(Name, Abundances, MassChargeRatios); }
  bool operator==(const SMassSpecGas&) const = default;

  CStr Name;
  CDoubleArray Abundances = CDoubleArray(kPeakCount);  ///< In percent.
  CDoubleArray MassChargeRatios = CDoubleArray(kPeakCount);
};

/// An ordered list of valid gases, which are told apart by name. Look-ups that find nothing give a gas without a name.
class CMassSpecList final : public CDataContainer {
 public:
  int GetCount() const { return static_cast<int>(gases_.size()); }
  const SMassSpecGas& GetAt(int index) const;
  /// Of the first gas with the same name; -1 when there is none.
  int IndexOf(const SMassSpecGas& gas) const;
  const SMassSpecGas& FindByName(const SMassSpecGas& gas) const { return GetAt(IndexOf(gas)); }
  auto begin() const { return gases_.begin(); }
  auto end() const { return gases_.end(); }

  /// Both refuse an invalid gas.
  bool Append(const SMassSpecGas& gas);
  /// Puts the gas first, with its peaks sorted. It replaces the first gas, but no other, when that has the same name.
  bool AddOrUpdate(const SMassSpecGas& gas);
  /// Removes the first gas with the same name; false when there is none.
  bool Remove(const SMassSpecGas& gas);
  void RemoveAll() { gases_.clear(); }
  void Copy(const CMassSpecList& other) { gases_ = other.gases_; }

  void SetDefaults() override { RemoveAll(); }
  /// Drops invalid gases.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  /// Only the latest snapshot is kept.
  void PushSnapshot() override;

 private:
  std::vector<SMassSpecGas> gases_;
};
