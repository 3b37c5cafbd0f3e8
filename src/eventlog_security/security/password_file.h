#pragma once

#include <array>

#include "foundation/file_spec.h"

/// One user's account, as the administration utility keeps it in "NAME.psw", and the lock files beside it. Names and
/// passwords compare without regard to case.
class CPasswordFile {
 public:
  static constexpr int kLongestUserName = 21;
  static constexpr int kLongestUserText = 101;
  static constexpr int kLongestPassword = 29;

  /// False, with the record unchanged, for a file that is missing, short or damaged.
  bool Read(const CFileSpec& file);
  /// Writes the user's file into the folder and protects it. The user must have an account on the computer. After a
  /// failure no new file is left, and an old one is whole. Empty `settings` are the administration utility's.
  [[nodiscard]] bool Write(const CStr& folder, const CFileSpec& settings = {}) const;

  /// Moves the current password into the history, and starts the new one's life; see `SetExpiry`.
  void SetPassword(const CStr& password, int expiryDays, int warningDays);
  const CStr& GetPassword() const { return password_; }
  int GetHistoryCount() const { return historyCount_; }
  /// False for the current password and for the `remembered` ones before it.
  bool IsNewPasswordAllowed(const CStr& candidate, int remembered) const;
  /// Reads the file, and tells whether it is this user's and holds this password.
  bool CheckLogon(const CFileSpec& file, const CStr& name, const CStr& password);

  /// The password expires that many days from now; with 0 it never does, and there is no warning.
  void SetExpiry(int days, int warningDays);
  /// The warning is due that many days before the expiry; with 0 there is none.
  void SetWarningTime(int days);
  bool IsPasswordExpired() const;
  bool IsExpiryWarningDue() const;

  /// These lock the application and the user, who must have a password file in the folder. Nothing here unlocks.
  void CreateLockFile(const CStr& folder);
  void CreateUserLockFile(const CStr& folder);
  bool IsUserLocked(const CStr& folder);
  /// Whether the last of those found or made a lock file.
  bool IsLocked() const { return locked_; }

  /// Gives a file the permissions of this user's password file.
  [[nodiscard]] bool SetFileSecurity(const CFileSpec& file, const CFileSpec& settings, bool withoutUser) const;
  /// Gives an existing file those of one that everyone may use. After a failure `LastFileError` says why.
  [[nodiscard]] static bool SetFileSecurityForPath(const CFileSpec& file);

  CStr userName;
  CStr userText;
  /// The administration utility gives these two their meaning.
  std::uint8_t flagByte = 0;
  std::uint16_t flagWord = 256;
  /// Cleared when the user turns out to be locked.
  std::uint8_t enabled = 1;

 private:
  /// Ends at a zero, or is full.
  using HistoryEntry = std::array<char16_t, kLongestPassword>;
  using History = std::array<HistoryEntry, 10>;

  static History FilledHistory(char16_t unit);
  bool Decode(const Bytes& bytes);
  /// Empty when a text is too long for the format.
  Bytes Encode() const;
  /// Empty when the user's name cannot be that of a file.
  CFileSpec UserFile(const CStr& folder, const CStr& extension) const;

  static constexpr char16_t kBlankUnit = 0x2020;

  CStr password_;
  std::int16_t historyCount_ = 0;
  History history_ = FilledHistory(kBlankUnit);  ///< The newest first.
  std::int64_t expiryTime_ = 0;
  std::int64_t warningTime_ = 0;
  bool locked_ = false;
};
