#include "foundation/profile.h"

#include <cwchar>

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
  // afresh takes several times as long as comparing the folder's.
  thread_local std::wstring home;
  thread_local CFileSpec file;
  if (std::wstring now = HomeFolder(); file.IsEmpty() || now != home) {
    home = std::move(now);
    file = CFileSpec(CStr(home) + L"tarvex.INI");
  }
  return file;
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
