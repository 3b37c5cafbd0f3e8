#pragma once

#include <array>
#include <vector>

#include "foundation/records/data_container.h"

/// The other sample files whose data is drawn together with a sample's own.
class OverlayList final : public CDataContainer {
 public:
  static constexpr int kCapacity = 25;

  /// Empty for a free entry. An index outside the list gives the first entry.
  const CStr& GetName(int index) const { return entries_[index >= 0 && index < kCapacity ? index : 0].name; }
  /// The names of the entries in use.
  std::vector<CStr> GetNames() const;
  /// Replaces all entries; names beyond the capacity are dropped.
  void SetNames(const std::vector<CStr>& names);

  void SetDefaults() override { entries_ = {}; }
  std::uint8_t GetVersion() const override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  struct Entry {
    CStr name;
    CStr secondText;  ///< Stored only.
  };

  std::array<Entry, kCapacity> entries_;
};
