#include "script_tests/run/scr_wait_prompt.h"

#include <algorithm>
#include <cwchar>

#include "script_tests/record_item_ref.h"
#include "script_tests/run/scr_anl_mon.h"
#include "script_tests/step_library.h"
#include "shell/main_frame.h"
#include "texts/script_tests.h"
#include "ui_framework/forms.h"
#include "units/base_units.h"

namespace {

using namespace form;
using namespace scr_prompt;

const Template kDataForm{
    kDataTemplate, L"%1%", [] {
      return Column{Text{PromptMessage}.Chars(64),
                    Rows{{Label{PromptValueName, L"Value:"}, Edit{PromptValue}, Unit{PromptValueUnit}}}, OkCancel{}};
    }};

}  // namespace

QWidget* scr_prompt::MainWindow() { return GetMainFrame(); }

// The wait prompt.

CScrWaitPrompt::CScrWaitPrompt(QWidget* parent, const CStr& caption, const CStr& message, CScrAnlMonCtrl* panel)
    : CMessageFormDlg(parent, kWaitTemplate, false, caption), message_(message), panel_(panel) {
  AddField<CKQStaticField>(PromptMessage, message_);
}

CScrWaitPrompt::~CScrWaitPrompt() {
  if (panel_) panel_->ForgetWaitPrompt(this);
}

bool CScrWaitPrompt::CanAccept() {
  if (panel_) panel_->ContinueScript();
  return true;
}

bool CScrWaitPrompt::CanCancel() {
  if (panel_) panel_->AbortScript();
  return true;
}

// The data prompts.

CScrWaitPromptData::CScrWaitPromptData(QWidget* parent, int templateId, const CStr& caption)
    : CMessageFormDlg(parent, templateId, false, caption) {}

CScrWaitPromptData::~CScrWaitPromptData() {
  if (panel_) panel_->ForgetDataPrompt(this);
}

void CScrWaitPromptData::SetOwner(CScrAnlMonCtrl* panel) {
  if (!panel_) panel_ = panel;
}

bool CScrWaitPromptData::CanAccept() {
  if (panel_) panel_->SendPromptValue(static_cast<float>(GetValue()));
  return true;
}

bool CScrWaitPromptData::CanCancel() {
  if (panel_) panel_->AbortScript();
  return true;
}

CScrWaitPromptDataDefault::CScrWaitPromptDataDefault(QWidget* parent, int kind, std::uint16_t item, const CStr& caption,
                                                     const CStr& message)
    : CScrWaitPromptData(parent, kDataTemplate, caption) {
  const CScrRecordItemRef ref(item);
  int width = 8;
  int decimals = 2;
  CStr name = text::ScriptPromptValue;
  CStr unit;
  if (ref.IsValid(kind)) {
    const SScrRecordItem& entry = ref.GetItem(kind);
    width = entry.width;
    decimals = entry.decimals;
    name = ref.GetNameTextId(kind);
    if (entry.unitId != 0) unit = ref.GetUnitTextId(kind);
    if (entry.unitKind != 0) {
      shown_ = CUnitsType(entry.unitKind);
      unit = GetBaseUnits().GetUnitsLabel(*shown_);
    }
  }
  largest_ = std::wcstod(LargestText(width, decimals).GetString(), nullptr);
  auto* field = AddField<CKQNumericEditField<double>>(PromptValue, &value_, width, decimals);
  field->SetRange(0.0, largest_);
  SetCurrentField(field);
  AddField<CKQStaticField>(PromptValueName, name);
  AddField<CKQStaticField>(PromptValueUnit, unit);
  AddField<CKQStaticField>(PromptMessage, message);
}

double CScrWaitPromptDataDefault::GetValue() const {
  return shown_ ? GetBaseUnits().ToInternal(value_, *shown_) : value_;
}

CStr CScrWaitPromptDataDefault::LargestText(int width, int decimals) {
  constexpr int kMaxChars = 31;
  std::wstring text;
  if (decimals != 0)
    text = std::wstring(static_cast<std::size_t>(std::max(width - decimals, 0)), L'9') + L'.' +
           std::wstring(static_cast<std::size_t>(decimals), L'9');
  else
    text = std::wstring(static_cast<std::size_t>(std::max(width, 0)), L'9');
  if (text.size() > kMaxChars) text.resize(kMaxChars);
  return CStr(text);
}
