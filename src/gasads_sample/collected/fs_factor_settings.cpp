#include "gasads_sample/collected/fs_factor_settings.h"

#include <cwchar>
#include <optional>

#include "foundation/profile.h"

namespace {

constexpr wchar_t kPrivateSection[] = L"Private";
constexpr wchar_t kTestingSection[] = L"Testing";
/// Room for 33 characters of value, as the settings have always been read.
constexpr int kValueBuffer = 34;

struct Cache {
  std::optional<double> fsFactor;
  std::optional<double> nonIdeality;
  std::optional<bool> disabled;
  std::optional<bool> fsFactorOverride;
  std::optional<bool> nonIdealityOverride;
};

Cache& GetCache() {
  static Cache cache;
  return cache;
}

/// The longest leading decimal number of the value, or 0.
double ReadDecimal(const wchar_t* key, const wchar_t* defaultValue) {
  const CStr text = ReadProfileString(GetSettingsFile(), kPrivateSection, key, defaultValue, kValueBuffer);
  return std::wcstod(text.GetString(), nullptr);
}

bool ReadSwitch(const wchar_t* key) { return ReadProfileInt(GetSettingsFile(), kTestingSection, key, 0) != 0; }

template <class T>
T Cached(std::optional<T>& slot, auto read) {
  if (!slot) slot = read();
  return *slot;
}

}  // namespace

bool IsFSFactorDisabled() {
  return Cached(GetCache().disabled, [] { return ReadSwitch(L"DisableFSFactor"); });
}

double GetDefaultFSFactor() {
  if (IsFSFactorDisabled()) return 0;
  return Cached(GetCache().fsFactor, [] { return ReadDecimal(L"FSFactor", L"0.003"); });
}

double GetDefaultNonIdeality() {
  if (IsFSFactorDisabled()) return 0;
  return Cached(GetCache().nonIdeality, [] { return ReadDecimal(L"NonidealityCorrection", L"0.0"); });
}

double ApplyFSFactorOverride(double stored) {
  return Cached(GetCache().fsFactorOverride, [] { return ReadSwitch(L"OverrideFSFactor"); }) ? GetDefaultFSFactor()
                                                                                             : stored;
}

double ApplyNonIdealityOverride(double stored) {
  return Cached(GetCache().nonIdealityOverride, [] { return ReadSwitch(L"OverrideFSFactor"); })
             ? GetDefaultNonIdeality()
             : stored;
}

void ForgetFSFactorSettings() { GetCache() = {}; }
