#pragma once

#include <map>

#include "eventlog_security/security/administration.h"

namespace test {

/// Plays the administration utility's helper program while it lives. Its audit trails go to "audit" in the home folder.
class StandInAdministration final : public AdministrationHelper {
 public:
  struct Account {
    CStr password;
    CStr name;
    int rights = 0;
    bool changeDue = false;
    bool mustChange = false;
  };

  StandInAdministration();
  ~StandInAdministration() override;

  static CFileSpec ExchangeFile() { return CFileSpec::InHome(L"exchange.ini"); }
  /// The entries of a trail as "time|user|text".
  static std::vector<CStr> ReadTrail(const CFileSpec& file);

  void Send(std::string_view request) override;
  void Wait() override;

  std::map<CStr, Account> accounts{{L"ann", {L"secret", L"Ann Oakes", 0x100}},
                                   {L"dev", {L"secret", L"Dev Patel", 0x10}},
                                   {L"admin", {L"secret", L"Ada Minh", 0x1}}};
  CStr logNumber = L"42";
  CStr systemUserId = L"dev";
  /// When not empty, why no logon can begin.
  CStr initError;
  bool locked = false;
  bool silent = false;

 private:
  void CheckUser();
  void SetPassword();
};

}  // namespace test
