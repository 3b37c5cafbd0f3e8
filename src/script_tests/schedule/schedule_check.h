#pragma once

#include <cstdint>
#include <optional>

class CScrScheduleDiagnosticData;

/// What one look at the schedule decided.
struct SScheduleDecision {
  /// The entry to run now, or -1.
  int fire = -1;
  /// When to look again, in milliseconds; none when nothing is left to wait for.
  std::optional<std::uint32_t> wait;
};

/// The longest wait between two looks: a short window is never missed, and a changed clock is seen within the hour.
inline constexpr std::int64_t kLongestScheduleWait = 3600;

/// Clears the pending flags of entries whose window has passed, then picks the first entry, in the order monthly,
/// weekly, daily, once, that has tests, is not pending and whose window holds `now` (seconds since 1970). Without one,
/// waits until the nearest start, at most an hour, or an hour while only pending entries are left.
SScheduleDecision PlanScheduleCheck(CScrScheduleDiagnosticData& schedule, std::int64_t now);
