#pragma once

#include "foundation/file_spec.h"

// Settings in INI files. What cannot be read gives the default; a write that fails leaves the file as it was and
// returns false. To read or write many keys at once, use `IniFile`.

/// "tarvex.INI" in the home folder.
CFileSpec GetSettingsFile();
/// Settings of the installation rather than of the program; a section is a key's path.
CFileSpec GetRegistryFile();

/// The standard sections: settings that users may edit, and the program's own.
enum class EProfileSection { Public = 0, Private = 1 };
CStr GetSectionName(EProfileSection section);

/// A value that does not begin with a number reads as 0.
int ReadProfileInt(const CFileSpec& file, const CStr& section, const CStr& key, int defaultValue = 0);
/// A positive `size` keeps at most `size` - 1 characters.
CStr ReadProfileString(const CFileSpec& file, const CStr& section, const CStr& key, const CStr& defaultValue = {},
                       int size = 0);
bool WriteProfileInt(const CFileSpec& file, const CStr& section, const CStr& key, int value);
bool WriteProfileString(const CFileSpec& file, const CStr& section, const CStr& key, const CStr& value);

int ReadProfileValueAt(const CFileSpec& file, EProfileSection section, const CStr& key, int defaultValue = 0);
CStr ReadProfileStringAt(const CFileSpec& file, EProfileSection section, const CStr& key, const CStr& defaultValue = {},
                         int size = 0);
bool WriteProfileIntAt(const CFileSpec& file, EProfileSection section, const CStr& key, int value);
/// Writes the value unless the file lacks the key and `unset` is what a reader takes in its absence, so that saving
/// adds no key that nobody changed.
bool UpdateProfileIntAt(const CFileSpec& file, EProfileSection section, const CStr& key, int value, int unset);
bool WriteProfileStringAt(const CFileSpec& file, EProfileSection section, const CStr& key, const CStr& value);

bool RemoveProfileKey(const CFileSpec& file, const CStr& section, const CStr& key);
bool ClearProfileSection(const CFileSpec& file, const CStr& section);
bool SwapProfileSections(const CFileSpec& file, const CStr& a, const CStr& b);

/// An INI file, and whether it existed when the object was made.
class CProfileFile {
 public:
  explicit CProfileFile(const CFileSpec& file) : file_(file), existed_(file.Exists()) {}

  const CFileSpec& GetFileSpec() const { return file_; }
  operator const CFileSpec&() const { return file_; }
  bool Exists() const { return existed_; }

 private:
  CFileSpec file_;
  bool existed_;
};
