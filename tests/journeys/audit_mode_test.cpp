#include <QMdiArea>

#include "eventlog_security/security/system_log.h"
#include "eventlog_security/ui/inst_log_view.h"
#include "eventlog_security/ui/logon_controls.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "platform/file_system.h"
#include "report_model/report_dest.h"
#include "samples/repository/repository_map.h"
#include "shell/commands.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/journey.h"
#include "support/own_accounts.h"
#include "support/stand_in_administration.h"
#include "texts/repository.h"
#include "texts/security.h"
#include "ui_framework/form/form.h"
#include "ui_framework/menus/menu.h"
#include "ui_framework/views/kqi_editor.h"

using namespace test;
using testing::Contains;

namespace {

class AuditJourney : public Journey {
 protected:
  AuditJourney() {
    Setting(L"RepositoryDirectoryInfo", L"Directory", HomeFile(L"repository/").GetPath());
    const CFileSpec root = CRepositoryMap::RootIn(HomeFile(L"repository/").GetPath());
    const CStr samples = root.GetDirectory() + CRepositoryMap::GetDefaultSubPath() + L'/';
    MakeFolders(samples);
    Setting(L"SampleDirectoryInfo", L"Directory", samples);
    const CapturedMessages noMapYet;
    CRepositoryMap(root).Generate();
    SetOption(EOption::LogonAndAudit);
  }

  void ExpectLogon(
      const QString& user, std::function<void()> beforeOk = [] {}) {
    OnDialog([=, this] {
      Type(logon_control::UserId, user);
      Type(logon_control::Password, "secret");
      beforeOk();
      Press(form::OkButton);
    });
  }
  /// Without the times.
  static std::vector<std::string> Trail() {
    std::vector<std::string> entries;
    for (const CStr& entry : StandInAdministration::ReadTrail(HomeFile(L"audit/000042.log")))
      entries.push_back(entry.From(entry.Find(L'|') + 1).ToUtf8());
    return entries;
  }

  OwnAccounts accounts;
  StandInAdministration helper;
};

TEST_F(AuditJourney, OnlyAUserWhoIsLoggedOnCanWorkAndIsRecorded) {
  Start();
  EXPECT_FALSE(IsMenuEnabled({"File", "Open"}));
  EXPECT_FALSE(MainFrame().WorkArea()->isEnabled());
  MainFrame().MainMenu().Execute(command::Units);  // Its dialog would fail the test.

  ExpectLogon("admin", [&] { OnMessage(text::UserHasNoRights); });
  Menu({"User", "Log On"});
  EXPECT_FALSE(IsMenuEnabled({"File", "Open"}));

  ExpectLogon("dev");
  Menu({"User", "Log On"});
  EXPECT_TRUE(MainFrame().windowTitle().endsWith(" - Dev Patel"));
  EXPECT_TRUE(IsMenuEnabled({"File", "Open"}));
  EXPECT_FALSE(IsMenuEnabled({"File", "Save"}));
  EXPECT_TRUE(MainFrame().WorkArea()->isEnabled());
  EXPECT_EQ(GetEditorLockHooks().getUserKind(), 1);
  for (const char* item : {"Add Repository Folder", "Name Repository Levels", "Name Levels and User Parameters"}) {
    OnDialog([&] { Press(form::CancelButton); });
    Menu({"User", item});
  }

  Menu({"Unit 1", "Show Instrument Log"});
  Type(log_view_control::Comment, "New tube");
  Press(log_view_control::AddComment);

  Menu({"User", "Log Off"});
  EXPECT_FALSE(IsVisible(log_view_control::Comment));
  EXPECT_FALSE(IsMenuEnabled({"Unit 1", "Show Instrument Log"}));
  EXPECT_FALSE(IsMenuEnabled({"File", "Open"}));
  EXPECT_EQ(GetEditorLockHooks().getUserKind(), 0);
  EXPECT_TRUE(Exit());
  EXPECT_THAT(Trail(), testing::IsSupersetOf({"|The program was started.", "Dev Patel|Logged on.",
                                              "Dev Patel|Message: New tube", "Dev Patel|The user logged off."}));
}

TEST_F(AuditJourney, AnAdministratorRebuildsAFileList) {
  Start();
  ExpectLogon("admin", [&] {
    OnDialog([&] {
      OnMessage(text::RepositoryConfirmRebuild, "Yes");
      Press(form::OkButton);
    });
  });
  Menu({"User", "Rebuild File List"});
  EXPECT_FALSE(CSystemLog::IsUserLoggedOn());
  EXPECT_THAT(Trail(), Contains(testing::HasSubstr("Ada Minh")));
  EXPECT_THAT(Trail(), Contains(testing::HasSubstr("New directory database created")));
}

TEST_F(AuditJourney, ShowsTheLockAndHoldsReportsToWhatTheSiteAllows) {
  helper.locked = true;
  Start();
  EXPECT_TRUE(MainFrame().windowTitle().endsWith(" - Locked"));
  const auto granted = [] { return CReportDest(EReportDestinationEnum::File, L"a.rep").GetDestination(); };
  EXPECT_EQ(granted(), EReportDestinationEnum::File);
  WriteProfileInt(HomeFile(L"Gatrell.ini"), L"Configuration", L"AllowReportFiles", 0);
  EXPECT_EQ(granted(), EReportDestinationEnum::Screen);
}

TEST_F(AuditJourney, DoesNotRunWithoutAnAuditTrail) {
  helper.silent = true;
  OnMessage(text::NoAuditLogFile);
  Start();
  EXPECT_TRUE(MainFrame().IsClosing());
}

}  // namespace
