#include "foundation/profile.h"

#include <cwchar>
#include <mutex>

#include "platform/home_folder.h"
#include "platform/ini_file.h"

namespace {

bool Change(const CFileSpec& file, auto change) {
  IniFile ini(file.GetPath());
  change(ini);
  return ini.Save();
}

}  // namespace

CFileSpec GetSettingsFile() {
  // Asked for whenever a setting is read or written, while it changes only with the home folder; making the name
  // afresh takes several times as long as comparing the folder's. The name is kept for the process, not for each
  // thread: the first use of a thread's own object that has to be destroyed with the thread waits for any library
  // that another thread is opening meanwhile, as the database library is at a start. It is never destroyed, so that a
  // thread still at work as the process ends finds it.
  struct SKept {
    std::mutex guard;
    std::wstring home;
    CFileSpec file;
  };
  static SKept& kept = *new SKept;
  std::wstring now = HomeFolder();
  const std::scoped_lock lock(kept.guard);
  if (kept.file.IsEmpty() || now != kept.home) {
    kept.home = std::move(now);
    kept.file = CFileSpec(CStr(kept.home) + L"tarvex.INI");
  }
  return kept.file;
}

CFileSpec GetRegistryFile() { return CFileSpec::InHome(L"registry.INI"); }

CStr GetSectionName(EProfileSection section) { return section == EProfileSection::Public ? L"public" : L"private"; }

int ReadProfileInt(const CFileSpec& file, const CStr& section, const CStr& key, int defaultValue) {
  const CStr value = ReadProfileString(file, section, key);
  return value.IsEmpty() ? defaultValue : static_cast<int>(std::wcstoll(value.GetString(), nullptr, 10));
}

CStr ReadProfileString(const CFileSpec& file, const CStr& section, const CStr& key, const CStr& defaultValue,
                       int size) {
  const CStr value = IniFile(file.GetPath()).Get(section, key).value_or(defaultValue.Str());
  return size > 0 ? value.Left(size - 1) : value;
}

bool WriteProfileInt(const CFileSpec& file, const CStr& section, const CStr& key, int value) {
  return WriteProfileString(file, section, key, CStr::FromInt(value));
}

bool WriteProfileString(const CFileSpec& file, const CStr& section, const CStr& key, const CStr& value) {
  return Change(file, [&](IniFile& ini) { ini.Set(section, key, value); });
}

int ReadProfileValueAt(const CFileSpec& file, EProfileSection section, const CStr& key, int defaultValue) {
  return ReadProfileInt(file, GetSectionName(section), key, defaultValue);
}

CStr ReadProfileStringAt(const CFileSpec& file, EProfileSection section, const CStr& key, const CStr& defaultValue,
                         int size) {
  return ReadProfileString(file, GetSectionName(section), key, defaultValue, size);
}

bool WriteProfileIntAt(const CFileSpec& file, EProfileSection section, const CStr& key, int value) {
  return WriteProfileInt(file, GetSectionName(section), key, value);
}

bool UpdateProfileIntAt(const CFileSpec& file, EProfileSection section, const CStr& key, int value, int unset) {
  return Change(file, [&](IniFile& ini) {
    ini.Update(GetSectionName(section).Str(), key.Str(), CStr::FromInt(value).Str(), CStr::FromInt(unset).Str());
  });
}

bool WriteProfileStringAt(const CFileSpec& file, EProfileSection section, const CStr& key, const CStr& value) {
  return WriteProfileString(file, GetSectionName(section), key, value);
}

bool RemoveProfileKey(const CFileSpec& file, const CStr& section, const CStr& key) {
  return Change(file, [&](IniFile& ini) { ini.Remove(section, key); });
}

bool ClearProfileSection(const CFileSpec& file, const CStr& section) {
  return Change(file, [&](IniFile& ini) { ini.ClearSection(section); });
}

bool SwapProfileSections(const CFileSpec& file, const CStr& a, const CStr& b) {
  return Change(file, [&](IniFile& ini) { ini.SwapSections(a, b); });
}
