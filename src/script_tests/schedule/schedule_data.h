#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/file_spec.h"
#include "instrument/config/unit_subset.h"

/// A unit's diagnostics schedule: four entries (monthly, weekly, daily and once), each with a daily time window, the
/// script tests to run and whether tests that want it are asked about first. It stands in a file of its own in the
/// unit's folder, and loads itself.
class CScrScheduleDiagnosticData final : public UnitSubset {
 public:
  enum class EScheduleFreq : std::int32_t { Monthly = 0, Weekly = 1, Daily = 2, Once = 3 };
  static constexpr int kEntryCount = 4;
  static constexpr std::uint16_t kDefaultPromptMinutes = 15;

  struct SEntry {
    /// Seconds since 1970; only the local time of day counts. A start after the end spans midnight.
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::vector<CFileSpec> tests;
    bool promptEnabled = false;
    std::uint16_t promptMinutes = kDefaultPromptMinutes;
  };

  /// Reads the file, or makes it with the defaults when it is missing. A file that cannot be read is reported once,
  /// and the schedule keeps its defaults.
  explicit CScrScheduleDiagnosticData(const CFileSpec& file);

  /// 1971-01-01 00:00:00 local time: the start and end of an empty entry.
  static std::int64_t EmptyEntryTime();

  SEntry& GetEntry(int index) { return entries_.at(static_cast<std::size_t>(index)); }
  const SEntry& GetEntry(int index) const { return entries_.at(static_cast<std::size_t>(index)); }
  std::size_t GetTestCount(int index) const { return GetEntry(index).tests.size(); }
  bool IsPromptEnabled(int index) const { return GetEntry(index).promptEnabled; }
  bool IsPending(int index) const { return pending_.at(static_cast<std::size_t>(index)); }
  void SetPending(int index, bool pending) { pending_.at(static_cast<std::size_t>(index)) = pending; }
  /// The frequency last chosen in the editor.
  EScheduleFreq GetFrequency() const { return frequency_; }
  void SetFrequency(EScheduleFreq frequency) { frequency_ = frequency; }
  /// 0 is Sunday.
  std::uint16_t GetDayOfWeek() const { return dayOfWeek_; }
  void SetDayOfWeek(std::uint16_t day) { dayOfWeek_ = day; }
  /// 0 is the 1st.
  std::uint16_t GetDayOfMonth() const { return dayOfMonth_; }
  void SetDayOfMonth(std::uint16_t day) { dayOfMonth_ = day; }

  /// Empties the entry and clears its pending flag.
  void ClearEntry(int index);
  void ClearOnceEntry() { ClearEntry(static_cast<int>(EScheduleFreq::Once)); }
  bool HasNoTests() const;
  /// Whether `time` (seconds since 1970) falls on the entry's day and within its window, both ends included.
  bool IsInWindow(int index, std::int64_t time) const;
  /// An entry that has fired stays pending while its window lasts, so that it runs once in it; outside the window it
  /// may fire again.
  void ClearExpiredPending(std::int64_t now);

  SubsetType GetTypeId() const override;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  std::array<SEntry, kEntryCount> entries_;
  std::array<bool, kEntryCount> pending_{};
  EScheduleFreq frequency_ = EScheduleFreq::Monthly;
  std::uint16_t dayOfWeek_ = 0;
  std::uint16_t dayOfMonth_ = 0;
};

/// The local time of day of a time (seconds since 1970), in seconds since midnight.
std::int64_t LocalSecondOfDay(std::int64_t time);
