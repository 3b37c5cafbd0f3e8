#pragma once

#include <cstdint>

// Values read from a file are kept as they are, so whoever draws them needs a default case.

enum class EGraphType : std::uint8_t { Histogram = 0, Curve = 1, Points = 2, CurveAndPoints = 3 };

enum class ECurveMarker : std::uint8_t {
  Plus = 0,
  Circle = 1,
  Cross = 2,
  UpTriangle = 3,
  DownTriangle = 4,
  Square = 5,
  Diamond = 6,
  Hourglass = 7,
  HorizontalHourglass = 8,
  None = 9,
};

enum class ELineStyle : std::uint32_t { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

/// How the bars of a histogram are filled.
enum class EFillPattern : std::int32_t {
  Solid = -1,
  Horizontal = 0,
  Vertical = 1,
  ForwardDiagonal = 2,
  BackwardDiagonal = 3,
  Cross = 4,
  DiagonalCross = 5,
};

/// The marker of the n-th curve of a graph.
constexpr ECurveMarker CurveMarkerForIndex(int index) {
  return static_cast<ECurveMarker>(static_cast<unsigned>(index) % static_cast<unsigned>(ECurveMarker::None));
}
