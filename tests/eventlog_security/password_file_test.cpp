#include "eventlog_security/security/password_file.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "foundation/profile.h"
#include "support/captured_messages.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "support/own_accounts.h"

using namespace test;
using testing::ElementsAre;

namespace {

int ModeOf(const CFileSpec& file) {
  return static_cast<int>(std::filesystem::status(file.GetPath().ToUtf8()).permissions());
}

class PasswordFile : public testing::Test {
 protected:
  PasswordFile() { account.userName = L"ann"; }

  OwnAccounts accounts;
  CapturedMessages messages;
  CStr folder = HomeFile(L"").GetPath();
  CFileSpec file = HomeFile(L"ann.psw");
  CPasswordFile account;
};

TEST_F(PasswordFile, HasItsFieldsAtTheirOffsets) {
  account.userText = L"T";
  account.SetPassword(L"A", 0, 0);
  account.SetPassword(L"BC", 30, 7);
  ASSERT_TRUE(account.Write(folder));
  const Bytes bytes = ReadFile(file);
  ASSERT_EQ(bytes.size(), 804U);
  const std::pair<size_t, const char*> fields[] = {
      {0, "0300 0100 0200 9FFF 92FF 92FF 0000"},
      {48, "BEFF BDFF 0000"},
      {250, "ACFF 0000"},
      {452, "00 0001 0200 01 BFFF 0000"},
      {746, "E0DF 0000"},
      {788, "20A91B6600000000 A06E126600000000"},  // 14 April and 7 April 2024, 10:00.
  };
  for (const auto& [offset, digits] : fields) {
    const Bytes expected = Hex(digits);
    EXPECT_EQ(Bytes(&bytes[offset], &bytes[offset] + expected.size()), expected) << offset;
  }
  EXPECT_EQ(ModeOf(file), 0664);

  CPasswordFile read;
  EXPECT_FALSE(read.CheckLogon(file, L"ann", L"A"));
  EXPECT_TRUE(read.CheckLogon(file, L"ANN", L"bc"));
  EXPECT_EQ(read.userText, L"T");
  test::Clock().Jump(std::chrono::days(24));
  EXPECT_TRUE(read.IsExpiryWarningDue());
  EXPECT_FALSE(read.IsPasswordExpired());
  test::Clock().Jump(std::chrono::days(7));
  EXPECT_TRUE(read.IsPasswordExpired());
  read.SetExpiry(0, 5);
  EXPECT_FALSE(read.IsPasswordExpired() || read.IsExpiryWarningDue());
}

TEST_F(PasswordFile, RemembersNinePasswordsAndStoresFive) {
  for (int i = 1; i <= 11; ++i) account.SetPassword(L"p" + CStr::FromInt(i), 0, 0);
  EXPECT_FALSE(account.IsNewPasswordAllowed(L"P11", 0));
  EXPECT_TRUE(account.IsNewPasswordAllowed(L"p10", 0));
  EXPECT_FALSE(account.IsNewPasswordAllowed(L"p2", 20));
  EXPECT_TRUE(account.IsNewPasswordAllowed(L"p1", 20));
  ASSERT_TRUE(account.Write(folder) && account.Read(file));
  EXPECT_FALSE(account.IsNewPasswordAllowed(L"p6", 20));
  EXPECT_TRUE(account.IsNewPasswordAllowed(L"p5", 20));
}

TEST_F(PasswordFile, RefusesDamagedFiles) {
  ASSERT_TRUE(account.Write(folder));
  const Bytes good = ReadFile(file);
  for (const auto& [offset, value] : {std::pair{4, 30}, {1, 0x80}}) {
    Bytes bytes = good;
    bytes[offset] = value;
    WriteFile(file, bytes);
    EXPECT_FALSE(account.Read(file)) << offset;
  }
  WriteFile(file, ByteSpan(good).first(48));
  EXPECT_FALSE(account.CheckLogon(file, L"ann", L""));
}

TEST_F(PasswordFile, AFailedWriteLeavesNoNewFileAndSparesAnOldOne) {
  accounts.names = {};
  EXPECT_FALSE(account.Write(folder));
  accounts.names = {L"ann"};
  EXPECT_FALSE(account.Write(folder));
  EXPECT_FALSE(file.Exists());
  EXPECT_THAT(messages.Shown(),
              ElementsAre(L"User Account Error", L"Set Password File Security: CFRAdministrators group not found"));

  accounts.names.insert(L"CFRAdministrators");
  ASSERT_TRUE(account.Write(folder));
  account.SetPassword(L"new", 0, 0);
  FaultyFiles files;
  files.Inject(FaultyFiles::EFault::FailOnce);
  EXPECT_FALSE(account.Write(folder));
  EXPECT_TRUE(CPasswordFile().CheckLogon(file, L"ann", L""));
}

TEST_F(PasswordFile, LocksOnlyUsersThatExist) {
  account.CreateUserLockFile(folder);
  EXPECT_FALSE(account.IsUserLocked(folder));
  ASSERT_TRUE(account.Write(folder));
  account.CreateUserLockFile(folder);
  EXPECT_TRUE(account.IsUserLocked(folder));
  EXPECT_EQ(account.enabled, 0);

  WriteFile(HomeFile(L"ApplicationLockFile.loc"), "kept");
  CPasswordFile application;
  application.CreateLockFile(folder);
  EXPECT_TRUE(application.IsLocked());
  EXPECT_EQ(ReadText(HomeFile(L"ApplicationLockFile.loc")), "kept");
}

TEST_F(PasswordFile, SharedFilesAreOpenToEveryoneOrToTheNetworksGroup) {
  const CFileSpec local = HomeFile(L"local.DB3");
  const CFileSpec shared = HomeFile(L"Share/net.DB3");
  EXPECT_FALSE(CPasswordFile::SetFileSecurityForPath(local));
  WriteFile(local, "");
  WriteFile(shared, "");
  WriteProfileString(HomeFile(L"Gatrell.ini"), L"NetworkInstall", L"Domain", L"lab");
  WriteProfileString(HomeFile(L"Gatrell.ini"), L"NetworkInstall", L"NetShare", L"\\SHARE\\net");
  EXPECT_TRUE(CPasswordFile::SetFileSecurityForPath(local));
  EXPECT_EQ(ModeOf(local), 0666);

  EXPECT_FALSE(CPasswordFile::SetFileSecurityForPath(shared));
  EXPECT_THAT(messages.Shown(), ElementsAre(L"Set Password File Security: Network everyone's group account not found"));
  accounts.names = {L"TvxNetEveryone@lab", L"CFRAdministrators@lab"};
  EXPECT_TRUE(CPasswordFile::SetFileSecurityForPath(shared));
  EXPECT_EQ(ModeOf(shared), 0660);
}

}  // namespace
