#pragma once

#include "foundation/storage/file_attributes.h"
#include "foundation/storage/file_type_data.h"
#include "foundation/storage/subset_key.h"
#include "ui_framework/files/file_list_entry.h"

class CFileManager;

/// The folders that are not found through a file category.
enum class ESpecialFolder { Start, UserScript, Repository };

/// What file selectors and file combos need of the file subsystem, which is the one implementation while it lives.
class CFileLocations {
 public:
  /// Null while there is no file subsystem. Selectors and combos then list no data files and check no creators.
  static CFileLocations* Get();

  virtual CFileManager& GetFileManager() = 0;
  /// The directory kind in which the files of a category live.
  virtual SFileListEntry& GetFileType(EFileCategory category) = 0;
  virtual SFileListEntry& GetSpecialFolder(ESpecialFolder folder) = 0;
  /// The file of the open default document of that type; empty when there is none.
  virtual CFileSpec GetOpenSubsetPath(SubsetType type) = 0;
  /// The type of the document in the active window; 0 when there is none.
  virtual SubsetType GetActiveDocumentType() = 0;
  /// Whether the file's creator is listed as one of the second class of instruments.
  virtual bool IsFileOpenMode2(const CFileSpec& path) = 0;

 protected:
  CFileLocations();
  virtual ~CFileLocations();
};

/// The first data file in the category's folder, and of its extension, whose attribute equals `text`; else empty.
CFileSpec FindFileByField(EFileCategory category, AttributeId id, const CStr& text);

/// The directory kind of a category; the home folder while there is no file subsystem.
SFileListEntry& FolderOf(EFileCategory category);
