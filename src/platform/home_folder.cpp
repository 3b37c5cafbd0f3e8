#include "platform/home_folder.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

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

}  // namespace

std::wstring HomeFolder() {
  QString folder = qEnvironmentVariable("TARVEX_HOME");
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tarvex";
  return QDir(folder).absolutePath().toStdWString() + L"/";
}

std::wstring ShippedDataFolder() {
  const std::filesystem::path prefix = std::filesystem::path(ToUtf8(ExecutablePath())).parent_path().parent_path();
  return FromUtf8((prefix / "share/tarvex/").native());
}

std::wstring ExecutablePath() {
  static const std::wstring path = CanonicalPath(L"/proc/self/exe");
  return path;
}

bool PrepareHomeFolder() {
  const std::wstring home = HomeFolder();
  if (!ListFolder(home).empty()) return true;
  if (CopyFolder(ShippedDataFolder() + L"home/", home)) return true;

  const int error = LastFileError();
  std::error_code ignored;
  for (const SFileStatus& entry : ListFolder(home)) std::filesystem::remove_all(ToUtf8(home + entry.name), ignored);
  SetLastFileError(error);
  return false;
}
