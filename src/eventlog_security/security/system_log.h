#pragma once

#include <cstdint>

#include "foundation/str.h"

enum class EUserKind : std::int16_t { NoRights = -1, Operator = 0, Developer = 1 };

/// The audit trail of this run of the program, and the user in whose name it is written.
class CSystemLog {
 public:
  static constexpr std::int64_t kNow = 0;

  CSystemLog() = delete;

  /// Closes the file and forgets the user.
  static void Reset();
  /// Entries go to the end of this file from now on; it is made when it is missing.
  [[nodiscard]] static bool Open(const CStr& path);
  static void Close();
  /// Adds an entry and waits for the disk. `time` is in seconds since 1970. False when no file is open, too.
  [[nodiscard]] static bool Append(std::int64_t time, const CStr& text);
  /// `Append` that tells the operator when an open file cannot be written.
  static void Record(const CStr& text, std::int64_t time = kNow);

  static void SetLogonUser(const CStr& name, const CStr& id, EUserKind kind);
  static void ClearLogonUser() { SetLogonUser({}, {}, EUserKind::Operator); }
  static bool IsUserLoggedOn() { return !GetLogonUserName().IsEmpty(); }
  /// The full name; empty while nobody is logged on.
  static const CStr& GetLogonUserName();
  /// What the user typed to log on.
  static const CStr& GetLogonUserId();
  /// `Operator` while nobody is logged on.
  static EUserKind GetLogonUserKind();

  /// What the administration utility last said.
  static void SetAppLocked(bool locked);
  static bool GetAppLocked();
};
