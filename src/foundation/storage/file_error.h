#pragma once

/// The file layer's own error numbers. Numbers below 1000 are `errno` values; `CMsgBox::SystemError` shows both.
namespace file_error {
inline constexpr int None = 0;
inline constexpr int InUse = 1000;           ///< Another user of the file refused the access mode.
inline constexpr int SubsetMissing = 1001;   ///< The file is not on disk, or does not list the type.
inline constexpr int BeyondEnd = 1002;       ///< The subset lies beyond the end of the file.
inline constexpr int HeaderMismatch = 1003;  ///< The segment header contradicts the directory.
inline constexpr int SharingRefused = 1004;  ///< Another open copy would not supply its data.
inline constexpr int NotASubsetFile = 1005;
inline constexpr int RecordUnwritable = 1006;  ///< The record could not produce its bytes.
inline constexpr int RecordUnreadable = 1007;  ///< The record is damaged, or newer than this program.
inline constexpr int DirectoryFull = 1008;
inline constexpr int SegmentCopyFailed = 1009;

/// Whether the error says that the file holds less, or other, than its directory promises.
inline constexpr bool IsDamage(int error) {
  return error == BeyondEnd || error == HeaderMismatch || error == RecordUnreadable;
}
}  // namespace file_error
