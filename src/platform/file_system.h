#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

/// An open file; destroying it closes it. After a failure `LastFileError` says why.
class File {
 public:
  virtual ~File() = default;

  /// Fills the whole buffer; false when the file ends first.
  [[nodiscard]] virtual bool ReadAt(uint64_t offset, std::span<uint8_t> buffer) = 0;
  /// Writes all of `bytes`; after a failure any leading part of them may have been written.
  [[nodiscard]] virtual bool WriteAt(uint64_t offset, ByteSpan bytes) = 0;
  [[nodiscard]] virtual bool Truncate(uint64_t size) = 0;
  /// Returns once all that was written is on the disk.
  [[nodiscard]] virtual bool Sync() = 0;
  virtual uint64_t Size() = 0;
  /// Whether `path` names this very file still, so that opening it again would give the same file. False when that
  /// cannot be told.
  virtual bool IsAt(std::wstring_view /*path*/) { return false; }
};

enum class EOpenMode {
  Read,          ///< An existing file.
  ReadWrite,     ///< An existing file.
  OpenOrCreate,  ///< Reading and writing; what the file holds stays.
  Overwrite,     ///< Reading and writing; the file is made or emptied.
  CreateNew,     ///< Reading and writing; fails when the file exists.
};

/// Everything that changes a file goes through here, so that a test can make it fail. The base is the real thing.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  /// Null on failure, and for anything but a regular file.
  virtual std::unique_ptr<File> Open(std::wstring_view path, EOpenMode mode);
  /// Replaces `to` in one step.
  [[nodiscard]] virtual bool Rename(std::wstring_view from, std::wstring_view to);
  /// Removes a file or an empty folder.
  virtual bool Remove(std::wstring_view path);
  /// Makes the last level of `path`; true also when it is a folder already.
  virtual bool MakeFolder(std::wstring_view path);
};

FileSystem& Files();

/// `files` (not owned; null for the real one) serves `Files()` from now on.
void ReplaceFileSystem(FileSystem* files);

/// The C library's number for the latest failure of an operation in this header.
int LastFileError();
void SetLastFileError(int error);

/// How often this program has begun to change the file `path`, as spelled, through `Files()`: writing, renaming or
/// removing it. A reader may keep what it read while this stays, and the file's times on the disk too.
uint64_t ChangesTo(std::wstring_view path);

std::optional<Bytes> ReadWholeFile(std::wstring_view path);
/// The text of a file that a user supplies; see `DecodeText`.
std::optional<std::wstring> ReadTextFile(std::wstring_view path);

/// Afterwards the file holds `bytes`; after a failure or a crash it is as it was. Its permissions are kept.
[[nodiscard]] bool WriteFileAtomically(std::wstring_view path, ByteSpan bytes);
/// The same for text, as UTF-8.
[[nodiscard]] bool WriteTextFile(std::wstring_view path, std::wstring_view text);
/// The same, for a file whose loss with a crash of the system would cost little: the caller does not wait for the
/// disk, which receives the text from another thread a moment later. A crash of the system in that moment may leave
/// the file empty.
[[nodiscard]] bool WriteTextFileSoon(std::wstring_view path, std::wstring_view text);

/// Removes from `folder` what the writes above leave there when their process ends in the middle: the work file
/// "<name>.new<process id>" beside the file that it was to replace. The file of a process that still runs, this one or
/// another, stays.
void RemoveAbandonedWorkFiles(std::wstring_view folder);

/// Makes every missing level of `path`.
bool MakeFolders(std::wstring_view path);

struct SFileStatus {
  std::wstring name;  ///< Without the folder.
  bool isFolder = false;
  uint64_t size = 0;
  int64_t modified = 0;  ///< Seconds since 1970.
  int32_t modifiedNanoseconds = 0;
};

/// Nothing when there is no such entry.
std::optional<SFileStatus> GetFileStatus(std::wstring_view path);
/// The entries of a folder, in no particular order; none when it cannot be read.
std::vector<SFileStatus> ListFolder(std::wstring_view path);
/// Whether an existing file or folder may be written.
bool CanWrite(std::wstring_view path);

/// The one spelling of a path, whether it exists or not: absolute, with links, "." and ".." resolved.
std::wstring CanonicalPath(std::wstring_view path);
