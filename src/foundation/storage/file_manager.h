#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/file_spec.h"
#include "foundation/storage/file_attributes.h"
#include "foundation/storage/file_selector_item.h"
#include "foundation/storage/hub.h"

class CFAttrDirectory;
class CSubsetFile;

/// The outcome of listing a folder.
enum class EQueryResult : std::int32_t { Ok = 0, NoFolder = 1 };

/// Shares each open subset file among its users, keeps the default files that stand in for missing subsets, and fronts
/// the attribute cache of each folder. The program has one, which outlives every subset. UI thread only.
class CFileManager final : public Hub {
 public:
  /// What a folder without a cache answers as its sequence number.
  static constexpr std::int32_t kNoSequenceNumber = 100'000;

  /// `creatorName` is this product's code. With `noCache`, opening a file does not touch its folder's cache.
  explicit CFileManager(const CStr& creatorName, bool noCache = false);
  ~CFileManager() override;

  // Files.

  /// Opens a file or joins its users; `user` may be null. The manager owns the result until the last `CloseFile`.
  /// Null on failure, and `GetState` tells why.
  CSubsetFile* OpenFile(CBaseKQI* user, const CFileSpec& path, EAccessMode mode, bool checkCache, EOpenType type);
  CSubsetFile* OpenFileForSubset(CBaseKQI* user, const CFileSpec& path, EAccessMode mode, bool checkCache) {
    return OpenFile(user, path, mode, checkCache, EOpenType::Create);
  }
  /// Ends one use of the file. Pass the same user as to `OpenFile`.
  void CloseFile(const CBaseKQI* user, CSubsetFile* file);
  /// Closes every file that the user has open.
  void ReleaseSubset(const CBaseKQI* user);
  /// Why the last failed open failed (file_error.h). Success does not clear it.
  int GetState() const { return state_; }

  // Default files.

  /// Records the default file of a type and opens it.
  void SetDefaultFilePath(const CFileSpec& path, SubsetType type);
  /// Opens the type's default file afresh and makes it the one that stands in for missing subsets.
  void OpenDefaultFile(SubsetType type);
  bool IsDefaultFile(const CFileSpec& path) const;
  /// The types that have a default file, with its path.
  const std::map<SubsetType, CFileSpec>& GetRecordedTypes() const { return defaultPaths_; }
  /// False when the current default file does not hold the record's type.
  bool ReadFromDefaultFile(CFileKQI& record);
  /// For documents that no default file serves: while one lives, what a file lacks is left at its defaults.
  class DefaultFileSuspension {
   public:
    explicit DefaultFileSuspension(CFileManager* manager)
        : manager_(manager), wasSuspended_(manager && std::exchange(manager->readingDefault_, true)) {}
    DefaultFileSuspension(const DefaultFileSuspension&) = delete;
    DefaultFileSuspension& operator=(const DefaultFileSuspension&) = delete;
    ~DefaultFileSuspension() {
      if (manager_) manager_->readingDefault_ = wasSuspended_;
    }

   private:
    CFileManager* manager_;
    bool wasSuspended_;
  };

  // The attribute cache. Only a folder that does not exist has none.

  /// The cache of the path's folder, made on first use; null when there is no such folder.
  CFAttrDirectory* GetAttrCache(const CFileSpec& path);
  bool HasAttrCache(const CFileSpec& path) { return GetAttrCache(path) != nullptr; }
  /// Creates the last level of the path's folder when it is missing. True when the folder then has a cache.
  bool EnsureDirectory(const CFileSpec& path);
  /// Empty when the cache does not know the file or the attribute.
  CStr GetFileAttribute(const CFileSpec& path, AttributeId id);
  AttributeValues GetFileAttributes(const CFileSpec& path);
  /// Changes the cache, not the file.
  bool SetFileAttribute(const CFileSpec& path, AttributeId id, const CStr& text);
  /// When the cached attributes were written, in seconds since 1970; 0 for an unknown file.
  std::int64_t GetFileTimeStamp(const CFileSpec& path);
  std::int32_t GetSequenceNumber(const CFileSpec& path);
  void IncrementSequenceNumber(const CFileSpec& path);
  /// Brings the cache of the path's folder up to date.
  void RefreshFolder(const CFileSpec& path);
  /// Lists the path's folder, or every folder of a library: the files of the accepted creators and those that match an
  /// `include` condition, less those that match an `exclude` condition. The path's file name does not filter.
  EQueryResult QueryDirectory(const CFileSpec& path, FileSelectorItems& items, const AttributeValues& include = {},
                              const AttributeValues& exclude = {});
  /// The creators whose files every listing shows.
  void SetAcceptedFileIds(const AttributeValues& ids) { acceptedIds_ = ids; }
  const AttributeValues& GetAcceptedFileIds() const { return acceptedIds_; }
  /// The creators of related products, kept for the shell.
  void SetSecondFileIds(const AttributeValues& ids) { secondIds_ = ids; }
  const AttributeValues& GetSecondFileIds() const { return secondIds_; }

  // Creators.

  void SetCreatorName(SubsetType type, const CStr& name) { creatorNames_[type] = name; }
  /// The type's own creator name, or else the product's.
  CStr GetCreatorName(SubsetType type = 0) const;
  /// Whether the type belongs to the sister product that reduces the data of the whole family.
  bool IsLumenoCreator(SubsetType type = 0) const;
  /// Whether this program treats that creator's documents as its own.
  bool IsKnownCreator(const CStr& name) const;

 private:
  CSubsetFile* FindOpenFile(const CSubsetKey& key) const;
  CSubsetFile* OpenNewFile(const CFileSpec& path, const CSubsetKey& key, EOpenType type);

  std::vector<std::unique_ptr<CSubsetFile>> files_;
  std::vector<std::unique_ptr<CFAttrDirectory>> caches_;
  int state_ = 0;
  bool noCache_;
  bool readingDefault_ = false;
  AttributeValues acceptedIds_;
  AttributeValues secondIds_;
  std::map<SubsetType, CSubsetFile*> defaultFiles_;
  CSubsetFile* currentDefault_ = nullptr;
  std::map<SubsetType, CStr> creatorNames_;
  std::map<SubsetType, CFileSpec> defaultPaths_;
};
