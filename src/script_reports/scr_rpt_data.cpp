#include "script_reports/scr_rpt_data.h"

#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"
#include "script_tests/collected_data.h"
#include "script_tests/record_block_list.h"
#include "texts/script_reports.h"

CScrRptData::CScrRptData(int scriptKind) : CScrRpt(scriptKind) { CScrRptData::SetDefaults(); }

CScrRptData::~CScrRptData() = default;

void CScrRptData::SetDefaults() {
  title = L"Report";
  recording = L"Continuous";
  included = true;
  items_.clear();
}

bool CScrRptData::ReadData(ByteReader& in) {
  items_.clear();
  lostItems_ = false;
  const bool narrow = StoredVersion() < 2;
  title = narrow ? in.FixedNarrow(64) : in.Str();
  recording = narrow ? in.FixedNarrow(64) : in.Str();
  in.Read(AsFlag16(included));
  const std::size_t count = in.Count16(3);
  for (std::size_t i = 0; i < count && in.Good(); ++i) {
    auto item = CreateScrRptItem(GetScriptKind(), in);
    if (!item) {  // The items that follow cannot be found: keep none of them, and the report's own fields.
      items_.clear();
      lostItems_ = true;
      return true;
    }
    items_.push_back(std::move(item));
  }
  return in.Good();
}

bool CScrRptData::WriteData(ByteWriter& out) const {
  out.Write(title, recording, AsFlag16(included));
  out.U16(static_cast<std::uint16_t>(items_.size()));
  for (const auto& item : items_) WriteScrRptItem(out, *item);
  return out.Good();
}

std::unique_ptr<CScrRpt> CScrRptData::Clone() const {
  auto copy = std::make_unique<CScrRptData>(GetScriptKind());
  CopyRecord(*this, *copy);
  return copy;
}

CReportDataItemBase* CScrRptData::AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                                    CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, CStr(), kReportLeft, kReportRight, model);
  list.AddRow(text::ScrRptNameLabel, title);
  list.AddRow(text::ScrRptRecordingLabel, recording);
  list.AddYesNo(text::ScrRptIncludedLabel, included);
  CReportDataItemBase* last = list.GetItem();
  for (const auto& item : items_) last = item->AddOptionsListing(page, model, last);
  return last;
}

CReportDataItemBase* CScrRptData::AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                              CScrRecordBlockList* blocks, CScrCollectedData* data, CSampleLog* log,
                                              bool exchange) {
  const CScrRecordBlock* block = blocks ? blocks->Find(recording) : nullptr;
  if (!block) return AddScrErrorText(page, previous, text::ScrRptNoRecording, recording);
  CScrCollTableData* table = data ? &data->GetTable(blocks->IndexOf(recording)) : nullptr;
  if (!table || table->GetEntryCount() == 0)
    return AddScrErrorText(page, previous, text::ScrRptRecordingEmpty, recording);
  CReportDataItemBase* last = AddScrHeading(page, previous, title);
  for (const auto& item : items_)
    if (item->IsShown(data)) last = item->AddToReport(page, model, last, block, table, log, exchange, title);
  return last;
}

bool CScrRptData::HasContent(const CScrCollectedData* data) const {
  return std::ranges::any_of(items_, [data](const auto& item) { return item->IsShown(data); });
}

void CScrRptData::InsertItem(std::unique_ptr<CScrRptItem> item, std::size_t index) {
  if (index > items_.size() || !item) return;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

void CScrRptData::RemoveItem(std::size_t index) {
  if (index < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

void CScrRptData::SwapItems(std::size_t index) {
  if (index + 1 < items_.size()) std::swap(items_[index], items_[index + 1]);
}
