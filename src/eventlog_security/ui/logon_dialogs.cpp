#include "eventlog_security/security/administration.h"
#include "eventlog_security/security/usr_logon.h"
#include "eventlog_security/ui/logon_controls.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/wait_cursor.h"

namespace {

using namespace form;
using namespace logon_control;

constexpr int kLongestUserId = 21;
constexpr int kLongestPassword = 29;
constexpr int kOperatorRight = 0x100;
constexpr int kDeveloperRight = 0x10;

const Template kLogonForm{1131, L"Log On", [] {
                            return Column{
                                Rows{
                                    {Label{L"&User ID:"}, TextEdit{UserId}.Chars(kLongestPassword)},
                                    {Label{L"&Password:"}, TextEdit{Password}.Password()},
                                    {Gap{}, Check{Choice, L"&Change my password"}},
                                },
                                OkCancel{},
                            };
                          }};

const Template kNewPasswordForm{
    1132, L"Change Password", [] {
      return Column{
          Rows{
              {Label{L"&New password:"}, TextEdit{NewPassword}.Password().Chars(kLongestPassword)},
              {Label{L"&Repeat it:"}, TextEdit{RepeatedPassword}.Password()},
          },
          OkCancel{},
      };
    }};

/// Makes a request, which blocks the program until the helper has answered.
auto WhileBusy(auto request) {
  const WaitCursor busy;
  return request();
}

class CUsrLogonSetPasswordDialog final : public CMessageFormDlg {
 public:
  CUsrLogonSetPasswordDialog(QWidget* parent, CStr userId)
      : CMessageFormDlg(parent, kNewPasswordForm),
        userId_(std::move(userId)),
        password_(AddField<CKQTextEditField>(NewPassword, nullptr, kLongestPassword)),
        repetition_(AddField<CKQTextEditField>(RepeatedPassword, nullptr, kLongestPassword)) {}

  const CStr& GetReplyText() const { return reply_.text; }

 protected:
  bool CanAccept() override {
    reply_ =
        WhileBusy([&] { return CUsrLogon::SetNewPassword(userId_, password_->GetText(), repetition_->GetText()); });
    if (reply_.success) return true;
    CMsgBox::Error(reply_.text, this);
    password_->SetFocus();
    return false;
  }

 private:
  CStr userId_;
  CKQField* password_;
  CKQField* repetition_;
  CUsrLogon::SReply reply_;
};

/// Closes with OK when the user is accepted, and also when the application turns out to be locked.
class CUsrLogonDialog final : public CMessageFormDlg {
 public:
  CUsrLogonDialog(QWidget* parent, const SLogonRequest& request, const CStr& userId, bool userIdFixed)
      : CMessageFormDlg(parent, kLogonForm), mode_(request.mode), userId_(userId) {
    CKQField* id = AddField<CKQTextEditField>(UserId, &userId_, kLongestUserId);
    password_ = AddField<CKQTextEditField>(Password, nullptr, kLongestPassword);
    id->Enable(!userIdFixed);
    SetCurrentField(userIdFixed ? password_ : id);

    const bool givenUser = mode_ == ELogonMode::GivenUser;
    CKQField* choice = AddField<CKQCheckField>(Choice, givenUser ? &logOffAfterStart_ : &changePassword_);
    if (givenUser) {
      choice->SetText(L"&Log out after start");
      choice->Show(request.offerLogOff);
    }
    if (mode_ == ELogonMode::Administrator) SetTitle(L"Log On as Administrator");
  }

  const CUsrLogon::SUserInfo& GetUserInfo() const { return info_; }
  const CStr& GetUserId() const { return userId_; }
  bool LogsOffAfterStart() const { return logOffAfterStart_; }

 protected:
  bool CanAccept() override {
    info_ = WhileBusy([&] {
      return CUsrLogon::CheckUserInfo(userId_, password_->GetText(), mode_ == ELogonMode::Administrator,
                                      logOffAfterStart_);
    });
    if (!info_.success) CMsgBox::Error(info_.text, this);
    if (info_.success ? ChangePasswordIfWanted() : info_.appLocked) return true;
    password_->SetFocus();
    return false;
  }

 private:
  /// False when the change was begun and cancelled.
  bool ChangePasswordIfWanted() {
    if (mode_ == ELogonMode::GivenUser || !(changePassword_ || info_.passwordChangeDue)) return true;
    if (info_.passwordChangeDue) {
      if (info_.passwordMustChange)
        CMsgBox::Error(info_.text, this);
      else if (CMsgBox().AskYesNo(info_.text, this).IsNo())
        return true;
    }
    CUsrLogonSetPasswordDialog dialog(this, userId_);
    if (!dialog.RunModal()) return false;
    info_.text.AppendWithSeparator(dialog.GetReplyText(), L" ");
    return true;
  }

  ELogonMode mode_;
  CStr userId_;
  CKQField* password_;
  bool changePassword_ = false;
  bool logOffAfterStart_ = false;
  CUsrLogon::SUserInfo info_;
};

EUserKind KindOf(int rights) {
  if (rights & kOperatorRight) return EUserKind::Operator;
  return rights & kDeveloperRight ? EUserKind::Developer : EUserKind::NoRights;
}

}  // namespace

SLogonResult CUsrLogon::Logon(const SLogonRequest& request, QWidget* parent) {
  const bool givenUser = request.mode == ELogonMode::GivenUser;
  const bool mustMatch = ReadProfileInt(GetAdministrationSettingsFile(), L"Configuration", L"MustMatchOSUser") != 0;

  SLogonResult result;
  CStr systemUserId;
  if (const SReply reply = WhileBusy([&] { return InitLogon(systemUserId); }); !reply.success) {
    result.message = reply.text;
    CMsgBox::Error(reply.text, parent);
    return result;
  }

  const CStr userId = mustMatch ? systemUserId : givenUser ? request.userId : CStr();
  CUsrLogonDialog dialog(parent, request, userId, mustMatch || givenUser);
  if (!dialog.RunModal()) return result;

  const SUserInfo& info = dialog.GetUserInfo();
  result.userId = dialog.GetUserId();
  result.userName = info.userName;
  result.message = info.text;
  if (!info.success) return result;
  result.logOffAfterStart = dialog.LogsOffAfterStart();
  result.kind = KindOf(info.rights);
  result.success = result.kind != EUserKind::NoRights || request.mode == ELogonMode::Administrator;
  return result;
}
