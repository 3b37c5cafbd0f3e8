#include "samples/ui/sample_forms.h"
#include "samples/user_parameter.h"
#include "ui_framework/forms.h"

using namespace sample_control;

namespace {

constexpr int kMaxNameLength = 16;

CKQField* AddValueField(CSubEditor& editor, int index, CUserParameter& parameter) {
  return editor.AddField<CKQNumericEditField>(ParameterValue + index, &parameter.value, 9, 3)->SetRange(-1000, 1000);
}

}  // namespace

CSubEditor* CUserParameterList::AttachToForm(CKQBaseView* view) {
  if (!view->HasControl(ParameterName)) return nullptr;
  return view->HasControl(ParameterOmit) ? DefaultEditor(view) : StandardEditor(view);
}

CSubEditor* CUserParameterList::DefaultEditor(CKQBaseView* view) {
  auto* editor = new CSubEditor(view);
  for (int i = 0; i < GetCount(); ++i) {
    CUserParameter& parameter = GetAt(i);
    auto* omit = editor->AddField<CKQCheckField>(ParameterOmit + i, &parameter.omit);
    omit->EnableWhenUnchecked(editor->AddField<CKQTextEditField>(ParameterName + i, &parameter.name, kMaxNameLength));
    omit->EnableWhenUnchecked(AddValueField(*editor, i, parameter));
  }
  return editor;
}

CSubEditor* CUserParameterList::StandardEditor(CKQBaseView* view) {
  ReadSettings();
  auto* editor = new CSubEditor(view);
  for (int i = 0; i < GetCount(); ++i) {
    editor->AddField<CKQStaticField>(ParameterName + i);
    AddValueField(*editor, i, GetAt(i));
  }
  view->InitView();
  ShowParameters(view);
  return editor;
}

void CUserParameterList::ShowParameters(CKQBaseView* view) const {
  bool anyShown = false;
  for (int i = 0; i < GetCount(); ++i) {
    if (!view->HasControl(ParameterName + i)) continue;
    const CUserParameter& parameter = GetAt(i);
    view->SetFieldText(ParameterName + i, parameter.name);
    view->ShowField(ParameterName + i, !parameter.omit);
    view->ShowField(ParameterValue + i, !parameter.omit);
    anyShown = anyShown || !parameter.omit;
  }
  view->ShowField(ParameterGroup, anyShown);
}
