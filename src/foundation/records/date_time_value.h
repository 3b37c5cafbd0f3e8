#pragma once

#include <array>
#include <ctime>

#include "foundation/byte_stream.h"

/// A local time stamp: the nine fields of the C library's broken-down time, stored as 18 bytes. All zero is empty.
class CDateTimeValue {
 public:
  CDateTimeValue() = default;
  /// From seconds since 1970.
  explicit CDateTimeValue(int64_t time) { SetFromTime(time); }
  static CDateTimeValue Now();

  void Clear() { fields_ = {}; }
  void SetToNow() { *this = Now(); }
  void SetFromTime(int64_t time);
  void SetFromTm(const std::tm& time);

  std::tm GetTm() const;
  /// Seconds since 1970; 0 when empty, earlier or invalid.
  int64_t GetTime() const;
  bool IsEmpty() const { return *this == CDateTimeValue(); }
  bool IsEqual(const CDateTimeValue& other) const { return *this == other; }
  bool operator==(const CDateTimeValue&) const = default;

  /// Whether it names a moment after 1970. The empty value does not, nor fields that lie at or before then, which no
  /// run had: a damaged file holds them, or a sample that an older build converted from an old file's blank date.
  bool IsMoment() const;

  /// In the user's regional format; empty where the value names no moment, rather than 1/1/1970.
  CStr GetDateText() const;
  CStr GetTimeText() const;
  CStr GetDateTimeText() const;
  /// "2024-03-15", the same in every locale: for settings and file names. Empty for the empty value.
  CStr GetIsoDateText() const;

  bool Read(ByteReader& in) { return in.Read(fields_); }
  bool Write(ByteWriter& out) const { return out.Write(fields_); }

 private:
  std::array<int16_t, 9> fields_{};
};
