#include "eventlog_security/security/file_permissions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "eventlog_security/security/accounts.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "platform/file_system.h"

namespace {

constexpr auto kSection = L"NetworkInstall";
constexpr auto kAdministrators = L"CFRAdministrators";
constexpr mode_t kOwnerAndGroup = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP;

struct SGroups {
  gid_t administrators;
  std::optional<gid_t> everyone;  ///< Only on a network installation.
};

std::optional<gid_t> RequireGroup(const CStr& name, const CStr& domain, const CStr& complaint) {
  const std::optional<gid_t> group = GetAccounts().FindGroup(name, domain);
  if (group) return group;
  CMsgBox::Error(L"Set Password File Security: " + complaint);
  SetLastFileError(EPERM);
  return {};
}

bool IsOnNetworkShare(const CFileSpec& file, const CFileSpec& settings) {
  CStr share = ReadProfileString(settings, kSection, L"NetShare");
  share.Replace(L'\\', L'/');
  return file.GetPath().ToQString().contains(share.ToQString(), Qt::CaseInsensitive);
}

std::optional<SGroups> FindGroups(const CFileSpec& file, const CFileSpec& settings, const CStr& localComplaint) {
  const CStr domain = ReadAccountDomain(settings);
  if (domain.IsEmpty() || !IsOnNetworkShare(file, settings)) {
    const auto administrators = RequireGroup(kAdministrators, {}, localComplaint);
    return administrators ? std::optional(SGroups{*administrators, {}}) : std::nullopt;
  }
  const auto everyone = RequireGroup(ReadProfileString(settings, kSection, L"EveryoneGroup", L"TvxNetEveryone"), domain,
                                     L"Network everyone's group account not found");
  if (!everyone) return {};
  const auto administrators = RequireGroup(ReadProfileString(settings, kSection, L"CFRAdminGroup", kAdministrators),
                                           domain, L"Network administrator's group account not found");
  return administrators ? std::optional(SGroups{*administrators, everyone}) : std::nullopt;
}

}  // namespace

CStr ReadAccountDomain(const CFileSpec& settings) { return ReadProfileString(settings, kSection, L"Domain"); }

std::optional<FilePermissions> FilePermissions::ForPasswordFile(const CFileSpec& file, const CFileSpec& settings,
                                                                const CStr& userName) {
  const auto groups = FindGroups(file, settings, L"CFRAdministrators group not found");
  if (!groups) return {};
  std::optional<uid_t> owner;
  if (!userName.IsEmpty()) {
    owner = GetAccounts().FindUser(userName, ReadAccountDomain(settings));
    if (!owner) return {};
  }
  return FilePermissions(groups->everyone ? kOwnerAndGroup : kOwnerAndGroup | S_IROTH, groups->administrators, owner);
}

std::optional<FilePermissions> FilePermissions::ForSharedFile(const CFileSpec& file, const CFileSpec& settings) {
  const auto groups = FindGroups(file, settings, L"CFRAdministrators group account not found");
  if (!groups) return {};
  if (groups->everyone) return FilePermissions(kOwnerAndGroup, *groups->everyone, {});
  return FilePermissions(kOwnerAndGroup | S_IROTH | S_IWOTH, groups->administrators, {});
}

bool FilePermissions::ApplyTo(const CFileSpec& file) const {
  const std::string path = file.GetPath().ToUtf8();
  const auto fail = [] {
    SetLastFileError(errno);
    return false;
  };
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return fail();
  // Only a member may hand a file to a group. Where everyone has the group's rights, nothing depends on it.
  const bool groupMatters = (mode_ & S_IWOTH) == 0;
  if (status.st_gid != group_ && chown(path.c_str(), static_cast<uid_t>(-1), group_) != 0 && groupMatters)
    return fail();
  if ((status.st_mode & ALLPERMS) != mode_ && chmod(path.c_str(), mode_) != 0) return fail();
  // Only a privileged process may give a file away; without that, its user changes it through an administrator.
  if (owner_ && chown(path.c_str(), *owner_, static_cast<gid_t>(-1)) != 0 && errno != EPERM) return fail();
  return true;
}
