#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "foundation/file_spec.h"
#include "foundation/storage/attribute_subset.h"

class CReadSegment;
class CSeqFileSegment;
class CWriteSegment;
class SubsetStore;

/// While one lives, no subset file shows its errors, not even one that is opened meanwhile; each keeps its last error.
/// For unattended saves, which tell the operator in their own words. UI thread only, like every file.
class CQuietFileErrors final {
 public:
  CQuietFileErrors() { ++depth_; }
  ~CQuietFileErrors() { --depth_; }
  CQuietFileErrors(const CQuietFileErrors&) = delete;
  CQuietFileErrors& operator=(const CQuietFileErrors&) = delete;

  static bool IsActive() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;
};

/// An open subset file: any number of records, each under its own type, and the attributes of the whole. The file
/// manager makes it and shares it among all users of its path. docs/file-format.md gives the bytes.
///
/// Damage and failed writes are shown to the operator; `GetLastError` keeps the number (file_error.h).
class CSubsetFile final {
 public:
  /// Opens the file or prepares a new one; see `IsOpen`.
  CSubsetFile(CFileManager& manager, const CFileSpec& path, const CSubsetKey& key, EOpenType type);
  CSubsetFile(const CSubsetFile&) = delete;
  CSubsetFile& operator=(const CSubsetFile&) = delete;
  /// Closes the open segments, and waits for what has not reached the disk.
  ~CSubsetFile();

  bool IsOpen() const { return open_; }
  /// False for a new file until its first write.
  bool IsOnDisk() const;
  bool IsReadOnly() const { return readOnly_; }
  /// A file that opened read-only because it could not be written then (`EOpenType::Protected`) opens again for
  /// writing once it may be written, and its records keep what they hold in memory. True when it may be written now;
  /// otherwise `GetLastError` says why, in the system's own words where it can, and the file stays as it was.
  [[nodiscard]] bool OpenForWriting();
  int GetLastError() const { return lastError_; }
  void SetLastError(int error) { lastError_ = error; }
  /// Keeps the error and shows it with the file's path; a failed write with the advice for its cause.
  void OnFileError(int error, bool writing = false);
  /// Shows no error from now on, also not as it closes: for a file whose user has told of its failure in its own words.
  void KeepQuiet() { quiet_ = true; }
  /// Whether a read since the file was opened found an entry damaged (`file_error::IsDamage`). The damage was shown as
  /// it was found, unless `CQuietFileErrors` was in force.
  bool HasFoundDamage() const { return damaged_; }
  const CFileSpec& GetFileSpec() const { return path_; }
  const CSubsetKey& GetKey() const { return key_; }
  EAccessMode GetAccessMode(const CBaseKQI* user) const;
  bool SetAccessMode(const CBaseKQI* user, EAccessMode mode);

  // Subsets.

  /// Reads the entry of the record's type. A missing entry comes from the manager's default file; when that lacks it
  /// too the record is untouched. A damaged entry is an error.
  bool ReadSubset(CFileKQI& record);
  /// `ReadSubset`, but with `mayShare` an editor that holds the same subset supplies its unsaved data.
  bool ReadSubsetShared(CFileKQI& record, bool mayShare = true);
  /// Stores the record under its type, making the file if need be. After a failure the entry is as it was, or new.
  [[nodiscard]] bool WriteSubset(const CFileKQI& record);
  bool HasSubset(SubsetType type) const;
  std::set<SubsetType> GetSubsetTypes() const;
  /// 0 when the type is absent.
  std::uint32_t GetSubsetLength(SubsetType type) const;
  /// Both take effect on disk with the next write.
  void RemoveSubset(SubsetType type);
  /// Removes all but the attributes.
  void RemoveDynamicSubsets();
  /// Replaces the file's document by what `write` stores. When that fails, the file stays as it was.
  [[nodiscard]] bool ReplaceDocument(const std::function<bool()>& write);

  [[nodiscard]] bool CreateOnDisk();
  /// Returns once all that was written has reached the disk. False for a file that is not on disk.
  [[nodiscard]] bool Sync();
  bool Reopen();

  // Attributes. They change in memory until `WriteAttributes`.

  const CFAttrGroup& GetAttributeGroup() const { return attributes_.GetGroup(); }
  const CStr& GetAttribute(AttributeId id) const { return GetAttributeGroup().GetValue(id); }
  void ListAttributes(AttributeValues& values) const { GetAttributeGroup().List(values); }
  bool MatchAttribute(const CFAttrValue& condition) const { return GetAttributeGroup().Match(condition); }
  bool HasAttribute(const CFAttrValue& condition) const { return GetAttributeGroup().HasValue(condition); }
  void SetAttribute(AttributeId id, const CStr& text) { attributes_.GetGroup().Set(id, text); }
  void SetAttribute(const CFAttrValue& value) { attributes_.GetGroup().Set(value); }
  void SetAttributes(const AttributeValues& values) { attributes_.GetGroup().SetAll(values); }
  void SetStatusAttribute(std::uint16_t status);
  /// Stores the attributes and hands them to the folder's cache. Does nothing, successfully, in a file that is
  /// read-only or not on disk yet.
  [[nodiscard]] bool WriteAttributes();

  // Sequential segments (seq_file_segment.h). The result is never null; one that failed carries its code.

  /// Types from the boundary upwards are segments.
  void SetSegmentBoundary(SubsetType type);
  SubsetType GetSegmentBoundary() const;
  /// Starts a segment under the first free type from 2,000 + `firstNumber`.
  std::unique_ptr<CWriteSegment> CreateWriteSegment(const CBaseKQI* owner, std::uint16_t firstNumber = 0);
  /// Starts a segment under this type, which must be the first free one.
  std::unique_ptr<CWriteSegment> OpenWriteSegmentFor(SubsetType type, const CBaseKQI* owner);
  std::unique_ptr<CReadSegment> OpenReadSegment(const CBaseKQI* owner, SubsetType type, bool checkOwner = true);
  /// The owner must be a user of both files.
  [[nodiscard]] bool CopySegmentsTo(const CBaseKQI* owner, CSubsetFile& other);

  // For the file manager.

  void AddUse() { ++useCount_; }
  /// Closes the segments whose owners have left, and answers how many uses remain.
  int ReleaseUse();
  int GetUseCount() const { return useCount_; }
  /// The directory as text, for diagnosis.
  CStr Dump() const;

 private:
  friend class CSeqFileSegment;

  void OpenExisting();
  bool Decode(CFileKQI& record, ByteReader in);
  bool CheckWrite(bool succeeded);
  void UpdateCache();
  bool IsUser(const CBaseKQI* user) const;
  SubsetType FindFreeSegmentType(int from) const;

  CFileManager& manager_;
  CFileSpec path_;
  CSubsetKey key_;
  bool readOnly_;
  /// Read-only only because it could not be written when it opened.
  bool protected_;
  bool quiet_;
  bool open_ = false;
  bool damaged_ = false;
  int useCount_ = 0;
  int lastError_ = 0;
  std::unique_ptr<SubsetStore> store_;
  CFAttrSubset attributes_;
  std::vector<CSeqFileSegment*> segments_;
};
