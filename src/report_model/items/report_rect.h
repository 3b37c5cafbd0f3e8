#pragma once

#include <cstdint>

/// A place on a report page, in hundredths of an inch. All four edges belong to the rectangle.
struct SReportRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  constexpr int Width() const { return right - left + 1; }
  constexpr int Height() const { return bottom - top + 1; }
  bool operator==(const SReportRect&) const = default;
};

constexpr SReportRect MakeRect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

/// The margins between which reports place their items.
inline constexpr int kReportLeft = 75;
inline constexpr int kReportRight = 775;
inline constexpr int kReportWidth = kReportRight - kReportLeft;

/// The usual gaps between linked items.
inline constexpr int kReportTextGap = 6;
inline constexpr int kReportTableGap = 12;
