#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/storage/attribute_database.h"
#include "foundation/storage/file_selector_item.h"

class CFileManager;

/// The attributes of the data files in one folder, so that it can be listed without opening them. They are kept in
/// memory and, where that is possible, in a database in the folder, which other instances of the program share. A
/// locked or unwritable database costs speed at the next start and nothing else.
class CFAttrDirectory {
 public:
  /// `path` is the folder, or any file in it.
  CFAttrDirectory(CFileManager& owner, const CFileSpec& path);

  /// The one spelling of the path's folder.
  static CFileSpec GetCanonicalFolder(const CFileSpec& path);
  /// Begins reading the caches of folders that will be wanted soon; see `AttributeDatabase::ReadAhead`.
  static std::shared_future<void> ReadAhead(const std::vector<CFileSpec>& folders);
  /// Whether the path's folder is spelled like this one.
  bool IsForDirectory(const CFileSpec& path) const;

  std::int32_t GetSequenceNumber() const { return database_.GetSequenceNumber(); }
  /// False when the number is kept in memory only.
  bool SetSequenceNumber(std::int32_t number) { return database_.SetSequenceNumber(number); }

  /// Opens the files that have changed, then lists in the order of their names those that the owner accepts or an
  /// `include` condition matches, less those that an `exclude` condition matches. False when the folder is gone.
  bool QueryDirectory(FileSelectorItems& items, const AttributeValues& include, const AttributeValues& exclude);
  /// Brings the cache up to date even in audit mode, where nothing else lets in a file that was put there from outside.
  void Rebuild();
  /// Brings one file up to date, as `QueryDirectory` does all.
  void RefreshFile(const CFileSpec& file);

  /// Replaces what is known of a file.
  void UpdateFileAttributes(const CFileSpec& file, const CFAttrGroup& attributes, std::int64_t time);
  /// Adds to what is known of a file.
  void SetFileAttributes(const CFileSpec& file, const AttributeValues& values);
  void SetFileAttribute(const CFileSpec& file, const CFAttrValue& value) { SetFileAttributes(file, {value}); }
  /// For a file that does not exist, answers with the attribute of the unsaved document of that name.
  CStr GetFileAttribute(const CFileSpec& file, AttributeId id) const;
  AttributeValues GetFileAttributes(const CFileSpec& file) const;
  /// 0 for an unknown file.
  std::int64_t GetFileTimeStamp(const CFileSpec& file) const;

 private:
  struct Listed {
    const CFAttrDirEntry* entry;
    bool twin;  // Its name differs from the one before only in case.
  };

  const CFAttrDirEntry* Find(const CFileSpec& file) const;
  void Store(CFAttrDirEntry entry);
  void Save();
  void ReadDirectory();
  void ScanDirectory();
  void ReadChangedFiles(std::vector<CFAttrDirEntry> changed);
  void Sort();
  FileSelectorItems BuildFileList(const AttributeValues& include, const AttributeValues& exclude);

  CFileManager& owner_;
  CStr folder_;
  bool auditMode_;  // Only what the program itself writes enters the cache, and nothing leaves the database.
  AttributeDatabase database_;
  std::unordered_map<std::wstring, CFAttrDirEntry> entries_;
  std::set<std::wstring> unsaved_;  // Changed or removed, and not so in the database yet.
  std::vector<Listed> sorted_;      // Empty while out of date.
  std::optional<std::int64_t> folderTime_;
};
