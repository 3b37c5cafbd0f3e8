#include "shell/passwords.h"

#include <sodium.h>

#include "foundation/option_flags.h"
#include "foundation/profile.h"

namespace {

constexpr auto kOptionsPasswordKey = L"OptionPresentationPassword";

CStr ReadSetting(const CStr& key) { return ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, key); }

bool IsHash(const CStr& stored) { return stored.StartsWith(CStr::FromUtf8(crypto_pwhash_STRPREFIX)); }

}  // namespace

bool StoreOptionsPassword(const CStr& password) {
  const std::string bytes = password.ToUtf8();
  char hash[crypto_pwhash_STRBYTES];
  return sodium_init() >= 0 &&
         crypto_pwhash_str(hash, bytes.c_str(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                           crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0 &&
         WriteProfileStringAt(GetSettingsFile(), EProfileSection::Private, kOptionsPasswordKey, CStr::FromUtf8(hash));
}

bool CheckOptionsPassword(const CStr& password) {
  UpgradeOptionsPassword();
  const CStr stored = ReadSetting(kOptionsPasswordKey);
  if (!IsHash(stored)) return password == stored;
  const std::string bytes = password.ToUtf8();
  return sodium_init() >= 0 && crypto_pwhash_str_verify(stored.ToUtf8().c_str(), bytes.c_str(), bytes.size()) == 0;
}

void UpgradeOptionsPassword() {
  const CStr stored = ReadSetting(kOptionsPasswordKey);
  if (!stored.IsEmpty() && !IsHash(stored)) static_cast<void>(StoreOptionsPassword(stored));  // Else next time.
}

bool CheckServiceAccessCode(const CStr& code) { return !code.IsEmpty() && code == ReadSetting(L"ServiceAccessCode"); }

bool IsAccessPromptWaived() {
  return IsOptionSet(EOption::SkipServicePrompt) || IsOptionSet(EOption::SkipServicePromptAlternative);
}
