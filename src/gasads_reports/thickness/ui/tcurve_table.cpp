#include "gasads_reports/thickness/ui/tcurve_table.h"

#include "foundation/file_spec.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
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

}  // namespace

CStr AskForThicknessFile(QWidget* parent, bool saving, TextId title) {
  CFileSelectorOptions options = OpenOrSaveKind(saving);
  options.title = title != TextId::None ? title : saving ? text::SaveThicknessFileTitle : text::OpenThicknessFileTitle;
  if (saving) options.overwritePrompt = true;
  CFileSelector selector(options, CFileSpec(L"*.THK"), ReferenceFolder(), 0, {}, parent);
  selector.AddFileTypeFilter(EFileType::ThicknessCurve);
  return selector.Run() ? selector.GetSelectedPath() : CStr();
}

CTCurveTable::CTCurveTable(CTCurveFileEditor* editor, int gridId)
    : CRisingPointTable(editor, gridId, kSmallest, Largest()), editor_(editor) {}

void CTCurveTable::SetupGrid() {
  SetMinRows(1);
  AddNumericColumn(CStr(text::RelativePressureColumn), CStr(text::RelativePressureColumnHint),
                   DPressureRel::Formatter());
  AddNumericColumn(CStr(text::ThicknessColumn), CStr(text::ThicknessColumnHint), DThickness::Formatter());
  LoadGrid();
}

PointTable& CTCurveTable::GetPoints() const { return editor_->GetEquation()->GetPoints(); }

void CTCurveTable::PointsChanged() {
  editor_->GetEquation()->PointsChanged();
  NotifyModified();
}

void CTCurveTable::CellAccepted() { editor_->SetModified(true); }

void CTCurveTable::NotifyModified() {
  editor_->SetModified(true);
  editor_->NotifyOwner();
  RedrawCell(-1, -1);
}

std::string CTCurveTable::MakeThicknessText() const {
  // The numbers as the grid shows them, but with ".", which the file needs whatever the user's decimal point.
  // Its cells have been read as numbers already, so their thousands are grouped as the reading allows.
  const auto cell = [this](int row, int column) {
    return CStr(PortableNumberText(GetCellText(row, column).Str()).value_or(L""));
  };
  CStr text;
  for (int row = 0; row < GetDataRowCount(); ++row) {
    text += cell(row, Pressure) + L"\t" + cell(row, Thickness) + L"\r\n";
  }
  return text.GetAnsi();
}

bool CTCurveTable::ReadThicknessFile() {
  const CStr path = AskForThicknessFile(editor_->GetWnd(), false);
  if (path.IsEmpty()) return false;
  ReadThicknessFile(path);
  return true;
}

void CTCurveTable::ReadThicknessFile(const CStr& path) {
  const std::optional<Bytes> bytes = ReadWholeFile(path);
  if (!bytes) {
    CMsgBox::Error(LoadFormat(text::ThicknessFileCannotOpen) % path, editor_->GetWnd());
    return;
  }
  const UserDefinedEquation::ETaken taken =
      editor_->GetEquation()->TakeThicknessText(ToWindows1252(DecodeText(*bytes)));
  if (taken == UserDefinedEquation::ETaken::Refused || taken == UserDefinedEquation::ETaken::TooFew) {
    const TextId message =
        taken == UserDefinedEquation::ETaken::Refused ? text::CurveFileNotRising : text::CurveFileTooFewPoints;
    CMsgBox::Error(LoadFormat(message) % path, editor_->GetWnd());
    return;
  }
  editor_->SetTitle(path);
  if (taken == UserDefinedEquation::ETaken::Cut) {
    CMsgBox::Error(LoadFormat(text::ThicknessFileUnreadable) % path, editor_->GetWnd());
  }
  LoadGrid();
  editor_->SetCurveTitle(CFileSpec(path).GetCompactPath(kCompactTitle));
  NotifyModified();
}

bool CTCurveTable::SaveThicknessFile() {
  GetView()->CommitCurrentField();
  const CStr path = AskForThicknessFile(editor_->GetWnd(), true);
  if (path.IsEmpty()) return false;
  const std::string text = MakeThicknessText();
  if (!WriteFileAtomically(path, ByteSpan(reinterpret_cast<const uint8_t*>(text.data()), text.size()))) {
    CMsgBox::Error(LoadFormat(text::SaveFailed) % path % DescribeWriteFailure(LastFileError()), editor_->GetWnd());
  }
  return true;
}
