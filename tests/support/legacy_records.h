#pragma once

#include <cstdint>
#include <cstring>
#include <ctime>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "gasads_sample/collected/legacy_records.h"

namespace test {

/// A record of an older instrument, written field by field: all zero but for its status byte (3, measured) and a
/// sample weight of 0.5 g.
class LegacyRecord {
 public:
  explicit LegacyRecord(ELegacyLayout layout, std::uint8_t status = legacy_status::Measured)
      : layout_(layout), bytes_(GetLegacyLayout(layout).size) {
    if (layout != ELegacyLayout::D) bytes_[0] = status;
    Put<float>(At().weightAt, 0.5F);
  }

  const SLegacyLayout& At() const { return GetLegacyLayout(layout_); }

  template <class T>
  LegacyRecord& Put(std::size_t offset, T value) {
    if (offset + sizeof value > bytes_.size()) bytes_.resize(offset + sizeof value);
    std::memcpy(bytes_.data() + offset, &value, sizeof value);
    return *this;
  }

  /// The characters only: what follows stays as it was.
  LegacyRecord& Text(std::size_t offset, std::string_view text) {
    std::memcpy(bytes_.data() + offset, text.data(), text.size());
    return *this;
  }

  /// (pressure, quantity of the whole sample) pairs; point i is of Po group i + 1.
  LegacyRecord& Points(const std::vector<std::pair<float, float>>& points, std::uint16_t turn) {
    Put<std::int16_t>(At().pointCountAt, static_cast<std::int16_t>(points.size()));
    if (At().turnCountAt != kNoOffset && At().turnCountAt != At().pointCountAt)
      Put<std::uint16_t>(At().turnCountAt, turn);
    for (std::size_t i = 0; i < points.size(); ++i) {
      Put<float>(At().pressuresAt + 4 * i, points[i].first);
      Put<float>(At().quantitiesAt + 4 * i, points[i].second);
      Put<std::uint16_t>(At().groupsAt + 2 * i, static_cast<std::uint16_t>(i + 1));
    }
    return *this;
  }

  /// (group, Po) readings.
  LegacyRecord& Po(const std::vector<std::pair<float, std::int16_t>>& readings) {
    Put<std::int16_t>(At().poCountAt, static_cast<std::int16_t>(readings.size()));
    Put<std::uint8_t>(At().poFlagAt, 1);
    for (std::size_t i = 0; i < readings.size(); ++i) {
      Put<float>(At().poGroupsAt + 4 * i, readings[i].first);
      Put<std::int16_t>(At().poValuesAt + 2 * i, readings[i].second);
    }
    return *this;
  }

  LegacyRecord& Times(std::string_view startDate, std::string_view startTime, std::string_view endDate,
                      std::string_view endTime) {
    return Text(At().startDateAt, startDate)
        .Text(At().startTimeAt, startTime)
        .Text(At().endDateAt, endDate)
        .Text(At().endTimeAt, endTime);
  }

  ByteSpan Span() const { return bytes_; }
  const Bytes& Get() const { return bytes_; }
  Bytes& Get() { return bytes_; }

 private:
  ELegacyLayout layout_;
  Bytes bytes_;
};

/// A moment as the local calendar and clock give it, to compare stored times with.
struct LocalTime {
  int year, month, day, hour, minute, second;
  bool operator==(const LocalTime&) const = default;
};

inline LocalTime Local(std::int64_t time) {
  const auto seconds = static_cast<std::time_t>(time);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

inline std::ostream& operator<<(std::ostream& out, const LocalTime& t) {
  return out << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":" << t.minute << ":" << t.second;
}

}  // namespace test
