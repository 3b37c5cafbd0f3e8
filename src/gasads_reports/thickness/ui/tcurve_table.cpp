#include "gasads_reports/thickness/ui/tcurve_table.h"

#include "foundation/file_spec.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "gasads_reports/thickness/ui/tcurve_file_editor.h"
#include "gasads_reports/thickness/user_defined_equation.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "platform/user_locale.h"
#include "shell/file_subsystem.h"
#include "texts/thickness_curves.h"
#include "texts/windows.h"
#include "ui_framework/files/file_selector.h"
#include "units/value_types/result_values.h"

namespace {

enum Column { Pressure = 0, Thickness = 1 };

/// Below the first row and above the last.
const CKQPoint kSmallest{1e-9, 0.001};
CKQPoint Largest() { return {DPressureRel().GetMax(), DThickness().GetMax()}; }

constexpr int kCompactTitle = 54;

SFileListEntry* ReferenceFolder() {
  CFileSubsystem* files = GetFileSubsystem();
  return files ? &files->GetDirectory(EDirectoryKind::Reference) : nullptr;
}

/// The path that the user chose, or empty.
CStr AskForFile(QWidget* parent, bool saving) {
  CFileSelectorOptions options = *FindFileSelectorKind(saving ? ESelectorKind::Save : ESelectorKind::Open);
  options.title = saving ? text::SaveThicknessFileTitle : text::OpenThicknessFileTitle;
  if (saving) options.overwritePrompt = true;
  CFileSelector selector(options, CFileSpec(L"*.THK"), ReferenceFolder(), 0, {}, parent);
  selector.AddFileTypeFilter(EFileType::ThicknessCurve);
  return selector.Run() ? selector.GetSelectedPath() : CStr();
}

}  // namespace

CTCurveTable::CTCurveTable(CTCurveFileEditor* editor, int gridId) : CKQGridSubEditor(editor, gridId), editor_(editor) {}

void CTCurveTable::SetupGrid() {
  SetMinRows(1);
  AddNumericColumn(CStr(text::RelativePressureColumn), CStr(text::RelativePressureColumnHint),
                   DPressureRel::Formatter());
  AddNumericColumn(CStr(text::ThicknessColumn), CStr(text::ThicknessColumnHint), DThickness::Formatter());
  LoadGrid();
}

void CTCurveTable::LoadGrid() {
  DeleteAllRows();
  UserDefinedEquation& curve = *editor_->GetEquation();
  if (curve.GetPoints().IsEmpty()) curve.AddPoint(kSmallest);
  SetDataRowCount(curve.GetPoints().GetCount());
  for (int row = 0; row < curve.GetPoints().GetCount(); ++row) ShowRow(row);
  RedrawCell(-1, -1);
}

void CTCurveTable::ShowRow(int row) {
  const CKQPoint& point = editor_->GetEquation()->GetPoints()[row];
  SetNumericCell(row, Pressure, point.x);
  SetNumericCell(row, Thickness, point.y);
  NumberRow(row);
}

bool CTCurveTable::ValidateCell(int row, int column, const CStr& /*text*/, bool& /*showError*/) {
  // Every row must lie between both of its neighbours, so that the curve keeps all its points in order.
  const int last = GetDataRowCount() - 1;
  const double value = GetCellValue<double>(row, column);
  const double previous = row == 0 ? kSmallest[column] : GetCellValue<double>(row - 1, column);
  const double next = row == last ? Largest()[column] : GetCellValue<double>(row + 1, column);
  const bool aboveOk = row == 0 ? previous <= value : previous < value;
  const bool belowOk = row == last ? value <= next : value < next;
  const bool valid = aboveOk && belowOk;
  if (valid) editor_->SetModified(true);
  return valid;
}

void CTCurveTable::StoreCell(int row, int column, const CStr& /*text*/) {
  UserDefinedEquation& curve = *editor_->GetEquation();
  curve.GetPoints()[row][column] = GetCellValue<double>(row, column);
  curve.PointsChanged();
  NotifyModified();
}

bool CTCurveTable::InsertRow(int row) {
  PointTable& points = editor_->GetEquation()->GetPoints();
  const CKQPoint here = points[row];
  if (!(here.x > kSmallest.x && here.y > kSmallest.y)) return false;
  const CKQPoint above = row == 0 ? kSmallest : points[row - 1];
  const CKQPoint inserted = (above + here) / 2;
  if (!points.InsertAt(inserted, row) || !CKQGridSubEditor::InsertRow(row)) return false;
  ShowRow(row);
  editor_->GetEquation()->PointsChanged();
  NotifyModified();
  return true;
}

bool CTCurveTable::AppendRow() {
  PointTable& points = editor_->GetEquation()->GetPoints();
  const int count = points.GetCount();
  if (GetDataRowCount() == 0 || count == 0) return false;
  const CKQPoint last = points[count - 1];
  const CKQPoint appended = count == 1 ? last * 2 : last * 2 - points[count - 2];
  if (!points.Add(appended) || !CKQGridSubEditor::AppendRow()) return false;
  ShowRow(count);
  editor_->GetEquation()->PointsChanged();
  NotifyModified();
  return true;
}

bool CTCurveTable::DeleteRow(int row) {
  PointTable& points = editor_->GetEquation()->GetPoints();
  if (GetDataRowCount() <= GetMinRows() || !points.RemoveAt(row)) return false;
  CKQGridSubEditor::DeleteRow(row);
  editor_->GetEquation()->PointsChanged();
  NotifyModified();
  return true;
}

void CTCurveTable::ClearRows() {
  editor_->GetEquation()->GetPoints().RemoveAll();
  LoadGrid();
  editor_->GetEquation()->PointsChanged();
  NotifyModified();
}

void CTCurveTable::NotifyModified() {
  editor_->SetModified(true);
  editor_->NotifyOwner();
  RedrawCell(-1, -1);
}

std::string CTCurveTable::MakeThicknessText() const {
  // The numbers as the grid shows them, but with ".", which the file needs whatever the user's decimal point.
  const auto cell = [this](int row, int column) { return CStr(PortableNumberText(GetCellText(row, column).Trim())); };
  CStr text;
  for (int row = 0; row < GetDataRowCount(); ++row) {
    text += cell(row, Pressure) + L"\t" + cell(row, Thickness) + L"\r\n";
  }
  return text.GetAnsi();
}

bool CTCurveTable::ReadThicknessFile() {
  const CStr path = AskForFile(editor_->GetWnd(), false);
  if (path.IsEmpty()) return false;
  const std::optional<Bytes> bytes = ReadWholeFile(path);
  if (!bytes) {
    CMsgBox::Error(LoadFormat(text::ThicknessFileCannotOpen) % path, editor_->GetWnd());
    return true;
  }
  editor_->SetTitle(path);
  if (!editor_->GetEquation()->TakeThicknessText(ToWindows1252(DecodeText(*bytes)))) {
    CMsgBox::Error(LoadFormat(text::ThicknessFileUnreadable) % path, editor_->GetWnd());
  }
  LoadGrid();
  editor_->SetCurveTitle(CFileSpec(path).GetCompactPath(kCompactTitle));
  NotifyModified();
  return true;
}

bool CTCurveTable::SaveThicknessFile() {
  GetView()->CommitCurrentField();
  const CStr path = AskForFile(editor_->GetWnd(), true);
  if (path.IsEmpty()) return false;
  const std::string text = MakeThicknessText();
  if (!WriteFileAtomically(path, ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()))) {
    CMsgBox::Error(LoadFormat(text::SaveFailed) % path, editor_->GetWnd());
  }
  return true;
}
