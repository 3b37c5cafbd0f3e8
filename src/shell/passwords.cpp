#include "shell/passwords.h"

#include <sodium.h>

#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "shell/sodium_library.h"

namespace {

constexpr auto kOptionsPasswordKey = L"OptionPresentationPassword";
constexpr auto kServiceAccessCodeKey = L"ServiceAccessCode";

CStr ReadSetting(const CStr& key) { return ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, key); }

bool IsHash(const CStr& stored) { return stored.StartsWith(CStr::FromUtf8(crypto_pwhash_STRPREFIX)); }

/// Stores the salted hash of `secret` under `key`. False when the settings file cannot be written.
bool StoreHash(const CStr& key, const CStr& secret) {
  const std::string bytes = secret.ToUtf8();
  char hash[crypto_pwhash_STRBYTES];
  return SodiumLibrary().Open() && sodium_init() >= 0 &&
         crypto_pwhash_str(hash, bytes.c_str(), bytes.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                           crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0 &&
         WriteProfileStringAt(GetSettingsFile(), EProfileSection::Private, key, CStr::FromUtf8(hash));
}

/// Replaces a secret that an older version stored in the clear by its hash. Where the file cannot be written, the
/// next use tries again.
void UpgradeSecret(const CStr& key) {
  const CStr stored = ReadSetting(key);
  if (!stored.IsEmpty() && !IsHash(stored)) static_cast<void>(StoreHash(key, stored));
}

/// Whether `typed` is the secret stored under `key`, as a hash or, where the file could not be upgraded, in the clear.
bool MatchesSecret(const CStr& key, const CStr& typed) {
  UpgradeSecret(key);
  const CStr stored = ReadSetting(key);
  if (!IsHash(stored)) return typed == stored;
  const std::string bytes = typed.ToUtf8();
  return SodiumLibrary().Open() && sodium_init() >= 0 &&
         crypto_pwhash_str_verify(stored.ToUtf8().c_str(), bytes.c_str(), bytes.size()) == 0;
}

}  // namespace

bool StoreOptionsPassword(const CStr& password) { return StoreHash(kOptionsPasswordKey, password); }

bool CheckOptionsPassword(const CStr& password) { return MatchesSecret(kOptionsPasswordKey, password); }

void UpgradeStoredSecrets() {
  UpgradeSecret(kOptionsPasswordKey);
  UpgradeSecret(kServiceAccessCodeKey);
}

bool CheckServiceAccessCode(const CStr& code) {
  return !code.IsEmpty() && !ReadSetting(kServiceAccessCodeKey).IsEmpty() && MatchesSecret(kServiceAccessCodeKey, code);
}

bool IsAccessPromptWaived() {
  return IsOptionSet(EOption::SkipServicePrompt) || IsOptionSet(EOption::SkipServicePromptAlternative);
}
