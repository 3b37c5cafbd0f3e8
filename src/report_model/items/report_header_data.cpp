#include "report_model/items/report_header_data.h"

#include <string>

#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "report_model/items/quantity_text.h"
#include "report_model/items/report_version_ctrl.h"
#include "texts/report_model.h"

namespace {

enum Version { Oldest = 16, WithNotes = 17, WithComment = 18, WithPrepTable = 19 };
constexpr CReportVersionCtrl kVersion{7435, WithPrepTable};

enum HeaderDataSet : std::uint32_t {
  HeadingLine = 0xFF0001,
  HeadingInfo,
  HeadingNumber,
  HeadingSpare,
  InfoLabels,
  InfoValues,
  LeftLabels,
  LeftValues,
  RightLabels,
  RightValues,
  Notes,
  FirstPrepColumn,
};

constexpr int kTop = 25;
constexpr int kPageCenter = (kReportLeft + kReportRight) / 2;
constexpr SReportRect kSubItemRect{kReportLeft, kTop, kReportRight, 50};
constexpr int kTitleFontSize = 14;
constexpr int kTableFontSize = 13;
constexpr int kMaxSampleInfoRows = 10;
constexpr int kMaxNotes = 7;
constexpr int kMaxPrepColumns = kReportWidth;

using enum EReportAlignment;

/// Inches as page units; a size from a damaged file is held to the page.
int ToPageUnits(double inches) {
  constexpr double kUnitsPerInch = 100;
  constexpr double kLargest = 1100;
  return inches > 0 ? static_cast<int>(std::min(kUnitsPerInch * inches, kLargest)) : 0;
}

}  // namespace

CReportHeaderData::CReportHeaderData() : CReportDataItemBase(EReportItemKind::Header) {
  SetRect({kReportLeft, kTop, kReportRight, kTop});
  for (CReportDataItemBase* item : std::initializer_list<CReportDataItemBase*>{
           &logo_, &title_, &heading_, &info_, &sampleInfo_, &notes_, &comment_, &prep_}) {
    item->SetFlag(EReportItemFlag::Frame, false);
    item->SetFlag(EReportItemFlag::FitToContent, true);
    item->SetRect(kSubItemRect);
  }
  SetLogoSize(0.25, 2);

  SReportFontSpec font = title_.GetFont();
  font.SetFace(font.face, kTitleFontSize);
  font.bold = true;
  title_.SetStyle(font);
  title_.SetText(L"Tarvex");
  title_.SetAlignment(Center);

  SetUpTables();
}

void CReportHeaderData::SetUpTables() {
  for (CReportTableData* table : {&heading_, &info_, &sampleInfo_, &notes_, &prep_}) {
    table->SetPlainLayout(false);
    table->SetSwitch(ETableSwitch::ShowTitle, false);
    table->SetFont(ETableFont::Cells, L"Arial", kTableFontSize);
  }
  AddTableColumn(heading_, L"", HeadingLine, 250, Left);
  AddTableColumn(heading_, L"", HeadingInfo, 250, Left);
  AddTableColumn(heading_, L"", HeadingNumber, 100, Right);
  AddTableColumn(heading_, L"", HeadingSpare, 100, Right);
  for (const auto& dataSet : dataSets_) dataSet->AddString(L"");
  AddTableColumn(info_, L"Table2Col1", InfoLabels, 175, Right);
  AddTableColumn(info_, L"Table2Col2", InfoValues, 525, Left);
  AddTableColumn(sampleInfo_, L"Table3Col1", LeftLabels, 135, Right);
  AddTableColumn(sampleInfo_, L"Table3Col2", LeftValues, 200, Left);
  AddTableColumn(sampleInfo_, L"Table3Col3", RightLabels, 135, Right);
  AddTableColumn(sampleInfo_, L"Table3Col4", RightValues, 200, Left);
  AddTableColumn(notes_, L"Table4Col1", Notes, kReportWidth, Left);
}

CDataSetColumn& CReportHeaderData::DataSet(std::uint32_t number) { return *dataSets_.FindOrAdd(number); }

void CReportHeaderData::AddTableColumn(CReportTableData& table, const CStr& title, std::uint32_t dataSet, int width,
                                       EReportAlignment alignment) {
  STableColumnInfo* column = table.AppendColumn(title, &DataSet(dataSet));
  column->displayWidth = width;
  column->alignment = alignment;
}

void CReportHeaderData::SetTitle(const CStr& title) { title_.SetText(title); }

void CReportHeaderData::SetLogoSize(double height, double width) {
  const int halfWidth = ToPageUnits(width / 2);
  logo_.SetRect({kPageCenter - halfWidth, kTop, kPageCenter + halfWidth, kTop + ToPageUnits(height)});
}

bool CReportHeaderData::SetLogoFile(const CStr& path) { return logo_.SetFile(path); }

void CReportHeaderData::AddHeadingLine(const CStr& text) {
  DataSet(HeadingLine).SetStringAt(0, text);
  DataSet(HeadingLine).AddString(L"");
}

void CReportHeaderData::SetHeadingInfo(const CStr& instrument, const CStr& serialNumber, int unit, int port,
                                       int subPort, bool asSerialNumber) {
  CStr line;
  if (!serialNumber.IsEmpty())
    line = asSerialNumber ? CStr(LoadFormat(text::HeaderSerialNumber) % serialNumber) : serialNumber;
  if (unit > 0) line.AppendWithSeparator(LoadFormat(text::HeaderUnit) % unit, L"  ");
  if (port > 0) line.AppendWithSeparator(LoadFormat(text::HeaderPort) % port, L"  ");
  if (subPort > 0) line += MakeFormat(L"/%d") % subPort;

  CDataSetColumn& cells = DataSet(HeadingInfo);
  cells.SetStringAt(0, instrument.IsEmpty() ? line : instrument);
  if (!instrument.IsEmpty()) cells.AddString(line);
}

void CReportHeaderData::SetHeadingNumber(int number) {
  DataSet(HeadingNumber).SetStringAt(0, LoadFormat(text::HeaderPage) % number);
}

void CReportHeaderData::AddInfoLine(const CStr& label, const CStr& value) {
  DataSet(InfoLabels).AddString(label);
  DataSet(InfoValues).AddString(value);
}

void CReportHeaderData::AddFileLine(const CStr& value, const CStr& label) {
  AddInfoLine(label.IsEmpty() ? CStr(L"File:") : label, value);
}

void CReportHeaderData::AddSampleInfoPair(const CStr& label, const CStr& value) {
  const int completeRows = DataSet(RightLabels).GetCount();
  if (completeRows >= kMaxSampleInfoRows) return;
  const bool startsRow = DataSet(LeftLabels).GetCount() == completeRows;
  DataSet(startsRow ? LeftLabels : RightLabels).AddString(label);
  DataSet(startsRow ? LeftValues : RightValues).AddString(value);
}

void CReportHeaderData::AddNote(const CStr& text) {
  if (DataSet(Notes).GetCount() < kMaxNotes) DataSet(Notes).AddString(text);
}

void CReportHeaderData::SetComment(const CStr& text) {
  if (!text.IsEmpty()) comment_.SetText(CStr(text::HeaderComments) + L" " + text);
}

void CReportHeaderData::SetPrepColumns(int count) {
  prepColumnCount_ = std::clamp(count, 0, kMaxPrepColumns);
  prep_.Clear();
  for (int i = 0; i < prepColumnCount_; ++i) {
    AddTableColumn(prep_, MakeFormat(L"TablePrepCol%d") % i, FirstPrepColumn + i, kReportWidth / count, Center);
  }
}

void CReportHeaderData::AddPrepCell(int column, const CStr& text) {
  if (column >= 0 && column < prepColumnCount_) DataSet(FirstPrepColumn + column).AddString(text);
}

std::array<const CReportDataItemBase*, 8> CReportHeaderData::GetSubItems() const {
  return {&logo_, &title_, &heading_, &info_, &sampleInfo_, &comment_, &notes_, &prep_};
}

std::array<CReportDataItemBase*, 7> CReportHeaderData::GetItemsThatFollowTheHeader() {
  return {&logo_, &title_, &heading_, &info_, &sampleInfo_, &notes_, &comment_};
}

void CReportHeaderData::MoveTo(int left, int top, bool notify) {
  const int dx = left - GetRect().left;
  const int dy = top - GetRect().top;
  CReportDataItemBase::MoveTo(left, top, notify);
  for (CReportDataItemBase* item : GetItemsThatFollowTheHeader()) {
    item->MoveTo(item->GetRect().left + dx, item->GetRect().top + dy);
  }
}

void CReportHeaderData::SetSize(int width, int height, bool notify) {
  CReportDataItemBase::SetSize(width, height, false);
  for (CReportDataItemBase* item : GetItemsThatFollowTheHeader()) item->SetSize(width, item->GetRect().Height());
  if (notify) Notify(EReportUpdate::Resized);
}

SSheetExtent CReportHeaderData::ExportToSheet(CReportSheet& sheet, int row, int column) const {
  SSheetExtent extent;
  for (const CReportDataItemBase* item : GetSubItems()) {
    const int next = row + extent.rows;
    extent.AddBelow(item == &sampleInfo_ ? ExportSampleInfo(sheet, next, column)
                                         : item->ExportToSheet(sheet, next, column));
  }
  return extent;
}

SSheetExtent CReportHeaderData::ExportSampleInfo(CReportSheet& sheet, int row, int column) const {
  // Each value that is a quantity, such as the mass or a temperature, becomes a number with its unit in the next
  // cell, so that a pair takes three columns.
  constexpr int kPairColumns = 3;
  constexpr int kTrailingRows = 2;
  const auto visible = sampleInfo_.GetVisibleColumns();
  const int pairs = static_cast<int>(visible.size()) / 2;
  for (int i = 0; i < sampleInfo_.GetRowCount(); ++i) {
    for (int pair = 0; pair < pairs; ++pair) {
      const int at = column + pair * kPairColumns;
      sheet.SetText(row + i, at, visible[2 * pair]->GetCellText(i));
      SetQuantityCells(sheet, row + i, at + 1, visible[2 * pair + 1]->GetCellText(i), 1, GetFigureWriter());
    }
  }
  return {sampleInfo_.GetRowCount() + kTrailingRows, pairs * kPairColumns};
}

void CReportHeaderData::Write(ByteWriter& out) const {
  WriteBase(out);
  kVersion.Write(out);
  out.U16(showTitle_);
  out.U16(showLogo_);
  out.U16(static_cast<std::uint16_t>(prepColumnCount_));
  out.U32(dataSets_.GetCount());
  for (const auto& dataSet : dataSets_) dataSet->Write(out);
  for (const CReportDataItemBase* item : std::initializer_list<const CReportDataItemBase*>{
           &logo_, &title_, &heading_, &info_, &sampleInfo_, &notes_, &comment_, &prep_}) {
    item->Write(out);
  }
}

void CReportHeaderData::ReadDataSets(ByteReader& in) {
  const std::uint32_t count = in.U32();
  for (std::uint32_t i = 0; i < count && in.Good(); ++i) {
    (std::cmp_less(i, dataSets_.GetCount()) ? dataSets_[i] : *dataSets_.Add(0)).Read(in);
  }
}

bool CReportHeaderData::Read(ByteReader& in) {
  ReadBase(in);
  const int version = CReportVersionCtrl::Read(in);
  // The length of an unknown body is unknown too, so nothing after it could be read.
  if (version < Oldest || version > WithPrepTable) return in.Fail();
  showTitle_ = in.U16() == 1;
  showLogo_ = in.U16() == 1;
  if (version >= WithPrepTable) {
    const int count = in.U16();
    if (count > kMaxPrepColumns) in.Fail();
    if (in.Good()) SetPrepColumns(count);
  }
  ReadDataSets(in);
  logo_.Read(in);
  title_.Read(in);
  for (CReportTableData* table : {&heading_, &info_, &sampleInfo_}) table->Read(in);
  if (version >= WithNotes) notes_.Read(in);
  if (version >= WithComment) comment_.Read(in);
  if (version >= WithPrepTable) prep_.Read(in);
  for (CReportTableData* table : {&heading_, &info_, &sampleInfo_, &notes_, &prep_}) table->BindDataSets(dataSets_);
  return in.Good();
}
