#pragma once

#include <optional>

#include "eventlog_security/security/system_log.h"
#include "foundation/file_spec.h"

class AdministrationHelper;
class QWidget;

enum class ELogonMode {
  Administrator = -1,  ///< For one administrative action.
  Normal = 0,
  GivenUser = 1,  ///< Has the named user confirm their password.
};

struct SLogonRequest {
  ELogonMode mode = ELogonMode::Normal;
  /// These two count for `GivenUser` only.
  CStr userId{};
  bool offerLogOff = true;
};

struct SLogonResult {
  bool success = false;
  /// `NoRights` for a user who is known but may not use this program.
  EUserKind kind = EUserKind::Operator;
  CStr userName;
  CStr userId;
  /// What the helper had to say, also after a failure; for the audit trail.
  CStr message;
  bool logOffAfterStart = false;
};

/// The program's side of the conversation with the administration utility. Each request blocks until it is answered or
/// its time is up, and fails when no helper is known.
class CUsrLogon {
 public:
  /// The answer to a request that can be refused.
  struct SReply {
    bool success = false;
    CStr text{};
  };
  struct SUserInfo : SReply {
    CStr userName{};
    int rights = 0;
    bool appLocked = false;
    bool passwordChangeDue = false;
    bool passwordMustChange = false;
  };

  CUsrLogon() = delete;

  /// `helper` is not owned, and may be null.
  static void SetHelper(AdministrationHelper* helper, const CFileSpec& exchangeFile);

  /// The whole logon, with its dialogs. It does not change who is logged on. A null parent means the main window.
  static SLogonResult Logon(const SLogonRequest& request, QWidget* parent = nullptr);
  /// True also when the helper does not answer.
  static bool IsAppLocked();
  /// The file for this run's audit trail.
  static std::optional<CStr> NextLogFileName();

  // The steps of a logon.

  /// `systemUserId` receives the id of the user who is logged on to the computer.
  static SReply InitLogon(CStr& systemUserId);
  static SUserInfo CheckUserInfo(const CStr& userId, const CStr& password, bool administrator, bool logOffAfterStart);
  /// The helper compares the two entries.
  static SReply SetNewPassword(const CStr& userId, const CStr& password, const CStr& repetition);
};
