#include "eventlog_security/security/usr_logon.h"

#include <cwchar>

#include "eventlog_security/security/administration.h"
#include "foundation/events/time_one_shot.h"
#include "foundation/format.h"
#include "foundation/profile.h"
#include "platform/ini_file.h"
#include "platform/process_state.h"
#include "texts/security.h"

namespace {

constexpr std::uint32_t kInitTimeoutMs = 5000;
constexpr std::uint32_t kUserTimeoutMs = 10'000;
constexpr std::uint32_t kStateTimeoutMs = 30'000;
constexpr long long kLastLogNumber = 999'999;

constexpr auto kResultKey = L"hResult";
constexpr auto kReplyTextKey = L"szError";
constexpr auto kUserIdKey = L"UserID";
constexpr auto kPasswordKey = L"UserPass";
constexpr auto kLockedKey = L"AppLocked";

struct Connection {
  AdministrationHelper* helper = nullptr;
  CFileSpec exchangeFile;
};

Connection& GetConnection() {
  static Connection connection;
  return connection;
}

[[maybe_unused]] const bool kResets = RegisterStateReset([] { GetConnection() = Connection(); });

CStr Section() { return GetSettingsFile().GetBaseName(); }

CStr Peek(const CStr& key) {
  const Connection& connection = GetConnection();
  return connection.helper ? ReadProfileString(connection.exchangeFile, Section(), key) : CStr();
}

void Erase(const CStr& key) {
  if (GetConnection().helper) RemoveProfileKey(GetConnection().exchangeFile, Section(), key);
}

CStr Take(const CStr& key) {
  const CStr value = Peek(key);
  Erase(key);
  return value;
}

bool TakeFlag(const CStr& key) { return Take(key)[0] == L'1'; }

CStr FlagText(bool flag) { return flag ? L"1" : L"0"; }

/// The value of `answerKey`, which stays in the file; empty when none came. The arguments are removed again.
CStr Exchange(std::string_view request, std::initializer_list<std::pair<CStr, CStr>> arguments, const CStr& answerKey,
              std::uint32_t timeoutMs) {
  const auto [helper, exchangeFile] = GetConnection();
  if (!helper) return {};
  IniFile file(exchangeFile.GetPath());
  // An earlier answer must not be taken for this one: it could let anybody in.
  file.Remove(Section(), answerKey);
  for (const auto& [key, value] : arguments) file.Set(Section(), key, value);
  if (!file.Save()) return {};

  helper->Send(request);
  CStr answer;
  for (const CTickStopwatch watch; (answer = Peek(answerKey)).IsEmpty() && watch.Elapsed() < timeoutMs;) helper->Wait();
  for (const auto& argument : arguments) Erase(argument.first);
  return answer;
}

CUsrLogon::SReply TakeReply(const CStr& answer) {
  const CStr text = Take(kReplyTextKey);
  if (answer.IsEmpty()) return {false, text::AdministrationSilent};
  return {answer[0] != L'0', text};
}

}  // namespace

void CUsrLogon::SetHelper(AdministrationHelper* helper, const CFileSpec& exchangeFile) {
  GetConnection() = {helper, exchangeFile};
}

CUsrLogon::SReply CUsrLogon::InitLogon(CStr& systemUserId) {
  const SReply reply = TakeReply(Exchange(AdministrationHelper::kInitLogon, {}, kResultKey, kInitTimeoutMs));
  Erase(kResultKey);
  if (reply.success) systemUserId = Take(kUserIdKey);
  return reply;
}

CUsrLogon::SUserInfo CUsrLogon::CheckUserInfo(const CStr& userId, const CStr& password, bool administrator,
                                              bool logOffAfterStart) {
  SUserInfo info{TakeReply(Exchange(AdministrationHelper::kCheckUserInfo,
                                    {{L"IsAdminUtil", FlagText(administrator)},
                                     {kUserIdKey, userId},
                                     {kPasswordKey, password},
                                     {L"LogoffFlag", FlagText(logOffAfterStart)}},
                                    kResultKey, kUserTimeoutMs))};
  Erase(kResultKey);
  info.passwordChangeDue = TakeFlag(L"ChangePasswordFlag");
  info.userName = Take(L"UserName");
  info.rights = static_cast<int>(std::wcstol(Take(L"UserRights").GetString(), nullptr, 10));
  info.appLocked = TakeFlag(kLockedKey);
  info.passwordMustChange = TakeFlag(L"MustChangeFlag");
  return info;
}

CUsrLogon::SReply CUsrLogon::SetNewPassword(const CStr& userId, const CStr& password, const CStr& repetition) {
  return TakeReply(Exchange(AdministrationHelper::kSetNewPassword,
                            {{kUserIdKey, userId}, {kPasswordKey, password}, {L"UserPass1", repetition}}, kResultKey,
                            kUserTimeoutMs));
}

bool CUsrLogon::IsAppLocked() {
  const CStr answer = Exchange(AdministrationHelper::kIsAppLocked, {}, kLockedKey, kStateTimeoutMs);
  Erase(kLockedKey);
  return answer.IsEmpty() || answer[0] == L'1';
}

std::optional<CStr> CUsrLogon::NextLogFileName() {
  const CStr answer = Exchange(AdministrationHelper::kNextLogFileName, {}, kResultKey, kStateTimeoutMs);
  Erase(kResultKey);
  if (answer.IsEmpty() || answer[0] == L'-') return {};
  Erase(L"curTime");

  const long long number = std::wcstoll(answer.GetString(), nullptr, 10);
  const CStr folder = ReadProfileString(GetAdministrationSettingsFile(), L"SystemLogDirectoryInfo", L"Directory");
  if (number < 0 || number > kLastLogNumber || folder.IsEmpty()) return {};
  CFileSpec file;
  file.SetDirectory(folder).SetFileName(MakeFormat(L"%06d.log") % std::max(number, 1LL));
  file.MakeAbsolute(CFileSpec::InHome());
  return file.GetPath();
}
