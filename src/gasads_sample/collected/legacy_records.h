#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/byte_stream.h"

/// The fixed layouts in which older instruments and the older driver software kept a sample, one record a file.
/// Layouts A, B and C are the "SI", "SM" and "SK" files, D the ".MGD" files.
enum class ELegacyLayout : std::uint8_t { A, B, C, D };

/// The first byte of a record of layouts A to C.
namespace legacy_status {
inline constexpr std::uint8_t Measured = 3;
inline constexpr std::uint8_t Entered = 4;
}  // namespace legacy_status

/// Where a layout keeps what the measured data reads of it. Offsets are from the start of the record.
struct SLegacyLayout {
  /// The bytes that a record must hold; a layout-D record is read as exactly this many.
  std::size_t size;
  std::size_t pointCountAt;
  /// Where the turn count stands; layout D has none and derives it from the points.
  std::size_t turnCountAt;
  std::size_t pressuresAt;
  std::size_t quantitiesAt;
  std::size_t weightAt;
  std::size_t groupsAt;
  int pointRoom;
  /// The Po readings; layout D has none.
  std::size_t poCountAt;
  std::size_t poFlagAt;
  std::size_t poGroupsAt;
  std::size_t poValuesAt;
  int poRoom;
  std::size_t startTimeAt;
  std::size_t startDateAt;
  std::size_t endTimeAt;
  std::size_t endDateAt;
};

inline constexpr std::size_t kNoOffset = 0;
inline constexpr std::size_t kLegacyTextBytes = 9;
inline constexpr std::size_t kLayoutDBytes = 19604;
/// The texts of a layout-D record, each ending at a zero byte before the field that follows it.
inline constexpr std::size_t kLayoutDSourceAt = 148;
inline constexpr std::size_t kLayoutDSourceRoom = 260 - kLayoutDSourceAt;
inline constexpr std::size_t kLayoutDMethodAt = 8381;
inline constexpr std::size_t kLayoutDMethodRoom = 8406 - kLayoutDMethodAt;

const SLegacyLayout& GetLegacyLayout(ELegacyLayout layout);

/// Why a record cannot be taken in.
enum class ELegacyFault : std::uint8_t {
  None,
  TooShort,
  /// A point or Po count below 0 or beyond the layout's room, or a turn beyond the points.
  CountBeyondRoom,
  UnterminatedText,
  /// The sample weight, by which the quantities are divided, is not above 0.
  NoWeight,
  /// A record of layouts A to C that holds no measured or entered isotherm.
  NoData,
};

/// Checks everything that the imports take from the record before any of it is taken.
ELegacyFault CheckLegacyRecord(ELegacyLayout layout, ByteSpan record);

/// Whether the record fills the Po readings of its points, which only measured records of layouts A to C can.
bool LegacyRecordFillsPo(ELegacyLayout layout, ByteSpan record);

/// The sample weight in grams, as the record's quantities are given per sample.
float LegacySampleWeight(ELegacyLayout layout, ByteSpan record);

/// A record's value at `offset`, 0 when the record ends before it.
template <class T>
T LegacyField(ByteSpan record, std::size_t offset) {
  ByteReader in(record);
  in.Seek(offset);
  return in.Get<T>();
}

/// The 8-bit text that ends at the first zero byte of the `room` bytes at `offset`; all of them when none is.
std::string_view LegacyText(ByteSpan record, std::size_t offset, std::size_t room);

/// The value of the first two characters as decimal digits, as the older programs read them: nothing is checked.
int LegacyTwoDigits(std::string_view text);

/// The local time of a date and a time text of nine characters, with summer time where it was in effect on that day.
/// Numeric dates are month first unless `dayFirst`; a date that starts with a letter names its month in three letters,
/// January when none matches. Two-digit years below 80 are of the 21st century. Nothing when the day, the month or the
/// year is not two decimal digits, or the day or the month is 0: the older programs left the date of a run that had
/// none blank, zero or "00/00/00". A day or month beyond its range is carried over, as the older programs did. A time
/// that is not three pairs of digits is midnight.
std::optional<std::int64_t> ParseLegacyDateTime(std::string_view date, std::string_view time, bool dayFirst);
