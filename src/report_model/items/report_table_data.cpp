#include "report_model/items/report_table_data.h"

#include <algorithm>

#include "foundation/byte_stream.h"
#include "report_model/items/data_set_column.h"
#include "report_model/items/quantity_text.h"
#include "report_model/items/report_version_ctrl.h"

namespace {

constexpr CReportVersionCtrl kVersion{7428, 18};
constexpr int kFirstVersionWithTitle = 17;
constexpr int kFirstVersionWithEmptyTitle = 18;
constexpr size_t kSmallestStoredColumn = 35;

CStr OnOneLine(const CStr& title) {
  std::wstring text = title.GetString();
  std::ranges::replace_if(
      text, [](wchar_t character) { return character == kColumnTitleBreak || character == L'\n'; }, L' ');
  return text;
}

void ExportColumn(const STableColumnInfo& info, CReportSheet& sheet, int row, int column, EFigureWriter writer) {
  const CDataSetColumn* cells = info.GetDataSet();
  // Listings hold their figures as texts, set to the right; names stand to the left, even when they are all digits.
  const bool figures = info.alignment == EReportAlignment::Right;
  for (int i = 0; i < info.GetRowCount(); ++i) {
    if (!cells->HoldsStrings()) {
      sheet.SetNumberUnlessMissing(row + i, column, cells->GetDouble(i));
    } else if (const auto number = figures ? ParseCellNumber(cells->GetString(i), writer) : std::nullopt) {
      sheet.SetNumber(row + i, column, *number);
    } else {
      sheet.SetText(row + i, column, cells->GetString(i));
    }
  }
}

/// A list of labels and their values, without headings, as the results of a report are given.
bool IsValueList(const CReportTableData& table, const std::vector<STableColumnInfo*>& visible) {
  return !table.GetSwitch(ETableSwitch::ShowHeadings) && visible.size() == 2 &&
         std::ranges::all_of(visible, [](const STableColumnInfo* info) {
           return info->GetDataSet() && info->GetDataSet()->HoldsStrings();
         });
}

/// Takes each value that is a quantity apart, so that a spreadsheet can calculate with it: the value and its error
/// become numbers, in this column and the next, and the unit a text in the one after. Answers the columns taken up.
int ExportValues(const STableColumnInfo& info, CReportSheet& sheet, int row, int column, EFigureWriter writer) {
  constexpr int kUnitColumn = 2;
  int columns = 1;
  for (int i = 0; i < info.GetRowCount(); ++i) {
    if (SetQuantityCells(sheet, row + i, column, info.GetDataSet()->GetString(i), kUnitColumn, writer))
      columns = kUnitColumn + 1;
  }
  return columns;
}

}  // namespace

CReportTableData::CReportTableData()
    : CReportDataItemBase(EReportItemKind::Table),
      fonts_{SReportFontSpec::OfStyle(EReportStyle::TableCell), SReportFontSpec::OfStyle(EReportStyle::TableHeading),
             SReportFontSpec::OfStyle(EReportStyle::TableTitle)},
      switches_(0) {
  fonts_[static_cast<int>(ETableFont::Title)].bold = true;
  for (auto which : {ETableSwitch::ShowHeadings, ETableSwitch::Bit1, ETableSwitch::ShowTitle}) SetSwitch(which, true);
  SetFlag(EReportItemFlag::Bit1, false);
  SetFlag(EReportItemFlag::FitToContent, true);
}

void CReportTableData::RemoveColumns() {
  updatedColumns_.clear();
  columns_.clear();
}

void CReportTableData::Renumber() {
  for (int position = 0; position < GetColumnCount(); ++position) columns_[position]->id = position;
}

void CReportTableData::RecordUpdate(EReportUpdate code, const STableColumnInfo& column) {
  updatedColumns_[code].insert(&column);
}

std::set<const STableColumnInfo*> CReportTableData::TakeUpdatedColumns(EReportUpdate code) {
  return std::exchange(updatedColumns_[code], {});
}

void CReportTableData::Clear() {
  RemoveColumns();
  Notify(EReportUpdate::TableCleared);
}

STableColumnInfo* CReportTableData::AddColumn(int position, const CStr& title, CDataSetColumn* dataSet) {
  if (position < 0 || position > GetColumnCount()) position = GetColumnCount();
  STableColumnInfo* column =
      columns_.insert(columns_.begin() + position, std::make_unique<STableColumnInfo>(position))->get();
  column->title = title;
  column->BindDataSet(dataSet);
  Renumber();
  RecordUpdate(EReportUpdate::ColumnsAdded, *column);
  Notify(EReportUpdate::ColumnsAdded);
  return column;
}

STableColumnInfo* CReportTableData::AppendColumn(const CStr& title, CDataSetColumn* dataSet) {
  return AddColumn(GetColumnCount(), title, dataSet);
}

void CReportTableData::MoveColumn(int from, int to) {
  if (from == to || !GetColumn(from)) return;
  auto column = std::move(columns_[from]);
  columns_.erase(columns_.begin() + from);
  columns_.insert(columns_.begin() + std::clamp(to, 0, GetColumnCount()), std::move(column));
  Renumber();
}

void CReportTableData::BuildColumns(const CDataSetList& dataSets) {
  BeginUpdate();
  RemoveColumns();
  for (const auto& dataSet : dataSets) AppendColumn(dataSet->GetName(), dataSet.get());
  Notify(EReportUpdate::ColumnsAdded);
  EndUpdate();
}

void CReportTableData::BindDataSets(const CDataSetList& dataSets) {
  for (const auto& column : columns_) {
    column->ResolveDataSet(dataSets);
    RecordUpdate(EReportUpdate::ColumnsRebound, *column);
  }
  Notify(EReportUpdate::ColumnsRebound);
}

STableColumnInfo* CReportTableData::GetColumn(int position) const {
  return position >= 0 && position < GetColumnCount() ? columns_[position].get() : nullptr;
}

STableColumnInfo* CReportTableData::FindRecordedColumn(std::uint32_t dataSetNumber) const {
  for (const auto& column : columns_) {
    if (column->GetDataSet() && column->GetDataSetNumber() == dataSetNumber) return column.get();
  }
  return nullptr;
}

std::vector<STableColumnInfo*> CReportTableData::GetVisibleColumns() const {
  std::vector<STableColumnInfo*> visible;
  for (const auto& column : columns_) {
    if (column->visible) visible.push_back(column.get());
  }
  return visible;
}

STableColumnInfo* CReportTableData::GetVisibleColumn(int n) const {
  const auto visible = GetVisibleColumns();
  return n >= 0 && n < std::ssize(visible) ? visible[n] : nullptr;
}

int CReportTableData::GetVisibleIndex(const CDataSetColumn* dataSet) const {
  const auto visible = GetVisibleColumns();
  const auto found = std::ranges::find(visible, dataSet, &STableColumnInfo::GetDataSet);
  return dataSet && found != visible.end() ? static_cast<int>(found - visible.begin()) : -1;
}

int CReportTableData::GetRowCount() const {
  int rows = 0;
  for (const auto& column : columns_) rows = std::max(rows, column->visible ? column->GetRowCount() : 0);
  return rows;
}

void CReportTableData::SetColumnTitle(int position, const CStr& title) {
  STableColumnInfo* column = GetColumn(position);
  if (!column) return;
  column->title = title;
  RefreshColumns(position);
}

void CReportTableData::SetColumnDisplayWidth(int position, int width) {
  STableColumnInfo* column = GetColumn(position);
  if (!column || !column->visible) return;
  column->displayWidth = width;
  RefreshColumns(position);
}

void CReportTableData::RefreshColumns(int position) {
  for (const auto& column : columns_) {
    if (position == kAllColumns || column->id == position) RecordUpdate(EReportUpdate::ColumnChanged, *column);
  }
  Notify(EReportUpdate::ColumnChanged);
}

void CReportTableData::RefreshColumnsByDataSet(std::int64_t dataSetNumber) {
  for (const auto& column : columns_) {
    if (dataSetNumber == kAllColumns || column->GetDataSetNumber() == dataSetNumber) {
      RecordUpdate(EReportUpdate::ColumnChanged, *column);
    }
  }
  Notify(EReportUpdate::ColumnChanged);
}

void CReportTableData::SetTitle(const CStr& title) {
  titleSet_ = true;
  title_ = title;
}

void CReportTableData::SetSwitch(ETableSwitch which, bool on) {
  if (GetSwitch(which) == on) return;
  switches_ ^= static_cast<std::uint8_t>(which);
  const bool changesWidth = which == ETableSwitch::SideBySide;
  if (changesWidth && on) SetFlag(EReportItemFlag::FitToContent, true);
  Notify(changesWidth ? EReportUpdate::TableWidthChanged : EReportUpdate::TableStyleChanged);
}

void CReportTableData::SetPlainLayout(bool showHeadings) {
  SetSwitch(ETableSwitch::ShowHeadings, showHeadings);
  SetSwitch(ETableSwitch::Bit1, false);
  SetSwitch(ETableSwitch::Bit2, false);
}

void CReportTableData::SetFont(ETableFont which, const CStr& face, int size) {
  fonts_[static_cast<int>(which)].SetFace(face, size);
  Notify(EReportUpdate::TableStyleChanged);
}

void CReportTableData::SetStyle(ETableFont which, const SReportFontSpec& font) {
  fonts_[static_cast<int>(which)] = font;
  Notify(EReportUpdate::TableStyleChanged);
}

void CReportTableData::SetTableWidth(int width) {
  tableWidth_ = width;
  Notify(EReportUpdate::TableWidthChanged);
}

SSheetExtent CReportTableData::ExportToSheet(CReportSheet& sheet, int row, int column) const {
  constexpr int kTitleRows = 2;
  constexpr int kTrailingRows = 2;
  const auto visible = GetVisibleColumns();
  const int columns = static_cast<int>(visible.size());
  int next = row;
  if (GetSwitch(ETableSwitch::ShowTitle)) {
    sheet.SetText(next, column, title_);
    next += kTitleRows;
  }
  if (GetSwitch(ETableSwitch::ShowHeadings)) {
    for (int i = 0; i < columns; ++i) sheet.SetText(next, column + i, OnOneLine(visible[i]->title));
    ++next;
  }
  int used = columns;
  if (IsValueList(*this, visible)) {
    ExportColumn(*visible[0], sheet, next, column, GetFigureWriter());
    used = 1 + ExportValues(*visible[1], sheet, next, column + 1, GetFigureWriter());
  } else {
    for (int i = 0; i < columns; ++i) ExportColumn(*visible[i], sheet, next, column + i, GetFigureWriter());
  }
  return {next - row + GetRowCount() + kTrailingRows, used};
}

void CReportTableData::Write(ByteWriter& out) const {
  WriteBase(out);
  kVersion.Write(out);
  out.U32(layoutWord_);
  out.U8(switches_);
  for (const SReportFontSpec& font : fonts_) font.Write(out);
  out.U8(titleSet_);
  title_.Write(out);
  out.I32(tableWidth_);
  out.U32(GetColumnCount());
  for (const auto& column : columns_) column->Write(out);
}

bool CReportTableData::Read(ByteReader& in) {
  ReadBase(in);
  const int version = CReportVersionCtrl::Read(in);
  layoutWord_ = in.U32();
  switches_ = in.U8();
  for (SReportFontSpec& font : fonts_) font.Read(in);
  titleSet_ = false;
  if (version >= kFirstVersionWithTitle) {
    titleSet_ = in.Flag8();
    title_.Read(in);
  }
  if (version < kFirstVersionWithEmptyTitle && title_.IsEmpty()) SetTitle(GetKey());
  tableWidth_ = in.I32();

  RemoveColumns();
  const size_t count = in.Count32(kSmallestStoredColumn);
  while (in.Good() && columns_.size() < count) {
    STableColumnInfo& column = *columns_.emplace_back(std::make_unique<STableColumnInfo>(GetColumnCount()));
    column.Read(in);
    RecordUpdate(EReportUpdate::ColumnsAdded, column);
  }
  Notify(EReportUpdate::ColumnsAdded);
  return in.Good();
}
