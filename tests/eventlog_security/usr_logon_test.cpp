#include "eventlog_security/security/usr_logon.h"

#include <gmock/gmock.h>

#include "eventlog_security/ui/logon_controls.h"
#include "foundation/profile.h"
#include "platform/ini_file.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/stand_in_administration.h"
#include "texts/security.h"
#include "ui_framework/form/form.h"

using namespace logon_control;
using namespace test;
using testing::ElementsAre;

namespace {

class Logon : public testing::Test, public Driver {
 protected:
  void Try(const QString& user, const QString& password) {
    Type(UserId, user);
    Type(Password, password);
    Press(form::OkButton);
  }
  void TryNewPassword(const QString& password, const QString& repetition) {
    Type(NewPassword, password);
    Type(RepeatedPassword, repetition);
    Press(form::OkButton);
  }
  static std::vector<std::wstring> KeysLeft() {
    return IniFile(StandInAdministration::ExchangeFile().GetPath()).Keys(L"tarvex");
  }

  CapturedMessages messages;
  StandInAdministration helper;
};

TEST_F(Logon, StaysOpenUntilThePasswordIsRight) {
  OnDialog([&] {
    Try("dev", "guess");
    Try("dev", "secret");
  });
  const SLogonResult result = CUsrLogon::Logon({});
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.userName, L"Dev Patel");
  EXPECT_EQ(result.userId, L"dev");
  EXPECT_EQ(result.message, L"Logged on.");
  EXPECT_THAT(messages.Shown(), ElementsAre(L"Wrong password."));
  EXPECT_THAT(KeysLeft(), ElementsAre());
}

TEST_F(Logon, TakesTheKindFromTheRights) {
  const struct {
    int rights;
    ELogonMode mode;
    EUserKind kind;
    bool success;
  } cases[] = {{0x110, ELogonMode::Normal, EUserKind::Operator, true},
               {0x10, ELogonMode::Normal, EUserKind::Developer, true},
               {0, ELogonMode::Normal, EUserKind::NoRights, false},
               {0, ELogonMode::Administrator, EUserKind::NoRights, true}};
  for (const auto& [rights, mode, kind, success] : cases) {
    helper.accounts[L"admin"].rights = rights;
    OnDialog([&] { Try("admin", "secret"); });
    const SLogonResult result = CUsrLogon::Logon({mode});
    EXPECT_EQ(result.kind, kind);
    EXPECT_EQ(result.success, success);
  }
}

TEST_F(Logon, FailsWhenRefusedAtOnceOrLocked) {
  helper.initError = L"Not now.";
  EXPECT_EQ(CUsrLogon::Logon({}).message, L"Not now.");
  helper.initError = L"";
  helper.locked = true;
  OnDialog([&] { Try("ann", "secret"); });
  const SLogonResult result = CUsrLogon::Logon({});
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.message, L"Too many attempts.");
}

TEST_F(Logon, FixesTheUserIdWhenItIsGivenOrTheSystems) {
  OnDialog([&] {
    EXPECT_FALSE(IsEnabled(UserId));
    Type(Password, "secret");
    SetChecked(Choice, true);
    Press(form::OkButton);
  });
  const SLogonResult given = CUsrLogon::Logon({ELogonMode::GivenUser, L"ann"});
  EXPECT_EQ(given.userName, L"Ann Oakes");
  EXPECT_TRUE(given.logOffAfterStart);

  WriteProfileInt(HomeFile(L"Gatrell.ini"), L"Configuration", L"MustMatchOSUser", 1);
  OnDialog([&] {
    EXPECT_FALSE(IsEnabled(UserId));
    EXPECT_EQ(Text(UserId), "dev");
    Press(form::CancelButton);
  });
  EXPECT_FALSE(CUsrLogon::Logon({}).success);
}

TEST_F(Logon, ADuePasswordChangeCanBePutOffButAForcedOneCannot) {
  StandInAdministration::Account& ann = helper.accounts[L"ann"];
  ann.changeDue = true;
  messages.AnswerNext(EMessageAnswer::No);
  OnDialog([&] { Try("ann", "secret"); });
  EXPECT_TRUE(CUsrLogon::Logon({}).success);

  ann.mustChange = true;
  OnDialog([&] {
    OnDialog([&] { Press(form::CancelButton); });
    Try("ann", "secret");
    OnDialog([&] {
      TryNewPassword("new", "knew");
      TryNewPassword("new", "new");
    });
    Press(form::OkButton);
  });
  EXPECT_EQ(CUsrLogon::Logon({}).message, L"Password is old. Password changed.");
  EXPECT_EQ(ann.password, L"new");
  EXPECT_THAT(messages.Shown(), testing::Contains(L"Entries differ."));
}

TEST_F(Logon, SilenceLetsNobodyIn) {
  EXPECT_FALSE(CUsrLogon::IsAppLocked());
  ASSERT_TRUE(CUsrLogon::SetNewPassword(L"ann", L"a", L"a").success);  // Leaves its answer in the file.
  helper.silent = true;
  EXPECT_FALSE(CUsrLogon::CheckUserInfo(L"ann", L"a", false, false).success);
  EXPECT_THAT(KeysLeft(), ElementsAre());
  EXPECT_TRUE(CUsrLogon::IsAppLocked());
  EXPECT_FALSE(CUsrLogon::NextLogFileName());
  CUsrLogon::SetHelper(nullptr, {});
  EXPECT_FALSE(CUsrLogon::Logon({}).success);
  EXPECT_EQ(messages.Count(text::AdministrationSilent), 1);
}

TEST_F(Logon, NamesTheAuditTrail) {
  const auto name = [&](const CStr& answer) {
    helper.logNumber = answer;
    return CUsrLogon::NextLogFileName().value_or(L"none");
  };
  EXPECT_EQ(name(L"42"), HomeFile(L"audit/000042.log").GetPath());
  EXPECT_EQ(name(L"0"), HomeFile(L"audit/000001.log").GetPath());
  EXPECT_EQ(name(L"1000000"), L"none");
  EXPECT_EQ(name(L"-5"), L"none");
  HomeFile(L"Gatrell.ini").Delete();
  EXPECT_EQ(name(L"42"), L"none");
}

}  // namespace
