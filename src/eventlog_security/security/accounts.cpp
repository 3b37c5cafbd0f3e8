#include "eventlog_security/security/accounts.h"

#include <grp.h>
#include <pwd.h>

namespace {

const Accounts* replacement = nullptr;

/// A computer that has joined a domain knows its accounts as "name@domain" or, if it is the default, by name alone.
template <class Entry>
const Entry* Find(Entry* (*lookUp)(const char*), const CStr& name, const CStr& domain) {
  const Entry* entry = domain.IsEmpty() ? nullptr : lookUp((name + L'@' + domain).ToUtf8().c_str());
  return entry ? entry : lookUp(name.ToUtf8().c_str());
}

}  // namespace

std::optional<uid_t> Accounts::FindUser(const CStr& name, const CStr& domain) const {
  const passwd* user = Find(getpwnam, name, domain);
  return user ? std::optional(user->pw_uid) : std::nullopt;
}

std::optional<gid_t> Accounts::FindGroup(const CStr& name, const CStr& domain) const {
  const group* found = Find(getgrnam, name, domain);
  return found ? std::optional(found->gr_gid) : std::nullopt;
}

const Accounts& GetAccounts() {
  static const Accounts real;
  return replacement ? *replacement : real;
}

void ReplaceAccounts(const Accounts* accounts) { replacement = accounts; }
