#pragma once

#include <sys/types.h>

#include <optional>

#include "foundation/file_spec.h"

/// Who may use a protected file, by the section "NetworkInstall" of the administration utility's settings. Where a
/// group is not known, the user is told and there are no permissions.
class FilePermissions {
 public:
  /// Administrators may change the file, and so may `userName` unless that is empty. Others may read it, except on a
  /// network installation.
  static std::optional<FilePermissions> ForPasswordFile(const CFileSpec& file, const CFileSpec& settings,
                                                        const CStr& userName);
  /// Everyone may change the file; on a network installation, the group that stands for everyone.
  static std::optional<FilePermissions> ForSharedFile(const CFileSpec& file, const CFileSpec& settings);

  /// After a failure `LastFileError` says why.
  [[nodiscard]] bool ApplyTo(const CFileSpec& file) const;

 private:
  FilePermissions(mode_t mode, gid_t group, std::optional<uid_t> owner) : mode_(mode), group_(group), owner_(owner) {}

  mode_t mode_;
  gid_t group_;
  std::optional<uid_t> owner_;
};

/// The domain on which accounts are looked up; empty for this computer.
CStr ReadAccountDomain(const CFileSpec& settings);
