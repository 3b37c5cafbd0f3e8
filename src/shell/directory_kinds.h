#pragma once

#include <map>
#include <set>
#include <string>

#include "ui_framework/files/file_list_entry.h"

/// The folders in which the program keeps its kinds of file.
enum class EDirectoryKind {
  Default,  ///< For files that have no folder of their own.
  Sample,
  Convert,
  Method,
  Script,
  UserDiagnosticScript,
  ScriptTemplate,
  Template,
  Parameter,
  ZTable,
  Library,
  Start,  ///< Saved reports.
  Reference,
  Developer,
  Import,
  Export,
  Repository,
  UserPythonScript,
  ProblemDiagnostic,
  BasicModeExport,
};

/// One entry for each kind, which stays at its address.
class DirectoryKinds {
 public:
  DirectoryKinds();

  SFileListEntry& operator[](EDirectoryKind kind) { return entries_.at(kind); }

  /// A stored folder that does not exist is replaced by the home folder until the program ends, and kept in the
  /// settings (`SFileListEntry::ReadSettings`).
  void Read(const CFileSpec& settings);
  /// Tells the user in one notice of each stored folder that did not exist when the settings were read.
  void TellUnavailableFolders() const;
  /// The template and repository folders are the site's choice, and are never written.
  [[nodiscard]] bool Write(const CFileSpec& settings) const;
  /// Each folder that the kinds name, once; the home folder among them.
  std::set<std::wstring> Folders() const;

 private:
  std::map<EDirectoryKind, SFileListEntry> entries_;
};
