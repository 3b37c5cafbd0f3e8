#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage/directory.h"
#include "foundation/storage/subset_format.h"
#include "platform/file_system.h"

/// The bytes of a subset file: where each subset lies, and the order of writes that keeps the file whole.
///
/// One rule serves throughout: nothing that the directory on disk refers to is overwritten. New data goes to unused
/// space, then the directory is written, and only then is the old place free. The one exception is a change within a
/// single page, which the system writes wholly or not at all. So wherever the process ends or a write fails, each
/// subset holds its old or its new content.
///
/// After a failure `GetError` says why (file_error.h). Nothing is shown to the operator here.
class SubsetStore {
 public:
  /// Stands for a file that is not on disk yet, until `Open` or the first write.
  explicit SubsetStore(std::wstring path) : path_(std::move(path)) {}

  [[nodiscard]] bool Open(bool readOnly);
  /// Makes the file, with an empty directory, unless it is on disk already.
  [[nodiscard]] bool Create();
  /// Opens the path again, unless it still names the open file. On failure the former handle stays.
  bool Reopen();
  /// Returns once all that was written is on the disk, under the file's name.
  [[nodiscard]] bool Sync();

  bool IsOnDisk() const { return file_ != nullptr; }
  bool HasUnsyncedWrites() const { return unsynced_; }
  int GetError() const { return error_; }
  const CDirectory& GetDirectory() const { return directory_; }
  void SetSegmentBoundary(SubsetType type) { directory_.SetBoundary(type); }
  /// The offset past the last byte that is in use.
  std::uint64_t GetLogicalEnd();

  std::optional<Bytes> Read(SubsetType type);
  [[nodiscard]] bool Write(SubsetType type, ByteSpan data);
  /// Takes effect on disk with the next write.
  void Remove(SubsetType type);
  /// Removes every part of a document and every segment; the attributes stay.
  void RemoveDocument();

  /// Removes the document, and keeps the disk from seeing that and all further changes until `CommitReplacement`.
  void BeginReplacement();
  [[nodiscard]] bool CommitReplacement();
  /// Back to the state at `BeginReplacement`. A file that was made since is deleted.
  void AbandonReplacement();
  bool IsReplacing() const { return beforeReplacement_ != nullptr; }

  /// Starts an empty sequential segment at the end of the file.
  [[nodiscard]] bool CreateSegment(SubsetType type);
  /// Names the segment that is growing at the end of the file, in front of which other data finds room; 0 for none.
  void SetGrowingSegment(SubsetType type) { growingSegment_ = type; }
  SubsetType GetGrowingSegment() const { return growingSegment_; }
  /// The length of a segment's data; nothing when the type is no segment of this file.
  std::optional<std::uint32_t> GetSegmentLength(SubsetType type);
  [[nodiscard]] bool AppendToSegment(SubsetType type, ByteSpan data);
  [[nodiscard]] bool ReadFromSegment(SubsetType type, std::uint32_t position, std::span<std::uint8_t> buffer);

 private:
  /// A region that is no longer needed, but that the directory on disk may still refer to.
  struct Retired {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    std::optional<std::uint32_t> freeMark;  // The length to write into a "FREE" header there.
  };

  struct Snapshot {
    CDirectory directory;
    std::vector<Retired> retired;
    bool directoryChanged = false;
    bool onDisk = false;
  };

  std::optional<Bytes> ReadEntry(const SDirectoryEntry& entry);
  void DistrustDamage();
  bool Restore();
  bool Publish(ByteSpan content);

  bool Overwrite(const SDirectoryEntry& entry, ByteSpan stored, ByteSpan data);
  bool OverwriteBehindCopy(const SDirectoryEntry& entry, ByteSpan data);
  bool Move(SubsetType type, ByteSpan data);
  std::optional<std::uint32_t> Allocate(std::uint64_t size);
  std::optional<std::uint32_t> AllocateAtEnd(std::uint64_t size);
  std::optional<std::uint32_t> AllocateBeforeSegment(std::uint32_t size);
  bool CopySegment(const SDirectoryEntry& segment, std::uint64_t offset);

  void SetEntry(SubsetType type, std::uint64_t offset, std::uint64_t length);
  void Retire(const SDirectoryEntry& entry, bool mark);
  bool Commit();
  bool MoveDirectory();
  CDirectory WithRetiredSpaceFree() const;
  bool FinishCommit(const CDirectory& written);

  bool WriteAt(std::uint64_t offset, ByteSpan bytes);
  bool Fail(int error);

  std::wstring path_;
  std::unique_ptr<File> file_;
  bool readOnly_ = false;
  bool unsynced_ = false;
  int error_ = 0;
  SFileHeader header_;
  CDirectory directory_;
  bool directoryChanged_ = false;
  std::vector<Retired> retired_;
  SubsetType growingSegment_ = 0;
  std::unique_ptr<Snapshot> beforeReplacement_;
};
