#include "support/stand_in_administration.h"

#include "eventlog_security/security/usr_logon.h"
#include "foundation/profile.h"
#include "platform/file_system.h"
#include "support/environment.h"

namespace test {
namespace {

CStr Get(const CStr& key) { return ReadProfileString(StandInAdministration::ExchangeFile(), L"tarvex", key); }

void Put(const CStr& key, const CStr& value) {
  WriteProfileString(StandInAdministration::ExchangeFile(), L"tarvex", key, value);
}

CStr Flag(bool flag) { return flag ? L"1" : L"0"; }

void Answer(bool success, const CStr& text) {
  Put(L"szError", text);
  Put(L"hResult", Flag(success));
}

}  // namespace

StandInAdministration::StandInAdministration() {
  MakeFolders(HomeFile(L"audit").GetPath());
  WriteProfileString(HomeFile(L"Gatrell.ini"), L"SystemLogDirectoryInfo", L"Directory", HomeFile(L"audit").GetPath());
  CUsrLogon::SetHelper(this, ExchangeFile());
}

StandInAdministration::~StandInAdministration() { CUsrLogon::SetHelper(nullptr, {}); }

std::vector<CStr> StandInAdministration::ReadTrail(const CFileSpec& file) {
  const Bytes bytes = ReadFile(file);
  std::vector<CStr> entries;
  for (ByteReader in(bytes); in.Remaining() > 0;) {
    CStr time, tab, user, text, end;
    in.Read(time, tab, user, tab, text, end);
    entries.push_back(time + L'|' + user + L'|' + text);
  }
  return entries;
}

void StandInAdministration::Wait() { Clock().Jump(std::chrono::seconds(1)); }

void StandInAdministration::Send(std::string_view request) {
  if (silent) return;
  if (request == "TVXM_CFRAPP__IsAppLocked") Put(L"AppLocked", Flag(locked));
  if (request == "TVXM_CFRAPP__CheckUserInfo") CheckUser();
  if (request == "TVXM_CFRAPP__SetNewPassword") SetPassword();
  if (request == "TVXM_CFRAPP__InitLogon") {
    if (initError.IsEmpty()) Put(L"UserID", systemUserId);
    Answer(initError.IsEmpty(), initError);
  }
  if (request == "TVXM_CFRAPP__NextLogFileName") {
    Put(L"curTime", L"1");
    Put(L"hResult", logNumber);
  }
}

void StandInAdministration::CheckUser() {
  Put(L"AppLocked", Flag(locked));
  if (locked) return Answer(false, L"Too many attempts.");
  const auto found = accounts.find(Get(L"UserID"));
  if (found == accounts.end() || found->second.password != Get(L"UserPass")) return Answer(false, L"Wrong password.");
  const Account& account = found->second;
  if (Get(L"IsAdminUtil") == L"1" && found->first != L"admin") return Answer(false, L"No administrator.");
  Put(L"UserName", account.name);
  Put(L"UserRights", CStr::FromInt(account.rights));
  Put(L"ChangePasswordFlag", Flag(account.changeDue));
  Put(L"MustChangeFlag", Flag(account.mustChange));
  Answer(true, account.changeDue ? L"Password is old." : L"Logged on.");
}

void StandInAdministration::SetPassword() {
  if (Get(L"UserPass") != Get(L"UserPass1")) return Answer(false, L"Entries differ.");
  accounts[Get(L"UserID")].password = Get(L"UserPass");
  Answer(true, L"Password changed.");
}

}  // namespace test
