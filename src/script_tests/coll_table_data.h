#pragma once

#include <span>
#include <vector>

#include "foundation/records/data_container.h"
#include "foundation/storage/subset_types.h"

class CScrCollDataBlock;
class CScrCollectedData;
class CSubsetFile;

/// Hears that entries were added to a recorded table.
class CScrCollTableDataNotify {
 public:
  virtual ~CScrCollTableDataNotify() = default;
  virtual void OnTableDataChanged() = 0;
  /// The table is being deleted: a listener that outlives it forgets it here, and must not call it again.
  virtual void OnTableDeleted() {}
};

/// One recorded table of a script test: a growing series of entries, each a 32-bit time word in milliseconds followed
/// by a fixed number of 32-bit floating-point values. The entries stand in blocks, child subsets of the collected data,
/// of which the table holds one in memory at a time; its own record lists the blocks.
class CScrCollTableData final : public CDataContainer {
 public:
  static constexpr std::size_t kMaxListeners = 10;

  explicit CScrCollTableData(CScrCollectedData* owner);
  CScrCollTableData(const CScrCollTableData&) = delete;
  CScrCollTableData& operator=(const CScrCollTableData&) = delete;
  ~CScrCollTableData() override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// Appends an entry of `values` values, opening a new block when the last one is full. False when it was not stored:
  /// the document holds as many blocks as it can, or the entry is not as wide as those of the table.
  bool AddEntry(std::span<const std::uint8_t> entry, std::uint16_t values);
  /// The entry's bytes, valid until the table loads another block; empty beyond the last entry, or when its block
  /// cannot be read.
  std::span<const std::uint8_t> GetEntry(std::uint32_t index);
  std::uint32_t GetEntryCount() const { return total_; }
  /// The collected data that holds the table; null for a table on its own.
  CScrCollectedData* GetOwner() const { return owner_; }
  /// The number of values after each entry's time word; 0 for a table without entries.
  std::uint16_t GetValuesPerRow() const { return values_; }
  /// The first entry whose time is at or after `time`; the entry count when there is none.
  std::uint32_t FindFirstEntryAtOrAfter(std::uint32_t time);

  /// Registers up to ten listeners; further ones are ignored.
  void AddTableNotify(CScrCollTableDataNotify* listener);
  void RemoveTableNotify(CScrCollTableDataNotify* listener);
  void NotifyTableChanged();

  /// Writes the blocks: in the own file the loaded one, which alone may have changed, and into another file every
  /// block.
  [[nodiscard]] bool WriteBlocks(CSubsetFile* file);

  struct SBlockEntry {
    SubsetType type = 0;
    std::uint16_t entries = 0;
  };
  const std::vector<SBlockEntry>& GetBlocks() const { return blocks_; }
  /// 0 when the table has no block.
  SubsetType GetLastBlockType() const { return blocks_.empty() ? 0 : blocks_.back().type; }

 private:
  /// Loads the block at `index` of the list; false when it cannot be read as the list says.
  bool LoadBlock(std::size_t index);
  void UnloadBlock();

  CScrCollectedData* owner_;
  std::vector<SBlockEntry> blocks_;
  std::uint32_t total_ = 0;
  std::uint16_t values_ = 0;
  std::size_t loadedIndex_ = 0;
  std::unique_ptr<CScrCollDataBlock> loaded_;
  std::vector<CScrCollTableDataNotify*> listeners_;
};
