#include "samples/sample_log.h"

#include <algorithm>

#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_types.h"
#include "report_model/export_opts.h"
#include "report_model/report_std_table.h"
#include "texts/samples.h"

namespace {

constexpr size_t kMaxListeners = 10;
constexpr int kMaxReportedLines = 2000;
constexpr size_t kSmallestLine = 20;
constexpr std::uint8_t kTextTag = 0xE0;

enum Column { DateColumn, TimeColumn, TextColumn, ColumnCount };

bool ReadLines(ByteReader& in, size_t count, std::vector<CSampleLogItem>& lines) {
  for (CSampleLogItem line; count > 0 && line.Read(in); --count) lines.push_back(line);
  return in.Good();
}

/// Appends one block of a version-2 log to its lines.
class CSampleLogSubset final : public CCoordSubset {
 public:
  CSampleLogSubset(CSampleLog* log, int index, std::vector<CSampleLogItem>& lines)
      : CCoordSubset(log), index_(index), lines_(lines) {
    Register();
  }

  SubsetType GetTypeId() const override { return subset_type::FirstSampleLogBlock + index_; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return ReadLines(in, in.U16(), lines_); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }

 private:
  int index_;
  std::vector<CSampleLogItem>& lines_;
};

}  // namespace

bool CSampleLogItem::ReadData(ByteReader& in) {
  in.Read(time);
  text = in.Peek() == kTextTag ? in.Str() : in.FixedNarrow(in.U16());
  return in.Good();
}

CSampleLog::CSampleLog(CCoordSubset* sample) : RunDataSubset(sample) {
  Load();
  ReadBlocks(GetSubsetFile());
}

SubsetType CSampleLog::GetTypeId() const { return subset_type::SampleLog; }

void CSampleLog::AddEntry(const CDateTimeValue& time, const CStr& text) {
  if (text.IsEmpty()) return;
  entries_.emplace_back(time, text);
  listeners_.ForEach([](CScrSampleLogNotify& listener) { listener.OnSampleLogChanged(); });
}

void CSampleLog::AddListener(CScrSampleLogNotify* listener) {
  if (listeners_.GetCount() < kMaxListeners) listeners_.Add(listener);
}

void CSampleLog::SetDefaults() {
  entries_.clear();
  blockCount_ = logWord_ = 0;
}

bool CSampleLog::ReadData(ByteReader& in) {
  SetDefaults();
  in.Read(logWord_);
  if (StoredVersion() == 2) return in.Read(blockCount_);
  return ReadLines(in, StoredVersion() >= 3 ? in.Count32(kSmallestLine) : in.Count16(kSmallestLine), entries_);
}

bool CSampleLog::WriteData(ByteWriter& out) const {
  out.Write(logWord_, static_cast<std::uint32_t>(entries_.size()));
  for (const CSampleLogItem& line : entries_) out.Write(line);
  return out.Good();
}

bool CSampleLog::ReadFromFile(CSubsetFile* file) { return CCoordSubset::ReadFromFile(file) && ReadBlocks(file); }

bool CSampleLog::ReadBlocks(CSubsetFile* file) {
  for (int index = 0; index < blockCount_; ++index) {
    if (!CSampleLogSubset(this, index, entries_).ReadFromFile(file)) return false;
  }
  return true;
}

bool CSampleLog::ReadStoredCopy() {
  CSubsetFile* file = GetSubsetFile();
  // Without the test, a file that has no log yet would be given that of the default file.
  return !file->HasSubset(GetTypeId()) || (file->ReadSubsetShared(*this, false) && ReadBlocks(file));
}

bool CSampleLog::WriteShared(CSubsetFile* file) {
  const EAccessMode mode = GetAccessMode();
  if (!IsWritingMode(mode)) return true;
  if (mode != EAccessMode::Run) return ReadStoredCopy() && CCoordSubset::WriteToFile(file);

  if (!CCoordSubset::WriteToFile(file)) return false;
  CBaseRequest notice(ERequestKind::StoredCopy);
  NotifyOtherHolders(notice);
  return true;
}

void CSampleLog::NotifyChange(const CSubsetKey& key, CBaseRequest& notice) {
  const EAccessMode mode = GetAccessMode();
  const bool follows = mode == EAccessMode::Edit || mode == EAccessMode::Exclusive;
  if (follows && key == GetOwnKey() && notice.GetKind() == ERequestKind::StoredCopy) ReadStoredCopy();
}

std::unique_ptr<CReportStdTable> CSampleLog::CreateReportTable(CReportTypeData* page, CReportModel& model,
                                                               bool headings, CReportDataItemBase* previous) {
  auto table = std::make_unique<CReportStdTable>(headings, page, previous, text::SampleLogTitle, ColumnCount,
                                                 kReportLeft, kReportRight, model);
  const auto addColumn = [&](Column column, TextId heading, int width, EReportAlignment alignment) {
    STableColumnInfo* info = table->AddColumn(column, heading);
    info->displayWidth = width;
    info->alignment = alignment;
  };
  addColumn(DateColumn, text::SampleLogDate, 100, EReportAlignment::Center);
  addColumn(TimeColumn, text::SampleLogTime, 100, EReportAlignment::Center);
  addColumn(TextColumn, text::SampleLogMessage, 500, EReportAlignment::Left);
  return table;
}

void CSampleLog::FillReportTable(CReportStdTable& table) const {
  const auto addRow = [&](const CSampleLogItem& line) {
    table.AddString(DateColumn, line.time.GetDateText());
    table.AddString(TimeColumn, line.time.GetTimeText());
    table.AddString(TextColumn, line.text);
  };
  table.ClearAll();
  std::for_each(entries_.end() - std::min(GetEntryCount(), kMaxReportedLines), entries_.end(), addRow);
  if (entries_.empty()) addRow({});
}

CReportDataItemBase* CSampleLog::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                             CReportDataItemBase* previous) {
  const auto table = CreateReportTable(page, model, options.headings, previous);
  FillReportTable(*table);
  return table->GetItem();
}
