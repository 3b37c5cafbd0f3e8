#include "app/audit_mode.h"

#include <QAction>
#include <QMdiArea>

#include "eventlog_security/security/administration.h"
#include "eventlog_security/security/password_file.h"
#include "eventlog_security/security/usr_logon.h"
#include "foundation/msg_box.h"
#include "foundation/storage/storage_hooks.h"
#include "platform/file_system.h"
#include "report_model/report_hooks.h"
#include "samples/repository/ui/cache_rebuild_editor.h"
#include "samples/repository/ui/level_name_editor.h"
#include "samples/repository/ui/repository_add_editor.h"
#include "shell/commands.h"
#include "shell/main_frame.h"
#include "texts/security.h"
#include "ui_framework/menus/menu.h"
#include "ui_framework/views/kqi_editor.h"

namespace {

namespace audit_command {
constexpr CommandId RebuildFileList = 1255;
constexpr CommandId LogOn = 1260;
constexpr CommandId LogOff = 1261;
/// Takes the id over from `command::DumpState`.
constexpr CommandId AddSubcategory = 1262;
constexpr CommandId LevelNames = 1263;
constexpr CommandId AllNames = 1264;
}  // namespace audit_command

menu::Entry UserMenu() {
  using namespace menu;
  return Popup(L"U&ser", {
                             Item(audit_command::LogOn, L"Log &On..."),
                             Item(audit_command::LogOff, L"Log O&ff"),
                             Separator(),
                             Item(audit_command::AddSubcategory, L"&Add Repository Folder..."),
                             Item(audit_command::LevelNames, L"&Name Repository Levels..."),
                             Item(audit_command::AllNames, L"Name Levels and User &Parameters..."),
                             Item(audit_command::RebuildFileList, L"&Rebuild File List..."),
                         });
}

bool IsPermitted(CommandId id) {
  using namespace command;
  // Rebuilding has a logon of its own.
  constexpr CommandId kOpenToAll[] = {audit_command::LogOn,
                                      audit_command::RebuildFileList,
                                      Exit,
                                      ShowMessages,
                                      CascadeWindows,
                                      TileWindows,
                                      Help,
                                      ManualPages,
                                      About};
  return CSystemLog::IsUserLoggedOn() || std::ranges::count(kOpenToAll, id) > 0 ||
         (id >= FirstWindow && id <= MoreWindows);
}

void OpenAuditTrail(const CStr& path) {
  if (CSystemLog::Open(path)) return CSystemLog::Record(text::AuditProgramStarted);
  const CStr reason = GetErrorText(LastFileError());
  CMsgBox::Notice(LoadFormat(text::AuditWriteFailed) % path % reason);
}

void RecordMessage(const CStr& message) {
  if (!message.IsEmpty()) CSystemLog::Record(message);
}

}  // namespace

AuditMode::AuditMode(CMainFrameBase& frame) : frame_(frame) {
  GetStorageHooks().secureFile = [](const CFileSpec& file) {
    return CPasswordFile::SetFileSecurityForPath(file) ? 0 : LastFileError();
  };
  GetStorageHooks().writeAuditLine = RecordMessage;
  GetEditorLockHooks().getUserKind = [] { return static_cast<int>(CSystemLog::GetLogonUserKind()); };
  GetReportHooks().mayWriteReportFiles = MayWriteReportFiles;

  CSystemLog::Reset();
  const std::optional<CStr> trail = CUsrLogon::NextLogFileName();
  trail ? OpenAuditTrail(*trail) : frame_.RequestClose(text::NoAuditLogFile);
  CSystemLog::SetAppLocked(!trail || CUsrLogon::IsAppLocked());
  ShowUser();
}

AuditMode::~AuditMode() {
  frame_.MainMenu().UnsubscribeAll(this);
  frame_.MainMenu().SetGate({});
  GetStorageHooks().secureFile = nullptr;
  GetStorageHooks().writeAuditLine = nullptr;
  GetEditorLockHooks().getUserKind = nullptr;
  GetReportHooks().mayWriteReportFiles = nullptr;
  CSystemLog::Reset();
}

void AuditMode::BindCommands() {
  zMenu& menu = frame_.MainMenu();
  delete menu.FindItem(command::DumpState);
  menu.InsertMenu(menu.GetMenuItemCount() - 2, UserMenu());  // Before Window and Help.
  menu.SetGate(IsPermitted);
  menu.OnOpening(this, &AuditMode::UpdateLogonMenu);
  menu.OnCommand(audit_command::LogOn, this, &AuditMode::LogOn);
  menu.OnCommand(audit_command::LogOff, this, &AuditMode::LogOff);
  menu.OnCommand(audit_command::RebuildFileList, this, &AuditMode::RebuildFileList);
  menu.OnCommand(audit_command::AddSubcategory, this, [this] { CRepositoryAddEditor(&frame_).RunModal(); });
  menu.OnCommand(audit_command::LevelNames, this,
                 [this] { CLevelNameEditor(&frame_, CLevelNameEditor::ShortForm).RunModal(); });
  menu.OnCommand(audit_command::AllNames, this,
                 [this] { CLevelNameEditor(&frame_, CLevelNameEditor::FullForm).RunModal(); });
}

void AuditMode::UpdateLogonMenu() {
  frame_.MainMenu().EnableMenuItem(audit_command::LogOn, !CSystemLog::IsUserLoggedOn());
  frame_.MainMenu().ShowMenuItem(audit_command::AddSubcategory, true);  // Outside service mode, its id is hidden.
}

void AuditMode::ShowUser() {
  CStr title = GetApplicationTitle();
  if (CSystemLog::IsUserLoggedOn())
    title += LoadFormat(text::TitleLoggedOn) % CSystemLog::GetLogonUserName();
  else if (CSystemLog::GetAppLocked())
    title += text::TitleLocked;
  frame_.setWindowTitle(title.ToQString());
  // Windows that come back by themselves, such as a unit's schematic, can only be watched until somebody logs on.
  frame_.WorkArea()->setEnabled(CSystemLog::IsUserLoggedOn());
}

void AuditMode::LogOn() {
  const SLogonResult result = CUsrLogon::Logon({}, &frame_);
  if (result.success) {
    CSystemLog::SetLogonUser(result.userName.IsEmpty() ? result.userId : result.userName, result.userId, result.kind);
    CSystemLog::SetAppLocked(false);
    frame_.PostMessage(frame_message::UserChanged);
  } else {
    CSystemLog::SetAppLocked(CUsrLogon::IsAppLocked());
  }
  RecordMessage(result.message);
  ShowUser();
  if (result.kind == EUserKind::NoRights) CMsgBox::Error(text::UserHasNoRights, &frame_);
}

void AuditMode::LogOff() {
  // A document that stayed open could be changed in nobody's name.
  if (!frame_.CloseAllDocWindows()) return;
  CSystemLog::Record(text::AuditLoggedOff);
  CSystemLog::ClearLogonUser();
  frame_.PostMessage(frame_message::UserChanged);
  ShowUser();
}

void AuditMode::RebuildFileList() {
  const SLogonResult result = CUsrLogon::Logon({.mode = ELogonMode::Administrator}, &frame_);
  if (result.success)
    CCacheRebuildEditor(&frame_, result.userName, result.message.IsEmpty() ? CStr() : result.message + L' ').RunModal();
  else if (!result.message.IsEmpty())
    CSystemLog::Record(result.message + CStr(text::AuditAdministratorRefused));
}
