#include "script_tests/collected_data.h"

#include <algorithm>
#include <set>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/subset_file.h"
#include "link/records/record_block.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"
#include "samples/sample_status.h"
#include "script_tests/coll_data_block.h"
#include "texts/script_tests.h"

namespace {

/// The first version stored 32 tables, and its text in a fixed field.
constexpr std::size_t kFirstVersionTables = 32;
constexpr std::size_t kNarrowSourceBytes = 64;

Bytes EntryBytes(const CRecordBlock& block, std::size_t record) {
  ByteWriter out;
  out.U32(block.Time(record));
  for (const float value : block.Values(record)) out.F32(value);
  return out.Take();
}

}  // namespace

CScrCollectedData::CScrCollectedData(CCoordSubset* parent) : CollectedDataBase(parent) {
  for (auto& table : tables_) table = std::make_unique<CScrCollTableData>(this);
  Load();
}

CScrCollectedData::~CScrCollectedData() {
  // The tables' blocks are children, which must go while this subset still stands.
  for (auto& table : tables_) table.reset();
}

void CScrCollectedData::SetDefaults() {
  for (auto& table : tables_) table->SetDefaults();
  states_.fill({});
  runSource_.Empty();
  runStart_.Clear();
  runEnd_.Clear();
}

bool CScrCollectedData::ReadData(ByteReader& in) {
  SetDefaults();
  const std::uint8_t version = StoredVersion();
  const std::size_t count = version == 1 ? kFirstVersionTables : kTableCount;
  for (std::size_t t = 0; t < count; ++t) states_[t].values = in.U16();
  for (std::size_t t = 0; t < count; ++t) states_[t].sequence = in.U16();
  for (std::size_t t = 0; t < count; ++t) states_[t].taken = in.U16();
  runSource_ = version <= 2 ? in.FixedNarrow(kNarrowSourceBytes) : in.Str();
  if (!ReadTableRecords(in, count)) return false;
  in.Read(runStart_, runEnd_);
  if (version >= 4) {
    std::map<std::uint32_t, std::uint16_t> conditions;
    for (std::size_t left = in.Count32(6); left > 0; --left) {
      const std::uint32_t condition = in.U32();
      conditions[condition] = in.U16();
    }
    if (in.Good()) conditions_ = std::move(conditions);
  }
  return in.Good();
}

bool CScrCollectedData::ReadTableRecords(ByteReader& in, std::size_t count) {
  for (std::size_t t = 0; t < count; ++t)
    if (!tables_[t]->Read(in)) return in.Fail();
  // A damaged list would have a block read, or overwrite, another part of the file.
  return HasConsistentBlocks() || in.Fail();
}

bool CScrCollectedData::HasConsistentBlocks() const {
  std::set<SubsetType> types;
  for (const auto& table : tables_) {
    std::uint64_t sum = 0;
    for (const auto& block : table->GetBlocks()) {
      if (block.type < kFirstBlockType || block.type >= kBlockTypeEnd || !types.insert(block.type).second) return false;
      sum += block.entries;
    }
    if (sum != table->GetEntryCount()) return false;
  }
  return true;
}

bool CScrCollectedData::HoldsEveryBlock(const CSubsetFile& file) const {
  return std::ranges::all_of(tables_, [&file](const auto& table) {
    return std::ranges::all_of(table->GetBlocks(), [&](const CScrCollTableData::SBlockEntry& block) {
      return block.entries == 0 || file.GetSubsetLength(block.type) >=
                                       CScrCollDataBlock::StoredLength(block.entries, table->GetValuesPerRow());
    });
  });
}

bool CScrCollectedData::WriteData(ByteWriter& out) const {
  for (const STableState& state : states_) out.U16(state.values);
  for (const STableState& state : states_) out.U16(state.sequence);
  for (const STableState& state : states_) out.U16(state.taken);
  out.Write(runSource_);
  for (const auto& table : tables_) out.Write(*table);
  out.Write(runStart_, runEnd_, static_cast<std::uint32_t>(conditions_.size()));
  for (const auto& [condition, result] : conditions_) out.Write(condition, result);
  return out.Good();
}

bool CScrCollectedData::WriteToFile(CSubsetFile* file) {
  // The blocks before the record that counts their entries: wherever the program ends, the file holds every entry
  // that the record counts.
  if (!std::ranges::all_of(tables_, [file](const auto& table) { return table->WriteBlocks(file); })) return false;
  return RunDataSubset::WriteToFile(file);
}

bool CScrCollectedData::WriteShared(CSubsetFile* file) {
  if (GetAccessMode() != EAccessMode::Run) {
    // The run that writes beside this holder has the newer data.
    return CommitToFile() && CCoordSubset::WriteToFile(file);
  }
  if (!CCoordSubset::WriteToFile(file)) return false;
  CBaseRequest notice(ERequestKind::StoredCopy);
  NotifyOtherHolders(notice);
  return true;
}

CScrCollTableData& CScrCollectedData::GetTable(std::size_t index) { return *tables_[index < kTableCount ? index : 0]; }

std::pair<std::uint16_t, std::uint16_t> CScrCollectedData::GetBlockProgress(std::size_t table) const {
  if (table >= kTableCount || tables_[table]->GetEntryCount() == 0) return {0, 0};
  return {states_[table].sequence, states_[table].taken};
}

void CScrCollectedData::AddRecordBlock(const CRecordBlock& block) {
  const SRecordBlockHeader& header = block.Header();
  if (header.stream >= kTableCount) return;
  CScrCollTableData& table = *tables_[header.stream];
  STableState& state = states_[header.stream];
  if (table.GetEntryCount() == 0) {
    state = {header.valuesPerRecord, 0, 0};
  } else if (header.valuesPerRecord != table.GetValuesPerRow()) {
    return;  // Entries of another width would not fit the table's blocks.
  }
  if (header.sequence != state.sequence) {
    state.sequence = header.sequence;
    state.taken = 0;
  }
  for (std::size_t record = state.taken; record < block.RecordCount(); ++record)
    table.AddEntry(EntryBytes(block, record), header.valuesPerRecord);
  state.taken = static_cast<std::uint16_t>(block.RecordCount());
  table.NotifyTableChanged();
  NotifyDataChanged();
  if (block.IsComplete()) {
    ++state.sequence;
    state.taken = 0;
  }
}

void CScrCollectedData::NotifyDataChanged() {
  listeners_.ForEach([](CScrCollDataNotify& listener) { listener.OnCollectedDataChanged(); });
}

void CScrCollectedData::MergeConditionResults(const std::map<std::uint32_t, std::uint16_t>& results) {
  conditions_.insert(results.begin(), results.end());
}

std::uint16_t CScrCollectedData::GetConditionResult(std::uint32_t condition) const {
  const auto found = conditions_.find(condition);
  return found == conditions_.end() ? 0 : found->second;
}

SubsetType CScrCollectedData::NextFreeBlockType() const {
  SubsetType next = kFirstBlockType;
  for (const auto& table : tables_)
    if (const SubsetType last = table->GetLastBlockType(); last >= next) next = static_cast<SubsetType>(last + 1);
  return next >= kBlockTypeEnd ? 0 : next;
}

bool CScrCollectedData::SaveRecordedData() {
  CSubsetFile* file = GetSubsetFile();
  return file && !file->IsReadOnly() && WriteToFile(file) && file->Sync();
}

void CScrCollectedData::ReportFull() {
  if (std::exchange(fullReported_, true)) return;
  // The unit's data arrive while the run goes on, so nothing here may wait for the operator.
  CMsgBox::Notice(LoadFormat(text::RecordedDataFull) % GetFileSpec().GetFileName());
}

CStr CScrCollectedData::GetRunEndText(unsigned status) const {
  const CStr time = runEnd_.GetDateTimeText();
  return time.IsEmpty() && status == sample_status::Interrupted ? CStr(text::RunEndNotKnown) : time;
}

CReportDataItemBase* CScrCollectedData::AddToReport(CReportTypeData* page, CReportModel& model,
                                                    CReportDataItemBase* previous, unsigned status) const {
  CReportOptionsTable list(page, previous, CStr(text::RecordedRunTitle), kReportLeft, kReportRight, model);
  list.SetLabelFraction(0.5);
  list.AddLabelIdRow(text::RecordedRunSource, runSource_);
  list.AddLabelIdRow(text::RecordedRunStarted, runStart_.GetDateTimeText());
  list.AddLabelIdRow(
      sample_status::ByEnd(status, text::RecordedRunEnded, text::RecordedRunCancelled, text::RecordedRunInterrupted),
      GetRunEndText(status));
  return list.GetItem();
}
