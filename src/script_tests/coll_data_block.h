#pragma once

#include "samples/run_data_subset.h"

class CScrCollectedData;

/// One stored block of a recorded table: consecutive entries of a time word in milliseconds and a fixed number of
/// 32-bit values, as the unit sent them. A child subset of the collected data under its own type, 2,000 to 2,999.
class CScrCollDataBlock final : public RunDataSubset {
 public:
  /// Beyond this, a block takes no further entry.
  static constexpr std::size_t kFullBytes = 56'320;

  /// The length of the stored block of `entries` entries of `values` values each: its version, count, width and
  /// entries.
  static constexpr std::uint32_t StoredLength(std::uint16_t entries, std::uint16_t values) {
    return 5 + std::uint32_t{entries} * (std::uint32_t{values} * 4 + 4);
  }

  /// Reads the block of that type from the document's file; with an `entryCount` of 0 it starts empty.
  CScrCollDataBlock(SubsetType type, std::uint16_t entryCount, CScrCollectedData* owner);

  SubsetType GetTypeId() const override { return type_; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  /// Also notes that its own file holds what it has.
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;

  /// Appends an entry of `values` values; false when the block is full.
  bool AppendEntry(std::span<const std::uint8_t> entry, std::uint16_t values);
  std::uint16_t GetEntryCount() const { return entryCount_; }
  std::uint16_t GetValuesPerEntry() const { return values_; }
  std::size_t GetUsedBytes() const { return bytes_.size(); }
  /// The entry's bytes; empty beyond the last entry.
  std::span<const std::uint8_t> GetEntry(std::uint16_t index) const;
  /// Whether entries were appended since the block was read or written to its file.
  bool HasUnsavedEntries() const { return unsaved_; }

 protected:
  bool WriteShared(CSubsetFile* file) override;

 private:
  std::size_t EntrySize() const { return std::size_t{values_} * 4 + 4; }

  SubsetType type_;
  Bytes bytes_;
  std::uint16_t values_ = 0;
  std::uint16_t entryCount_ = 0;
  bool unsaved_ = false;
};
