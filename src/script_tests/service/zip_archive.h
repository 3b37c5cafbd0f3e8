#pragma once

#include <vector>

#include "foundation/file_spec.h"
#include "platform/bytes.h"

/// Writes a ZIP archive whose entries are compressed with deflate. The archive reaches the disk as a whole at `Close`;
/// until then every entry is held in memory, so that a file may be deleted as soon as it has been added.
class CZipArchive {
 public:
  CZipArchive() = default;
  CZipArchive(const CZipArchive&) = delete;
  CZipArchive& operator=(const CZipArchive&) = delete;
  /// Discards an archive that was not closed.
  ~CZipArchive();

  /// Replaces any file of that name at `Close`. False when the archive library or the file is not at hand.
  bool Create(const CFileSpec& path);
  /// The file's bytes under `name`; false when it cannot be read or added.
  bool AddFile(const CFileSpec& file, const CStr& name);
  bool AddBytes(Bytes bytes, const CStr& name);
  /// Writes the archive; false when it could not be written, which leaves no archive behind.
  [[nodiscard]] bool Close();
  /// The C library's number for why `Create` or `Close` failed; 0 when the archive library did not say.
  int GetSystemError() const { return systemError_; }

 private:
  struct zip* archive_ = nullptr;
  int systemError_ = 0;
  std::vector<Bytes> contents_;
};
