#pragma once

#include <cstdint>

/// A colour as report files hold it: 0x00BBGGRR.
using ReportColor = std::uint32_t;

constexpr ReportColor MakeReportColor(int red, int green, int blue) {
  return static_cast<ReportColor>(red | green << 8 | blue << 16);
}
constexpr int RedOf(ReportColor color) { return color & 0xFF; }
constexpr int GreenOf(ReportColor color) { return color >> 8 & 0xFF; }
constexpr int BlueOf(ReportColor color) { return color >> 16 & 0xFF; }

/// The colour of the n-th curve of a graph; the palette repeats after 16.
ReportColor CurveColorForIndex(int index);

/// Factor 0 gives the colour's grey, 1 the colour itself; larger factors strengthen it.
ReportColor BlendColorTowardGray(ReportColor color, float factor);
