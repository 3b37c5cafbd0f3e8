#include "script_reports/scr_rpt_table.h"

#include "foundation/format.h"
#include "report_model/items/report_rect.h"
#include "report_model/items/report_text_data.h"
#include "report_model/items/table_column_info.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "script_reports/column_catalogue.h"
#include "script_tests/coll_table_data.h"
#include "script_tests/record_block_list.h"
#include "texts/python_reports.h"
#include "texts/script_reports.h"

CScrRptTable::CScrRptTable(int scriptKind) : CScrRptItem(scriptKind), CScrShowIfBase(scriptKind) {
  CScrRptTable::SetDefaults();
}

void CScrRptTable::SetDefaults() {
  GetShowIfData().SetDefaults();
  name = text::ScrRptTableName;
  window = {};
  kinds.fill(Value);
  kinds[0] = SinceStart;
  columns[0] = kNoColumn;
  for (std::size_t k = 1; k < kSlots; ++k) columns[k] = static_cast<std::uint16_t>(k - 1);
}

bool CScrRptTable::ReadData(ByteReader& in) {
  const std::uint8_t version = StoredVersion();
  SetDefaults();
  ReadShowIf(in, version, 5);
  in.Read(window.step, AsFlag16(window.startOn), window.startMinutes, AsFlag16(window.endOn), window.endMinutes,
          window.limit, window.firstCount, window.lastCount, kinds, columns);
  name = version >= 3 ? in.Str() : in.FixedNarrow(64);
  window.fromFirstEntry = version >= 2 ? in.U16() != 0 : false;
  return in.Good();
}

bool CScrRptTable::WriteData(ByteWriter& out) const {
  GetShowIfData().Write(out);
  return out.Write(window.step, AsFlag16(window.startOn), window.startMinutes, AsFlag16(window.endOn),
                   window.endMinutes, window.limit, window.firstCount, window.lastCount, kinds, columns, name,
                   AsFlag16(window.fromFirstEntry));
}

std::vector<CScrRptTable::SColumn> CScrRptTable::ResolveColumns(const CScrRecordBlock& block,
                                                                const CScrCollTableData& table) const {
  std::vector<SColumn> resolved;
  for (std::size_t k = 0; k < kSlots; ++k) {
    if (kinds[k] == TimeStamp || kinds[k] == SinceStart) resolved.push_back({kinds[k], kNoColumn, 0});
    if (kinds[k] != Value) continue;
    const std::uint16_t position = ScrFindColumn(block, table, columns[k]);
    if (ScrIsRecorded(block, position)) resolved.push_back({Value, columns[k], position});
  }
  return resolved;
}

CReportStdTable* CScrRptTable::NewTable(CReportTypeData* page, CReportDataItemBase* previous, CReportModel& model,
                                        const std::vector<SColumn>& resolved, int minimum) const {
  const int count = std::max(static_cast<int>(resolved.size()), minimum);
  auto* builder = new CReportStdTable(page, previous, name, count, kReportLeft, kReportRight, model);
  const CStr format = CStr(L"%s") + kColumnTitleBreak + L" (%s)";
  for (std::size_t c = 0; c < resolved.size(); ++c) {
    const SColumn& column = resolved[c];
    CStr heading;
    if (column.kind == Value) {
      heading = MakeFormat(format) % ScrColumnName(GetScriptKind(), column.column) %
                ScrColumnUnit(GetScriptKind(), column.column);
    } else {
      const TextId title = column.kind == TimeStamp ? text::ScrRptTimeHeading : text::ScrRptElapsedHeading;
      heading = MakeFormat(format) % CStr(title) % CStr(text::ScrRptClockUnit);
    }
    if (STableColumnInfo* info = builder->AddColumn(static_cast<int>(c), heading)) {
      info->SetAlignMode2();
      info->SetFixedDecimals(1);
    }
  }
  return builder;
}

void CScrRptTable::FillRows(CReportStdTable& builder, const std::vector<SColumn>& resolved,
                            CScrCollTableData& table) const {
  builder.ClearAll();
  const SScrRowWindow::SRange range = window.Select(table);
  if (table.GetEntryCount() == 0) return;
  const std::uint32_t origin = SScrEntry{table.GetEntry(0)}.Time();
  for (std::uint32_t row = range.first; row < range.end; row += range.step) {
    const SScrEntry entry{table.GetEntry(row)};
    for (std::size_t c = 0; c < resolved.size(); ++c) {
      const SColumn& column = resolved[c];
      CStr cell;
      if (column.kind == Value) {
        // Entries shorter than the recording says hold no value of the column: an empty cell, not a 0.
        if (column.position < table.GetValuesPerRow())
          cell = ScrColumnRecordedValue(GetScriptKind(), column.column, entry.Value(column.position));
      } else {
        cell = FormatScrClockTime(column.kind == TimeStamp ? entry.Time() : entry.Time() - origin);
      }
      builder.AddString(static_cast<int>(c), cell);
    }
  }
}

CReportDataItemBase* CScrRptTable::AddToReport(CReportTypeData* page, CReportModel& model,
                                               CReportDataItemBase* previous, const CScrRecordBlock* block,
                                               CScrCollTableData* table, CSampleLog* /*log*/, bool exchange,
                                               const CStr& /*reportTitle*/) {
  if (exchange || !block || !table) return previous;
  const std::vector<SColumn> resolved = ResolveColumns(*block, *table);
  if (resolved.empty()) {
    CReportTextData* item = page->AddTextItem();
    item->SetText(MakeFormat(L"%s : %s") % CStr(text::ScrRptTableError) % CStr(text::ScrRptColumnNotRecorded));
    item->SetRect(MakeRect(kReportLeft, 0, kReportRight, 20));
    LinkScrItem(*item, previous);
    return item;
  }
  const std::unique_ptr<CReportStdTable> builder(NewTable(page, previous, model, resolved, 1));
  FillRows(*builder, resolved, *table);
  return builder->GetItem();
}

CReportDataItemBase* CScrRptTable::AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                                     CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, text::ScriptTableKind, kReportLeft, kReportRight, model);
  list.AddRow(text::ScrRptNameLabel, name);
  AddShowIfRows(list);
  for (std::size_t k = 0; k < kSlots; ++k) {
    CStr value;
    switch (kinds[k]) {
      case None:
        value = text::ScrRptColumnNone;
        break;
      case TimeStamp:
        value = text::ScrRptColumnTimeStamp;
        break;
      case Value:
        value = ScrColumnName(GetScriptKind(), columns[k]);
        break;
      default:
        value = text::ScrRptChoiceElapsed;
    }
    list.AddRow(LoadFormat(text::ScrRptColumnSlot) % k, value);
  }
  return list.GetItem();
}
