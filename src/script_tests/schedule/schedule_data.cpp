#include "script_tests/schedule/schedule_data.h"

#include <ctime>

#include "foundation/byte_stream.h"
#include "foundation/events/durations.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/records/date_time_value.h"
#include "foundation/storage/subset_types.h"
#include "texts/script_tests.h"

namespace {

constexpr int kCompactPathLength = 54;
constexpr std::int64_t kSecondsPerDay = 86400;

}  // namespace

std::int64_t LocalSecondOfDay(std::int64_t time) {
  return TimeOfDayDuration(CDateTimeValue(time).GetTm()) / SecondsToDuration(1);
}

CScrScheduleDiagnosticData::CScrScheduleDiagnosticData(const CFileSpec& file) : UnitSubset(file) {
  const bool existed = file.Exists();
  SetDefaults();
  Register();
  if (existed) {
    if (!IsValid() || !ReadFromFile(GetSubsetFile()))
      CMsgBox::NoticeOnce(LoadFormat(text::ScheduleFileUnreadable) % file.GetCompactPath(kCompactPathLength));
  } else if (IsValid() && !Save()) {
    SetLoaded(false);
  }
}

std::int64_t CScrScheduleDiagnosticData::EmptyEntryTime() {
  std::tm local{};
  local.tm_year = 71;
  local.tm_mday = 1;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

SubsetType CScrScheduleDiagnosticData::GetTypeId() const { return subset_type::DiagnosticsSchedule; }

void CScrScheduleDiagnosticData::ClearEntry(int index) {
  SEntry& entry = GetEntry(index);
  entry = SEntry{};
  entry.start = entry.end = EmptyEntryTime();
  SetPending(index, false);
}

bool CScrScheduleDiagnosticData::HasNoTests() const {
  for (const SEntry& entry : entries_) {
    if (!entry.tests.empty()) return false;
  }
  return true;
}

bool CScrScheduleDiagnosticData::IsInWindow(int index, std::int64_t time) const {
  const std::tm local = CDateTimeValue(time).GetTm();
  if (index == static_cast<int>(EScheduleFreq::Monthly) && local.tm_mday != dayOfMonth_ + 1) return false;
  if (index == static_cast<int>(EScheduleFreq::Weekly) && local.tm_wday != dayOfWeek_) return false;
  const SEntry& entry = GetEntry(index);
  const std::int64_t s = LocalSecondOfDay(entry.start);
  const std::int64_t e = LocalSecondOfDay(entry.end);
  const std::int64_t n = LocalSecondOfDay(time);
  if (e < s) return (s <= n && n < kSecondsPerDay) || n <= e;
  return s <= n && n <= e;
}

void CScrScheduleDiagnosticData::ClearExpiredPending(std::int64_t now) {
  for (int index = 0; index < kEntryCount; ++index) {
    if (IsPending(index) && !IsInWindow(index, now)) SetPending(index, false);
  }
}

void CScrScheduleDiagnosticData::SetDefaults() {
  for (int index = 0; index < kEntryCount; ++index) ClearEntry(index);
  frequency_ = EScheduleFreq::Monthly;
  dayOfWeek_ = 0;
  dayOfMonth_ = 0;
}

bool CScrScheduleDiagnosticData::ReadData(ByteReader& in) {
  constexpr std::size_t kSmallestSpec = 1 + 2 + 7;
  for (int index = 0; index < kEntryCount && in.Good(); ++index) {
    SEntry& entry = GetEntry(index);
    entry.start = in.I64();
    entry.end = in.I64();
    const std::size_t count = in.Count32(kSmallestSpec);
    entry.tests.assign(count, CFileSpec());
    for (CFileSpec& test : entry.tests) {
      if (!test.Read(in)) break;
    }
    entry.promptEnabled = in.Flag16();
    entry.promptMinutes = in.U16();
    SetPending(index, in.Flag16());
  }
  frequency_ = static_cast<EScheduleFreq>(in.I32());
  in.Read(dayOfWeek_, dayOfMonth_);
  return in.Good();
}

bool CScrScheduleDiagnosticData::WriteData(ByteWriter& out) const {
  for (int index = 0; index < kEntryCount; ++index) {
    const SEntry& entry = GetEntry(index);
    out.I64(entry.start);
    out.I64(entry.end);
    out.U32(static_cast<std::uint32_t>(entry.tests.size()));
    for (const CFileSpec& test : entry.tests) test.Write(out);
    out.U16(entry.promptEnabled ? 1 : 0);
    out.U16(entry.promptMinutes);
    out.U16(IsPending(index) ? 1 : 0);
  }
  out.I32(static_cast<std::int32_t>(frequency_));
  out.Write(dayOfWeek_, dayOfMonth_);
  return out.Good();
}
