#pragma once

#include <unistd.h>

#include <set>

#include "eventlog_security/security/accounts.h"

namespace test {

/// The computer's accounts while it lives. Each listed name ("name" or "name@domain") is the user who runs the test,
/// or that user's group.
class OwnAccounts final : public Accounts {
 public:
  OwnAccounts() { ReplaceAccounts(this); }
  ~OwnAccounts() override { ReplaceAccounts(nullptr); }

  std::optional<uid_t> FindUser(const CStr& name, const CStr& domain) const override {
    return Has(name, domain) ? std::optional(getuid()) : std::nullopt;
  }
  std::optional<gid_t> FindGroup(const CStr& name, const CStr& domain) const override {
    return Has(name, domain) ? std::optional(getgid()) : std::nullopt;
  }

  std::set<CStr> names{L"ann", L"CFRAdministrators"};

 private:
  bool Has(const CStr& name, const CStr& domain) const {
    return names.contains(domain.IsEmpty() ? name : name + L'@' + domain);
  }
};

}  // namespace test
