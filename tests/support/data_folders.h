#pragma once

#include "foundation/storage/file_manager.h"
#include "ui_framework/files/file_locations.h"

namespace test {

/// The file subsystem of a test that does not start the application: a file manager for the product "5917", and the
/// folders "samples", "methods", "params" and "repository" in the home folder.
class DataFolders : public CFileLocations {
 public:
  DataFolders();

  /// Writes a data file that holds nothing but attributes.
  CFileSpec AddFile(const CStr& pathInHome, const CStr& description, int status = 0, const CStr& creator = L"5917");

  CFileManager& GetFileManager() override { return manager; }
  SFileListEntry& GetFileType(EFileCategory category) override;
  SFileListEntry& GetSpecialFolder(ESpecialFolder folder) override;
  CFileSpec GetOpenSubsetPath(SubsetType /*type*/) override { return CFileSpec::InHome(L"tarvex.SMP"); }
  SubsetType GetActiveDocumentType() override { return 0; }
  bool IsFileOpenMode2(const CFileSpec& /*path*/) override { return false; }

  CFileManager manager{L"5917"};
  SFileListEntry samples;
  SFileListEntry methods;
  SFileListEntry params;
  SFileListEntry repository;
};

}  // namespace test
