#include "eventlog_security/security/password_file.h"

#include <algorithm>

#include "eventlog_security/security/accounts.h"
#include "eventlog_security/security/administration.h"
#include "eventlog_security/security/file_permissions.h"
#include "foundation/byte_stream.h"
#include "foundation/msg_box.h"
#include "platform/clock.h"
#include "platform/file_system.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kMaxHistoryCount = 9;
constexpr size_t kStoredHistoryEntries = 5;
constexpr size_t kReservedBytes = 40;

/// The place of a text in the file. What the text leaves free is filled with a pattern.
struct SArea {
  size_t units;
  std::u16string_view pattern;
};

constexpr SArea kNameArea{21, u"h7Rk2wQz9"};
constexpr SArea kPasswordArea{101, u"Xm4tB8cLp1vYe"};
constexpr SArea kTextArea{101, u"s5GnJ3dWq0a"};

char16_t Negated(char16_t unit) { return static_cast<char16_t>(-unit); }

std::u16string ToUnits(const CStr& text) { return text.ToQString().toStdU16String(); }

CStr FromUnits(std::u16string_view units) {
  units = units.substr(0, units.find(u'\0'));
  return QString::fromUtf16(units.data(), std::ssize(units));
}

void WriteArea(ByteWriter& out, const SArea& area, std::u16string_view text) {
  for (size_t i = 0; i < area.units; ++i)
    out.U16(i < text.size() ? Negated(text[i]) : i == text.size() ? 0 : area.pattern[i % area.pattern.size()]);
}

CStr ReadArea(ByteReader& in, const SArea& area, size_t length) {
  std::u16string text;
  while (text.size() < length) text += Negated(in.U16());
  in.Skip((area.units - length) * sizeof(char16_t));
  return FromUnits(text);
}

bool FitsFormat(size_t nameLength, size_t textLength, size_t passwordLength) {
  return nameLength <= CPasswordFile::kLongestUserName && textLength <= CPasswordFile::kLongestUserText &&
         passwordLength <= CPasswordFile::kLongestPassword;
}

bool HasPassed(std::int64_t time) { return time != 0 && GetClock().Now() > time; }

bool CanRead(const CFileSpec& file) { return Files().Open(file.GetPath(), EOpenMode::Read) != nullptr; }

bool FindOrCreate(const CFileSpec& file) {
  if (CanRead(file)) return true;
  const auto created = Files().Open(file.GetPath(), EOpenMode::CreateNew);
  return created && created->Sync();
}

CFileSpec InFolder(const CStr& folder, const CStr& name) { return CFileSpec().SetDirectory(folder).SetFileName(name); }

}  // namespace

CPasswordFile::History CPasswordFile::FilledHistory(char16_t unit) {
  History history;
  for (HistoryEntry& entry : history) entry.fill(unit);
  return history;
}

CFileSpec CPasswordFile::UserFile(const CStr& folder, const CStr& extension) const {
  const bool usable = !userName.IsEmpty() && userName.Str().find_first_of(L"/\\") == std::wstring::npos;
  return usable ? InFolder(folder, userName + extension) : CFileSpec();
}

bool CPasswordFile::Decode(const Bytes& bytes) {
  ByteReader in(bytes);
  const size_t nameLength = in.U16();
  const size_t textLength = in.U16();
  const size_t passwordLength = in.U16();
  if (!FitsFormat(nameLength, textLength, passwordLength)) return false;
  userName = ReadArea(in, kNameArea, nameLength);
  password_ = ReadArea(in, kPasswordArea, passwordLength);
  userText = ReadArea(in, kTextArea, textLength);
  in.Read(flagByte, flagWord, historyCount_, enabled);
  history_ = FilledHistory(Negated(kBlankUnit));
  for (HistoryEntry& entry : std::span(history_).first(kStoredHistoryEntries))
    for (char16_t& unit : entry) unit = Negated(in.U16());
  return in.Read(Padding{kReservedBytes}, expiryTime_, warningTime_);
}

Bytes CPasswordFile::Encode() const {
  const std::u16string name = ToUnits(userName);
  const std::u16string text = ToUnits(userText);
  const std::u16string password = ToUnits(password_);
  if (!FitsFormat(name.size(), text.size(), password.size())) return {};
  ByteWriter out;
  for (const size_t length : {name.size(), text.size(), password.size()}) out.U16(static_cast<std::uint16_t>(length));
  WriteArea(out, kNameArea, name);
  WriteArea(out, kPasswordArea, password);
  WriteArea(out, kTextArea, text);
  out.Write(flagByte, flagWord, historyCount_, enabled);
  for (const HistoryEntry& entry : std::span(history_).first(kStoredHistoryEntries))
    for (const char16_t unit : entry) out.U16(Negated(unit));
  out.Write(Padding{kReservedBytes}, expiryTime_, warningTime_);
  return out.Take();
}

bool CPasswordFile::Read(const CFileSpec& file) {
  const std::optional<Bytes> bytes = ReadWholeFile(file.GetPath());
  CPasswordFile read;
  if (!bytes || !read.Decode(*bytes)) return false;
  read.locked_ = locked_;
  *this = read;
  return true;
}

bool CPasswordFile::Write(const CStr& folder, const CFileSpec& settings) const {
  if (settings.IsEmpty()) return Write(folder, GetAdministrationSettingsFile());
  const CFileSpec file = UserFile(folder, L".psw");
  if (file.IsEmpty() || !GetAccounts().FindUser(userName, ReadAccountDomain(settings))) {
    CMsgBox::Error(L"User Account Error");
    return false;
  }
  const auto permissions = FilePermissions::ForPasswordFile(file, settings, userName);
  const Bytes bytes = Encode();
  const bool existed = file.Exists();
  if (!permissions || bytes.empty() || !WriteFileAtomically(file.GetPath(), bytes)) return false;
  if (permissions->ApplyTo(file)) return true;
  if (!existed) file.Delete();
  return false;
}

void CPasswordFile::SetPassword(const CStr& password, int expiryDays, int warningDays) {
  std::shift_right(history_.begin(), history_.end(), 1);
  history_.front() = {};
  ToUnits(password_).copy(history_.front().data(), kLongestPassword);
  if (historyCount_ < kMaxHistoryCount) ++historyCount_;
  password_ = password;
  SetExpiry(expiryDays, warningDays);
}

bool CPasswordFile::IsNewPasswordAllowed(const CStr& candidate, int remembered) const {
  const int count = std::clamp<int>(std::min<int>(historyCount_, remembered), 0, std::ssize(history_));
  const auto matches = [&](const HistoryEntry& entry) {
    return candidate.EqualsNoCase(FromUnits({entry.data(), entry.size()}));
  };
  return !candidate.EqualsNoCase(password_) && std::ranges::none_of(std::span(history_).first(count), matches);
}

bool CPasswordFile::CheckLogon(const CFileSpec& file, const CStr& name, const CStr& password) {
  return Read(file) && name.EqualsNoCase(userName) && password.EqualsNoCase(password_);
}

void CPasswordFile::SetExpiry(int days, int warningDays) {
  expiryTime_ = days == 0 ? 0 : GetClock().Now() + days * kSecondsPerDay;
  SetWarningTime(days == 0 ? 0 : warningDays);
}

void CPasswordFile::SetWarningTime(int days) { warningTime_ = days == 0 ? 0 : expiryTime_ - days * kSecondsPerDay; }

bool CPasswordFile::IsPasswordExpired() const { return HasPassed(expiryTime_); }

bool CPasswordFile::IsExpiryWarningDue() const { return HasPassed(warningTime_); }

void CPasswordFile::CreateLockFile(const CStr& folder) {
  if (FindOrCreate(InFolder(folder, L"ApplicationLockFile.loc"))) locked_ = true;
}

void CPasswordFile::CreateUserLockFile(const CStr& folder) {
  if (CanRead(UserFile(folder, L".psw")) && FindOrCreate(UserFile(folder, L".loc"))) locked_ = true;
}

bool CPasswordFile::IsUserLocked(const CStr& folder) {
  locked_ = CanRead(UserFile(folder, L".loc"));
  if (locked_) enabled = 0;
  return locked_;
}

bool CPasswordFile::SetFileSecurity(const CFileSpec& file, const CFileSpec& settings, bool withoutUser) const {
  if (!withoutUser && userName.IsEmpty()) return false;
  const auto permissions = FilePermissions::ForPasswordFile(file, settings, withoutUser ? CStr() : userName);
  return permissions && permissions->ApplyTo(file);
}

bool CPasswordFile::SetFileSecurityForPath(const CFileSpec& file) {
  if (!CanRead(file)) return false;
  const auto permissions = FilePermissions::ForSharedFile(file, GetAdministrationSettingsFile());
  return permissions && permissions->ApplyTo(file);
}
