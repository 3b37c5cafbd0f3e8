#pragma once

#include <sys/types.h>

#include <optional>

#include "foundation/str.h"

/// The computer's users and groups. The base is the real thing; a test replaces it.
class Accounts {
 public:
  virtual ~Accounts() = default;

  /// An empty domain means this computer.
  virtual std::optional<uid_t> FindUser(const CStr& name, const CStr& domain) const;
  virtual std::optional<gid_t> FindGroup(const CStr& name, const CStr& domain) const;
};

const Accounts& GetAccounts();

/// `accounts` (not owned; null for the real ones) serves `GetAccounts()` from now on.
void ReplaceAccounts(const Accounts* accounts);
