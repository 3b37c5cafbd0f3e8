#include "script_tests/schedule/schedule_check.h"

#include <algorithm>

#include "foundation/events/durations.h"
#include "foundation/records/date_time_value.h"
#include "script_tests/schedule/schedule_data.h"

SScheduleDecision PlanScheduleCheck(CScrScheduleDiagnosticData& schedule, std::int64_t now) {
  using Freq = CScrScheduleDiagnosticData::EScheduleFreq;
  schedule.ClearExpiredPending(now);
  if (schedule.HasNoTests()) return {};

  const std::tm today = CDateTimeValue(now).GetTm();
  const std::int64_t n = LocalSecondOfDay(now);
  std::optional<std::int64_t> wait;
  bool anyPending = false;
  for (int index = 0; index < CScrScheduleDiagnosticData::kEntryCount; ++index) {
    const auto& entry = schedule.GetEntry(index);
    if (entry.tests.empty()) continue;
    if (schedule.IsPending(index)) {
      anyPending = true;
      continue;
    }
    if (schedule.IsInWindow(index, now)) return {.fire = index, .wait = {}};
    const bool otherDay = (index == static_cast<int>(Freq::Monthly) && today.tm_mday != schedule.GetDayOfMonth() + 1) ||
                          (index == static_cast<int>(Freq::Weekly) && today.tm_wday != schedule.GetDayOfWeek());
    const std::int64_t s = LocalSecondOfDay(entry.start);
    const std::int64_t entryWait = !otherDay && n < s ? std::min(s - n, kLongestScheduleWait) : kLongestScheduleWait;
    wait = std::min(wait.value_or(entryWait), entryWait);
  }
  if (wait) return {.fire = -1, .wait = SecondsToDuration(static_cast<int>(*wait))};
  if (anyPending) return {.fire = -1, .wait = HoursToDuration(1)};
  return {};
}
