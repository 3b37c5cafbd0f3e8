#include "ui_framework/files/file_list_entry.h"

#include <cwchar>

#include "foundation/msg_box.h"
#include "platform/home_folder.h"
#include "platform/ini_file.h"
#include "texts/file_selector.h"

namespace {

constexpr auto kStatusKey = L"Status";
constexpr auto kSortColumnKey = L"SortColumn";
constexpr auto kSortAscendingKey = L"SortAscending";
constexpr auto kDirectoryKey = L"Directory";
constexpr auto kLibrarySection = L"LibraryDirectoryInfo";
constexpr auto kLibraryFolder = L"Libraries/";

std::int32_t ReadNumber(const IniFile& file, const CStr& section, const wchar_t* key) {
  return static_cast<std::int32_t>(std::wcstoll(file.Get(section, key).value_or(L"").c_str(), nullptr, 10));
}

std::wstring NumberText(std::int32_t number) { return std::to_wstring(static_cast<std::uint32_t>(number)); }

std::wstring AbsoluteFolder(const std::wstring& folder) {
  return folder.starts_with(L'/') || folder.starts_with(L'\\') ? folder : HomeFolder() + folder;
}

std::wstring ReadFolder(const IniFile& file, const CStr& section) {
  return AbsoluteFolder(file.Get(section, kDirectoryKey).value_or(L""));
}

/// Whether two folders are one, whether or not they end in a separator.
bool IsSameFolder(std::wstring a, std::wstring b) {
  for (std::wstring* folder : {&a, &b}) {
    while (folder->size() > 1 && (folder->ends_with(L'/') || folder->ends_with(L'\\'))) folder->pop_back();
  }
  return a == b;
}

}  // namespace

SFileListEntry::SFileListEntry(CStr name, const CStr& folder, const CStr& mask, std::int32_t initialStatus,
                               TextId missingText)
    : settingsName(std::move(name)), status(initialStatus), missingFolderText(missingText) {
  if (!folder.IsEmpty()) path.SetDirectory(folder);
  path.SetFileName(mask);
}

void SFileListEntry::SetFolder(const CStr& folder) {
  // The home folder chosen after another is a choice too, so the folder is compared with the present one.
  if (!IsSameFolder(AbsoluteFolder(folder.Str()), AbsoluteFolder(GetFolderText().Str()))) unavailableFolder.Empty();
  path.SetDirectory(folder);
}

namespace {

void ReadEntry(SFileListEntry& entry, const IniFile& user, const IniFile& program) {
  entry.sortColumn = ReadNumber(user, entry.settingsName, kSortColumnKey);
  entry.sortAscending = ReadNumber(user, entry.settingsName, kSortAscendingKey) != 0;

  entry.status = ReadNumber(program, entry.settingsName, kStatusKey);
  if (entry.settingsName.CompareNoCase(kLibrarySection) == 0) {
    // This platform has no shell libraries, so nobody misses their folder.
    entry.SetFolder(HomeFolder() + kLibraryFolder);
    return;
  }
  const CStr stored = program.Get(entry.settingsName, kDirectoryKey).value_or(L"");
  entry.unavailableFolder.Empty();
  entry.SetFolder(AbsoluteFolder(stored.Str()));
  if (entry.path.DirectoryExists()) return;
  entry.SetFolder(HomeFolder());
  entry.unavailableFolder = stored;
}

TextId MissingFolderTextOf(TextId given) { return given == TextId::None ? text::FolderMissing : given; }

}  // namespace

// One file serves as both, so that it is looked up once.
void SFileListEntry::ReadSettings(const CFileSpec& settings) {
  const IniFile file(settings.GetPath());
  ReadEntry(*this, file, file);
}

void SFileListEntry::ReadSettingsSplit(const CFileSpec& settings, const CFileSpec& programSettings) {
  ReadEntry(*this, IniFile(settings.GetPath()), IniFile(programSettings.GetPath()));
}

bool SFileListEntry::WriteSettings(const CFileSpec& settings) const {
  // Only what a reader would not take anyway: a new file gets no keys that nobody changed, and "samples" does not
  // become "samples/".
  IniFile file(settings.GetPath());
  file.Update(settingsName, kStatusKey, NumberText(status), L"0");
  file.Update(settingsName, kSortColumnKey, NumberText(sortColumn), L"0");
  file.Update(settingsName, kSortAscendingKey, NumberText(sortAscending), L"0");
  const bool readsItsFolder = settingsName.CompareNoCase(kLibrarySection) != 0;
  const CStr folder = GetFolderText();
  // A share that was down at the start is the user's folder still, unless another has been chosen since.
  const bool standsIn = !unavailableFolder.IsEmpty() && IsSameFolder(AbsoluteFolder(folder.Str()), HomeFolder());
  if (readsItsFolder && standsIn) {
    file.Set(settingsName, kDirectoryKey, unavailableFolder);
  } else if (readsItsFolder && !IsSameFolder(AbsoluteFolder(folder.Str()), ReadFolder(file, settingsName))) {
    file.Set(settingsName, kDirectoryKey, folder);
  }
  return file.Save();
}

CStr SFileListEntry::GetUnavailableFolderMessage() const {
  if (unavailableFolder.IsEmpty()) return {};
  CFileSpec stored;
  stored.SetDirectory(AbsoluteFolder(unavailableFolder.Str()));
  return LoadFormat(MissingFolderTextOf(missingFolderText)) % stored.GetDriveDirectory();
}

void ValidateDirectory(CFileSpec& path, TextId missingFolderText) {
  if (path.DirectoryExists()) return;
  CMsgBox::Error(LoadFormat(MissingFolderTextOf(missingFolderText)) % path.GetDriveDirectory());
  path.SetDirectory(HomeFolder());
}
