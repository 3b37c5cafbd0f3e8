#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "foundation/storage/write_failure.h"
#include "platform/file_system.h"
#include "shell/passwords.h"
#include "texts/shell.h"
#include "ui_framework/fields/text_edit_field.h"
#include "ui_framework/views/form_dialog.h"

namespace {

using namespace form;

enum Control { AccessCode = 1014, Password = 1021 };
constexpr int kLongestPassword = 32;

Element PasswordPrompt(const wchar_t* explanation, const wchar_t* caption, Control control) {
  return Column{Text{explanation}.Chars(48), Rows{{Label{caption}, TextEdit{control}.Password()}}, OkCancel{}};
}

const Template kServiceAccessForm{
    1035, L"Service Mode", [] {
      return PasswordPrompt(L"Service mode is for trained service staff. It ends by itself after three days.",
                            L"&Access code:", AccessCode);
    }};
const Template kChoosePasswordForm{
    1076, L"Restricted Presentation", [] {
      return PasswordPrompt(
          L"In restricted presentation, samples show only their basic settings and the options are locked. Choose "
          L"the password that will be needed to leave it.",
          L"&New password:", Password);
    }};
const Template kAskPasswordForm{
    1077, L"Restricted Presentation",
    [] { return PasswordPrompt(L"Enter the password to leave restricted presentation.", L"&Password:", Password); }};

/// Asks for a secret until `accepts` takes it, and shows what `refusal` says each time that it does not.
class PasswordDialog final : public CMessageFormDlg {
 public:
  PasswordDialog(QWidget* parent, int templateId, Control control, bool (*accepts)(const CStr&), CStr (*refusal)())
      : CMessageFormDlg(parent, templateId),
        field_(AddField<CKQTextEditField>(control, nullptr, kLongestPassword)),
        accepts_(accepts),
        refusal_(refusal) {}

 protected:
  bool CanAccept() override {
    if (accepts_(field_->GetText())) return true;
    CMsgBox::Error(refusal_(), this);
    field_->SetText({});
    field_->SetFocus();
    return false;
  }

 private:
  CKQField* field_;
  bool (*accepts_)(const CStr&);
  CStr (*refusal_)();
};

CStr WrongPassword() { return CStr(text::WrongPassword); }

}  // namespace

bool AskServiceAccessCode(QWidget* parent, const CStr& caption) {
  if (IsAccessPromptWaived()) return true;
  PasswordDialog dialog(parent, kServiceAccessForm, AccessCode, CheckServiceAccessCode, WrongPassword);
  dialog.SetTitle(caption);
  return dialog.RunModal();
}

bool AskOptionsPassword(QWidget* parent) {
  return PasswordDialog(parent, kAskPasswordForm, Password, CheckOptionsPassword, WrongPassword).RunModal();
}

bool ChooseOptionsPassword(QWidget* parent) {
  return PasswordDialog(parent, kChoosePasswordForm, Password, StoreOptionsPassword,
                        [] {
                          return CStr(LoadFormat(text::SettingsNotSaved) % GetSettingsFile().GetPath() %
                                      DescribeWriteFailure(LastFileError()));
                        })
      .RunModal();
}
