#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "platform/observer_list.h"
#include "samples/collected_data_base.h"
#include "script_tests/coll_table_data.h"

class CRecordBlock;
class CReportDataItemBase;
class CReportModel;
class CReportTypeData;

/// Hears that a script test's recorded data has changed.
class CScrCollDataNotify {
 public:
  virtual ~CScrCollDataNotify() = default;
  virtual void OnCollectedDataChanged() = 0;
};

/// What a script test records: up to 128 tables of entries, one to each record block of the script, the unit that ran
/// the test, the start and end of the run, and which of the kind's conditions held during it. The entries stand in
/// block subsets of the same file (types 2,000 to 2,999, below the file's segment boundary), so a document holds at
/// most 1000 blocks.
class CScrCollectedData final : public CollectedDataBase {
 public:
  using CDataContainer::AddToReport;
  static constexpr std::size_t kTableCount = 128;
  static constexpr SubsetType kFirstBlockType = 2000;
  static constexpr SubsetType kBlockTypeEnd = 3000;

  /// A part of the document `parent`, read from its file.
  explicit CScrCollectedData(CCoordSubset* parent);
  ~CScrCollectedData() override;

  SubsetType GetTypeId() const override { return subset_type::ScriptTestData; }
  std::uint8_t GetVersion() const override { return 4; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  /// The tables' blocks, then the record. False when any of them was not written.
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;

  /// Takes the entries of a block of recorded data that it has not taken yet. The unit sends a block again and again
  /// while it grows, each time with all its entries so far.
  void AddRecordBlock(const CRecordBlock& block);
  /// Table 0 for an index beyond the last.
  CScrCollTableData& GetTable(std::size_t index);
  /// The unit's block that a table takes its entries from now, and how many of that block's entries it holds; for an
  /// index beyond the last, none and none.
  std::pair<std::uint16_t, std::uint16_t> GetBlockProgress(std::size_t table) const;

  const CStr& GetRunSourceText() const { return runSource_; }
  void SetRunSourceText(const CStr& text) { runSource_ = text; }
  const CDateTimeValue& GetRunStartTime() const { return runStart_; }
  const CDateTimeValue& GetRunEndTime() const { return runEnd_; }
  void SetRunStartTime(const CDateTimeValue& time) { runStart_ = time; }
  void SetRunEndTime(const CDateTimeValue& time) { runEnd_ = time; }
  /// The end of the run as its reports give it, from its document's `status`: a run that the program lost on the way
  /// has no end stored, and its time is said to be unknown.
  CStr GetRunEndText(unsigned status) const;

  /// Adds the results of the conditions; a condition that has one already keeps it.
  void MergeConditionResults(const std::map<std::uint32_t, std::uint16_t>& results);
  /// 0 for a condition without a result.
  std::uint16_t GetConditionResult(std::uint32_t condition) const;
  const std::map<std::uint32_t, std::uint16_t>& GetConditionResults() const { return conditions_; }

  /// Whether `file` holds every block that the tables list, each with at least the entries that they count. A block
  /// that a damaged file lost, or holds cut short, would leave its table with rows that cannot be read.
  bool HoldsEveryBlock(const CSubsetFile& file) const;

  void AddDataNotify(CScrCollDataNotify* listener) { listeners_.Add(listener); }
  void RemoveDataNotify(CScrCollDataNotify* listener) { listeners_.Remove(listener); }
  void NotifyDataChanged();

  /// The run's unit, start and end, as a list of labels and values; the end is named by how the run ended, from its
  /// document's `status`.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   unsigned status) const;

  // For the tables.

  /// The type of the next block to open: one above the highest last block of every table; 0 when none is left.
  SubsetType NextFreeBlockType() const;
  /// Writes the record and the tables' blocks into the own file, and waits for the disk; the rest of the document is
  /// left as it is.
  [[nodiscard]] bool SaveRecordedData();
  /// Tells the operator, once and without a modal box, that the document can take no more blocks.
  void ReportFull();

 protected:
  bool WriteShared(CSubsetFile* file) override;

 private:
  struct STableState {
    std::uint16_t values = 0;    ///< Of each entry.
    std::uint16_t sequence = 0;  ///< The number of the block that the unit is filling.
    std::uint16_t taken = 0;     ///< Entries already taken from that block.
  };

  bool ReadTableRecords(ByteReader& in, std::size_t count);
  bool HasConsistentBlocks() const;

  std::array<std::unique_ptr<CScrCollTableData>, kTableCount> tables_;
  std::array<STableState, kTableCount> states_{};
  CStr runSource_;
  CDateTimeValue runStart_;
  CDateTimeValue runEnd_;
  std::map<std::uint32_t, std::uint16_t> conditions_;
  ObserverList<CScrCollDataNotify> listeners_;
  bool fullReported_ = false;
};
