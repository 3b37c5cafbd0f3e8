#include "python_reports/ui/udr_script_editor.h"

#include <QFontDatabase>

#include "ui_framework/forms.h"

namespace {

using namespace form;

const Template kScriptForm{2540, L"Edit Script", [] {
                             return Column{
                                 Rows{{Label{L"&Name:"}, TextEdit{CUDRScriptEditor::Name}.Chars(40)}},
                                 Label{L"&Script:"},
                                 Memo{CUDRScriptEditor::Script}.Chars(110).Lines(26),
                                 OkCancel{},
                             };
                           }};

}  // namespace

CUDRScriptEditor::CUDRScriptEditor(QWidget* parent, CStr* name, CStr* text)
    : CMessageFormDlg(parent, kScriptForm), name_(AddField<CKQTextEditField>(Name, name)) {
  AddField<CKQTextEditField>(Script, text, 0, input::kAnything);
  name_->On(EEventKind::TextChanged, [this] { OnNameChanged(); });
}

void CUDRScriptEditor::OnInitDialog() {
  CMessageFormDlg::OnInitDialog();
  SetFixedPitchFont(*GetControl(Script));
}

void CUDRScriptEditor::OnNameChanged() { EnableField(OkButton, !CStr(name_->GetText()).Trim().IsEmpty()); }

void SetFixedPitchFont(QWidget& window) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(window.font().pointSizeF());
  window.setFont(font);
}
