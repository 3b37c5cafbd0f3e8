#include "shell/directory_kinds.h"

#include <algorithm>
#include <vector>

#include "foundation/msg_box.h"
#include "platform/home_folder.h"
#include "texts/shell.h"

namespace {

struct Row {
  EDirectoryKind kind;
  const wchar_t* settingsName;
  const wchar_t* mask;
  TextId missingFolder;
};

using enum EDirectoryKind;

constexpr Row kRows[] = {
    {Default, L"", L"*.*", text::SampleFolderMissing},
    {Sample, L"SampleDirectoryInfo", L"*.SMP", text::SampleFolderMissing},
    {Convert, L"ConvertDirectoryInfo", L"S*.DAT", text::ConvertFolderMissing},
    {Method, L"MethodDirectoryInfo", L"*.MTH", text::SampleFolderMissing},
    {Script, L"ScriptDirectoryInfo", L"*.DAV", text::ScriptFolderMissing},
    {UserDiagnosticScript, L"ScriptUserDiagDirectoryInfo", L"*.DAV", text::DiagnosticDataFolderMissing},
    {ScriptTemplate, L"ScriptTemplateDirectoryInfo", L"*.DAV", text::ScriptFolderMissing},
    {Template, L"TemplateDirectoryInfo", L"*.*", text::TemplateFolderMissing},
    {Parameter, L"ParamDirectoryInfo", L"*.*", text::DataFolderMissing},
    {ZTable, L"ZTableDirectoryInfo", L"*.*", text::ZTableFolderMissing},
    {Library, L"LibraryDirectoryInfo", L"*.*", text::LibraryFolderMissing},
    {Start, L"StartDirectoryInfo", L"*.REP", text::ReportFolderMissing},
    {Reference, L"ReferenceDirectoryInfo", L"*.REF", text::ReferenceFolderMissing},
    {Developer, L"DeveloperDirectoryInfo", L"*.*", text::DataFolderMissing},
    {Import, L"ImportDirectoryInfo", L"*.*", text::DataFolderMissing},
    {Export, L"ExportDirectoryInfo", L"*.*", text::ExportFolderMissing},
    {Repository, L"RepositoryDirectoryInfo", L"*.*", text::DataFolderMissing},
    {UserPythonScript, L"UserPythonScriptDirectoryInfo", L"*.PY", text::PythonFolderMissing},
    {ProblemDiagnostic, L"ProbDiagDirectoryInfo", L"*.zip", text::DiagnosticFolderMissing},
    {BasicModeExport, L"BasicModeExportDataDirInfo", L"*.*", text::ExportFolderMissing},
};

}  // namespace

DirectoryKinds::DirectoryKinds() {
  const CStr home = HomeFolder();
  for (const Row& row : kRows) entries_[row.kind] = {row.settingsName, home, row.mask, 0, row.missingFolder};
}

void DirectoryKinds::Read(const CFileSpec& settings) {
  for (auto& [kind, entry] : entries_) {
    if (kind != Default) entry.ReadSettings(settings);
  }
}

void DirectoryKinds::TellUnavailableFolders() const {
  // Kinds that share a folder, as samples and methods do, would say the same twice.
  std::vector<CStr> messages;
  for (const auto& [kind, entry] : entries_) {
    const CStr message = entry.GetUnavailableFolderMessage();
    if (!message.IsEmpty() && std::ranges::find(messages, message) == messages.end()) messages.push_back(message);
  }
  CStr notice;
  for (const CStr& message : messages) notice.AppendWithSeparator(message, L"\n\n");
  if (!notice.IsEmpty()) CMsgBox::Notice(notice + L"\n\n" + CStr(text::UnavailableFoldersKept));
}

bool DirectoryKinds::Write(const CFileSpec& settings) const {
  bool written = true;
  // What lies in the home folder is stored relative to it, so that the home folder can be moved or copied.
  const CStr home = HomeFolder();
  for (auto [kind, entry] : entries_) {
    if (kind == Default || kind == Template || kind == Repository) continue;
    if (entry.GetFolderText().StartsWith(home)) entry.path = entry.path.GetPath().From(home.GetLength());
    written = entry.WriteSettings(settings) && written;
  }
  return written;
}

std::set<std::wstring> DirectoryKinds::Folders() const {
  std::set<std::wstring> folders;
  for (const auto& [kind, entry] : entries_) folders.insert(entry.GetFolderText().Str());
  return folders;
}
