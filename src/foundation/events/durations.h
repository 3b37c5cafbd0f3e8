#pragma once

#include <cstdint>
#include <ctime>

/// The durations of one-shot timers: unsigned milliseconds.
constexpr std::uint32_t MinutesToDuration(std::uint32_t minutes) { return minutes * 60'000U; }
constexpr std::uint32_t SecondsToDuration(int seconds) { return static_cast<std::uint32_t>(seconds) * 1'000U; }
constexpr std::uint32_t HoursToDuration(std::uint32_t hours) { return hours * 3'600'000U; }
/// Whole hours; the rest is dropped.
constexpr std::uint32_t DurationToHours(std::uint32_t duration) { return duration / 3'600'000U; }
/// The time since midnight of a local time.
constexpr std::uint32_t TimeOfDayDuration(const std::tm& local) {
  return HoursToDuration(static_cast<std::uint32_t>(local.tm_hour)) +
         MinutesToDuration(static_cast<std::uint32_t>(local.tm_min)) + SecondsToDuration(local.tm_sec);
}
