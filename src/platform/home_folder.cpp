#include "platform/home_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <QStandardPaths>
#include <array>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "platform/encoding.h"
#include "platform/file_system.h"

namespace {

bool CopyFolder(const std::wstring& from, const std::wstring& to) {
  if (!GetFileStatus(from) || !MakeFolders(to)) return false;
  for (const SFileStatus& entry : ListFolder(from)) {
    if (entry.isFolder) {
      if (!CopyFolder(from + entry.name + L"/", to + entry.name + L"/")) return false;
      continue;
    }
    const auto bytes = ReadWholeFile(from + entry.name);
    const auto copy = bytes ? Files().Open(to + entry.name, EOpenMode::CreateNew) : nullptr;
    if (!copy || !copy->WriteAt(0, *bytes)) return false;
  }
  return true;
}

/// Calls `visit` with the name of each entry of the folder that can be reached, and whether it is a folder, until it
/// answers false. A start reads the whole shipped folder, so the kind comes from the listing where it can, and only
/// links and entries of unknown kind are looked up one by one.
template <class Visit>
void VisitFolder(const std::wstring& path, Visit visit) {
  DIR* folder = opendir(ToUtf8(path).c_str());
  if (!folder) return;
  while (const dirent* entry = readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    bool isFolder = entry->d_type == DT_DIR;
    if (entry->d_type != DT_DIR && entry->d_type != DT_REG) {
      struct stat status {};
      if (fstatat(dirfd(folder), entry->d_name, &status, 0) != 0) continue;
      isFolder = S_ISDIR(status.st_mode);
    }
    if (!visit(name, isFolder)) break;
  }
  closedir(folder);
}

bool HoldsAnything(const std::wstring& folder) {
  bool found = false;
  VisitFolder(folder, [&](std::string_view, bool) {
    found = true;
    return false;
  });
  return found;
}

/// The files below a folder, as paths relative to it with "/" between their levels.
void ListFiles(const std::wstring& folder, const std::wstring& prefix, std::set<std::wstring>& files) {
  VisitFolder(folder + prefix, [&](std::string_view name, bool isFolder) {
    if (isFolder) {
      ListFiles(folder, prefix + FromUtf8(name) + L"/", files);
    } else {
      files.insert(prefix + FromUtf8(name));
    }
    return true;
  });
}

std::optional<std::set<std::wstring>> ReadList(const std::wstring& path) {
  const std::optional<std::wstring> text = ReadTextFile(path);
  if (!text) return std::nullopt;
  std::set<std::wstring> lines;
  std::wistringstream in(*text);
  for (std::wstring line; std::getline(in, line);) {
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    if (!line.empty() && line.front() != L'#') lines.insert(line);
  }
  return lines;
}

bool WriteList(const std::wstring& path, const std::set<std::wstring>& lines) {
  std::wstring text;
  for (const std::wstring& line : lines) text += line + L"\n";
  return WriteTextFile(path, text);
}

/// Settings belong to the user from the first start on.
bool IsSettingsFile(const std::wstring& path) {
  const size_t dot = path.rfind(L'.');
  if (dot == std::wstring::npos || path.find(L'/', dot) != std::wstring::npos) return false;
  std::wstring extension = path.substr(dot + 1);
  for (wchar_t& letter : extension) letter = static_cast<wchar_t>(std::towupper(letter));
  return extension == L"INI";
}

bool CopyFile(const std::wstring& from, const std::wstring& to) {
  const size_t slash = to.rfind(L'/');
  if (slash != std::wstring::npos && !MakeFolders(to.substr(0, slash + 1))) return false;
  const auto bytes = ReadWholeFile(from);
  const auto copy = bytes ? Files().Open(to, EOpenMode::CreateNew) : nullptr;
  return copy && copy->WriteAt(0, *bytes) && copy->Sync();
}

}  // namespace

bool DeliverShippedFiles(const std::wstring& shipped, const std::wstring& home, const std::wstring& baseline) {
  std::set<std::wstring> files;
  ListFiles(shipped, {}, files);
  const std::wstring listPath = home + kReceivedFilesList;
  const std::optional<std::set<std::wstring>> stored = ReadList(listPath);
  std::set<std::wstring> received = stored ? *stored : ReadList(baseline).value_or(files);

  bool delivered = true;
  const size_t before = received.size();
  for (const std::wstring& file : files) {
    if (received.contains(file)) continue;
    // A file of the user's own with that name stays as it is, and counts as given.
    if (IsSettingsFile(file) || GetFileStatus(home + file) || CopyFile(shipped + file, home + file)) {
      received.insert(file);
    } else {
      delivered = false;
    }
  }
  if (stored && received.size() == before) return delivered;
  return WriteList(listPath, received) && delivered;
}

std::wstring HomeFolder() {
  // Asked for whenever a setting is read, while its answer changes only with what it is made of: the variables that
  // name the folder, Qt's test mode and, for a relative name, the working folder.
  struct SAnswer {
    std::array<std::string, 3> variables;
    bool testMode = false;
    std::optional<std::filesystem::path> workingFolder;
    std::wstring folder;
  };
  // Kept for the process, not for each thread: the first use of a thread's own object that has to be destroyed with
  // the thread waits for any library that another thread is opening meanwhile. Never destroyed, so that a thread still
  // at work as the process ends finds it.
  struct SKept {
    std::mutex guard;
    std::optional<SAnswer> last;
  };
  static SKept& kept = *new SKept;
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  };
  const auto workingFolder = [] {
    std::error_code unknown;
    return std::filesystem::current_path(unknown);
  };
  std::array<std::string, 3> variables{variable("TARVEX_HOME"), variable("XDG_DATA_HOME"), variable("HOME")};
  const bool testMode = QStandardPaths::isTestModeEnabled();
  {
    const std::scoped_lock lock(kept.guard);
    const std::optional<SAnswer>& last = kept.last;
    if (last && last->variables == variables && last->testMode == testMode &&
        (!last->workingFolder || *last->workingFolder == workingFolder()))
      return last->folder;
  }

  QString folder = qEnvironmentVariable("TARVEX_HOME");
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tarvex";
  std::optional<std::filesystem::path> from;
  if (QDir::isRelativePath(folder)) from = workingFolder();
  std::wstring answer = QDir(folder).absolutePath().toStdWString() + L"/";
  const std::scoped_lock lock(kept.guard);
  kept.last = SAnswer{std::move(variables), testMode, std::move(from), answer};
  return answer;
}

std::wstring ShippedDataFolder() {
  const std::filesystem::path prefix = std::filesystem::path(ToUtf8(ExecutablePath())).parent_path().parent_path();
  return FromUtf8((prefix / "share/tarvex/").native());
}

std::wstring ExecutablePath() {
  static const std::wstring path = CanonicalPath(L"/proc/self/exe");
  return path;
}

bool PrepareHomeFolder() { return PrepareHomeFolder(HomeFolder()); }

bool PrepareHomeFolder(const std::wstring& home) {
  const std::wstring data = ShippedDataFolder();
  const std::wstring shipped = data + L"home/";
  if (HoldsAnything(home)) {
    // A file that could not be delivered is tried again at the next start; the program runs without it.
    DeliverShippedFiles(shipped, home, data + L"home-baseline.txt");
    return true;
  }
  if (CopyFolder(shipped, home)) {
    std::set<std::wstring> files;
    ListFiles(shipped, {}, files);
    // Without its list the folder counts as an older version's, which is given only what it lacks.
    WriteList(home + kReceivedFilesList, files);
    return true;
  }

  const int error = LastFileError();
  std::error_code ignored;
  for (const SFileStatus& entry : ListFolder(home)) std::filesystem::remove_all(ToUtf8(home + entry.name), ignored);
  SetLastFileError(error);
  return false;
}
