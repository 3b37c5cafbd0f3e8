#pragma once

#include <array>
#include <cstdint>

#include "foundation/records/data_container.h"
#include "report_model/plot_data.h"

/// The quantities that the six columns of a pore-size table show, by kind. Kind 0 leaves a column out. A kind beyond
/// the method's last, as an old or damaged record may hold, reads as 0.
template <int LastKind>
class CColumnArray : public CDataContainer {
 public:
  static constexpr int kCount = 6;

  /// The kind of column `index`; 0 for an index beyond the six.
  int GetKind(int index) const {
    if (index < 0 || index >= kCount) return 0;
    return kinds_[index] <= LastKind ? kinds_[index] : 0;
  }
  void SetKind(int index, int kind) {
    if (index >= 0 && index < kCount) kinds_[index] = static_cast<std::uint16_t>(kind);
  }
  /// For a field to bind to; the index must be below 6.
  std::uint16_t& KindAt(int index) { return kinds_.at(index); }
  /// The kind as stored, which a record keeps as it found it.
  std::uint16_t GetStoredKind(int index) const { return index >= 0 && index < kCount ? kinds_[index] : 0; }

  void SetDefaults() override { kinds_.fill(0); }
  bool ReadData(ByteReader& in) override { return in.Read(kinds_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(kinds_); }

 protected:
  std::array<std::uint16_t, kCount> kinds_{};
};

/// A micropore plot's options: the common ones, then what it overlays and the quantity it shows. Version 1 records
/// stop before the quantity, which keeps its default.
class CPoreTypedPlotData : public CPlotData {
 public:
  uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override {
    CPlotData::ReadData(in);
    in.Read(overlaySelection);
    if (StoredVersion() >= 2) in.Read(plotType);
    return in.Good();
  }
  bool WriteData(ByteWriter& out) const override {
    CPlotData::WriteData(out);
    return out.Write(overlaySelection, plotType);
  }

  std::uint16_t overlaySelection = 0;
  std::int32_t plotType = 2;
};
