#include "gasads_reports/thickness/ui/tcurve_file_editor.h"

#include "gasads_reports/thickness/ui/tcurve_table.h"
#include "gasads_reports/thickness/user_defined_equation.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using Editor_ = CTCurveFileEditor;

constexpr int kLongestTitle = 200;

const Template kTableForm{
    Editor_::kTemplateId, L"User-Defined Thickness Curve", [] {
      return Column{
          Row{Grid{Editor_::Points}.Chars(44).Lines(12), Column{CKQGridSubEditor::ButtonColumn(), Spring{}}},
          Rows{{Label{Editor_::TitleLabel, L"&Title:"}, TextEdit{Editor_::Title}.Chars(40)}},
          Row{Button{Editor_::ReadFile, L"&Read File..."}, Button{Editor_::SaveFile, L"&Save File..."}, Spring{}},
      };
    }};

}  // namespace

CTCurveFileEditor::CTCurveFileEditor(CEditorHost* host, UserDefinedEquation* curve, CFileManager* manager,
                                     const CFileSpec& file, CKQBaseView* owner)
    : CKQIEditor(kTableForm, host, curve, manager, file),
      curve_(curve),
      owner_(owner),
      table_(new CTCurveTable(this, Points)) {
  table_->AttachButtons();
  auto* read = AddField<CKQButtonField>(ReadFile, [this] { table_->ReadThicknessFile(); });
  auto* save = AddField<CKQButtonField>(SaveFile, [this] { table_->SaveThicknessFile(); });
  auto* title = AddField<CKQTextEditField>(Title, &curve_->Title(), kLongestTitle,
                                           input::kPrintable | input::kAllowEmpty, TitleLabel);
  title->On(EEventKind::ValueCommitted, [this] { NotifyOwner(); });
  for (CKQField* field : table_->GetGridFields()) RegisterAccessControlEx(field, false, false);
  RegisterAccessControlEx(read, false, false);
  RegisterAccessControlEx(save, false, true);
  RegisterAccessControlEx(title, false, false);
  InitView();
  ApplyCurrentLockState();
}

void CTCurveFileEditor::SetCurveTitle(const CStr& title) {
  curve_->SetTitle(title);
  if (CKQField* field = FindField(Title)) field->UpdateControl();
}

bool CTCurveFileEditor::CommitView() {
  const bool committed = CKQIEditor::CommitView();
  NotifyOwner();
  return committed;
}

void CTCurveFileEditor::RevertData() {
  CKQIEditor::RevertData();
  curve_->PointsChanged();
  NotifyOwner();
}

void CTCurveFileEditor::NotifyOwner() {
  if (owner_ && owner_ != this) owner_->OnDataChanged();
}
