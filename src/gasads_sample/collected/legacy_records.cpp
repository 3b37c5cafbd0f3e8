#include "gasads_sample/collected/legacy_records.h"

#include <array>
#include <cmath>
#include <ctime>

namespace {

constexpr int kPointRoom = 200;
constexpr int kPoRoom = 20;

// Layouts A and C share their positions; B keeps the same fields a little earlier.
constexpr SLegacyLayout kLayoutA{
    .size = 0x0C00,
    .pointCountAt = 0x06D2,
    .turnCountAt = 0x06D4,
    .pressuresAt = 0x02E9,
    .quantitiesAt = 0x06D6,
    .weightAt = 0x00C1,
    .groupsAt = 0x09F6,
    .pointRoom = kPointRoom,
    .poCountAt = 0x0B86,
    .poFlagAt = 0x02B7,
    .poGroupsAt = 0x0B88,
    .poValuesAt = 0x0BD8,
    .poRoom = kPoRoom,
    .startTimeAt = 157,
    .startDateAt = 166,
    .endTimeAt = 175,
    .endDateAt = 184,
};

constexpr SLegacyLayout kLayoutB{
    .size = 0x0BF7,
    .pointCountAt = 0x06CB,
    .turnCountAt = 0x06CB,
    .pressuresAt = 0x02D9,
    .quantitiesAt = 0x06CD,
    .weightAt = 0x00C1,
    .groupsAt = 0x09ED,
    .pointRoom = kPointRoom,
    .poCountAt = 0x0B7D,
    .poFlagAt = 0x0294,
    .poGroupsAt = 0x0B7F,
    .poValuesAt = 0x0BCF,
    .poRoom = kPoRoom,
    .startTimeAt = 157,
    .startDateAt = 166,
    .endTimeAt = 175,
    .endDateAt = 184,
};

constexpr SLegacyLayout kLayoutC = [] {
  SLegacyLayout layout = kLayoutA;
  layout.poFlagAt = 0x02B6;
  return layout;
}();

constexpr SLegacyLayout kLayoutD{
    .size = kLayoutDBytes,
    .pointCountAt = 0x2198,
    .turnCountAt = kNoOffset,
    .pressuresAt = 0x219C,
    .quantitiesAt = 0x313C,
    .weightAt = 0x2148,
    .groupsAt = 0x40DC,
    .pointRoom = 1000,
    .poCountAt = kNoOffset,
    .poFlagAt = kNoOffset,
    .poGroupsAt = kNoOffset,
    .poValuesAt = kNoOffset,
    .poRoom = 0,
    .startTimeAt = 8556,
    .startDateAt = 8566,
    .endTimeAt = 8576,
    .endDateAt = 8586,
};

constexpr std::string_view kMonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr int kCenturyTurn = 80;

bool IsTerminated(ByteSpan record, std::size_t offset, std::size_t room) {
  return LegacyText(record, offset, room).size() < room;
}

bool HoldsPointCount(int count, int room) { return count >= 0 && count <= room; }

ELegacyFault CheckPoReadings(ELegacyLayout layout, const SLegacyLayout& at, ByteSpan record) {
  if (layout == ELegacyLayout::D) return ELegacyFault::None;
  const int count = LegacyField<std::int16_t>(record, at.poCountAt);
  const bool filled = LegacyField<std::uint8_t>(record, at.poFlagAt) != 0 && count > 0;
  // Layouts A and B size their table by the count even when they fill nothing; C only when it fills.
  const bool used = layout == ELegacyLayout::C ? filled : record[0] != legacy_status::Entered;
  return used && !HoldsPointCount(count, at.poRoom) ? ELegacyFault::CountBeyondRoom : ELegacyFault::None;
}

/// The value of the two characters at `position`; nothing unless both are decimal digits.
std::optional<int> TwoDigitsAt(std::string_view text, std::size_t position) {
  const auto isDigit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
  if (!isDigit(position) || !isDigit(position + 1)) return std::nullopt;
  return LegacyTwoDigits(text.substr(position));
}

int YearOf(int twoDigits) { return (twoDigits < kCenturyTurn ? 2000 : 1900) + twoDigits; }

}  // namespace

const SLegacyLayout& GetLegacyLayout(ELegacyLayout layout) {
  static constexpr std::array<const SLegacyLayout*, 4> kLayouts = {&kLayoutA, &kLayoutB, &kLayoutC, &kLayoutD};
  return *kLayouts.at(static_cast<std::size_t>(layout));
}

ELegacyFault CheckLegacyRecord(ELegacyLayout layout, ByteSpan record) {
  const SLegacyLayout& at = GetLegacyLayout(layout);
  if (record.size() < at.size) return ELegacyFault::TooShort;
  if (layout != ELegacyLayout::D) {
    const std::uint8_t status = record[0];
    const bool entered = status == legacy_status::Entered && layout != ELegacyLayout::C;
    if (status != legacy_status::Measured && !entered) return ELegacyFault::NoData;
  }
  const int count = LegacyField<std::int16_t>(record, at.pointCountAt);
  if (!HoldsPointCount(count, at.pointRoom)) return ELegacyFault::CountBeyondRoom;
  if (at.turnCountAt != kNoOffset && LegacyField<std::uint16_t>(record, at.turnCountAt) > count)
    return ELegacyFault::CountBeyondRoom;
  if (const ELegacyFault po = CheckPoReadings(layout, at, record); po != ELegacyFault::None) return po;
  if (layout == ELegacyLayout::D && (!IsTerminated(record, kLayoutDSourceAt, kLayoutDSourceRoom) ||
                                     !IsTerminated(record, kLayoutDMethodAt, kLayoutDMethodRoom)))
    return ELegacyFault::UnterminatedText;
  // Written so that a NaN fails as well.
  if (!(LegacySampleWeight(layout, record) > 0) || !std::isfinite(LegacySampleWeight(layout, record)))
    return ELegacyFault::NoWeight;
  return ELegacyFault::None;
}

bool LegacyRecordFillsPo(ELegacyLayout layout, ByteSpan record) {
  if (layout == ELegacyLayout::D || record.empty() || record[0] == legacy_status::Entered) return false;
  const SLegacyLayout& at = GetLegacyLayout(layout);
  return LegacyField<std::uint8_t>(record, at.poFlagAt) != 0 && LegacyField<std::int16_t>(record, at.poCountAt) > 0;
}

float LegacySampleWeight(ELegacyLayout layout, ByteSpan record) {
  return LegacyField<float>(record, GetLegacyLayout(layout).weightAt);
}

std::string_view LegacyText(ByteSpan record, std::size_t offset, std::size_t room) {
  if (offset >= record.size()) return {};
  const std::string_view field(reinterpret_cast<const char*>(record.data()) + offset,
                               std::min(room, record.size() - offset));
  return field.substr(0, field.find('\0'));
}

int LegacyTwoDigits(std::string_view text) {
  const auto digit = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) - '0' : -'0'; };
  return digit(0) * 10 + digit(1);
}

std::optional<std::int64_t> ParseLegacyDateTime(std::string_view date, std::string_view time, bool dayFirst) {
  // Read as digits, a blank or a zero gives a day that no run had: the local time carries a day or month of 0 into the
  // one before, and the blanks of "  /  /  " lie centuries back. Such a date is none.
  std::tm broken{};
  std::optional<int> day;
  std::optional<int> year;
  if (date.empty() || static_cast<unsigned char>(date[0]) <= '9') {
    const std::optional<int> month = TwoDigitsAt(date, dayFirst ? 3 : 0);
    if (!month || *month == 0) return std::nullopt;
    broken.tm_mon = *month - 1;
    day = TwoDigitsAt(date, dayFirst ? 0 : 3);
    year = TwoDigitsAt(date, 6);
  } else {
    const std::size_t found = kMonthNames.find(date.substr(0, 3));
    broken.tm_mon = found == std::string_view::npos ? 0 : static_cast<int>(found / 3);
    day = TwoDigitsAt(date, 4);
    year = TwoDigitsAt(date, 7);
  }
  if (!day || *day == 0 || !year) return std::nullopt;
  broken.tm_mday = *day;
  broken.tm_year = YearOf(*year) - 1900;
  // A time that is not three pairs of digits, such as a blank one, is none: the day of the run starts at midnight.
  const std::optional<int> hour = TwoDigitsAt(time, 0);
  const std::optional<int> minute = TwoDigitsAt(time, 3);
  const std::optional<int> second = TwoDigitsAt(time, 6);
  if (hour && minute && second) {
    broken.tm_hour = *hour;
    broken.tm_min = *minute;
    broken.tm_sec = *second;
  }
  // The record holds the time that the instrument's clock showed, summer time included where it was in effect then.
  broken.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&broken));
}
