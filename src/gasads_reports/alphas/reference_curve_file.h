#pragma once

#include <string>
#include <string_view>

#include "foundation/records/point.h"

// The alpha-S reference-curve file ("*.ALS"): a first line "Area=" with the reference material's surface area in
// m²/g, then one line for each point of the curve, its relative pressure, a tab and its alpha-S. Numbers are written
// with "."; they are read with "." or ",", and any white space separates them, so that blanks, blank lines and either
// line end read alike.

struct SReferenceCurveText {
  /// 0 when the file has no "Area=" line.
  double area = 0;
  PointTable points;
  /// False when the reading stopped at text that is not a number; the points before it are kept.
  bool complete = true;
};

/// As many points as the options can keep: their count is stored in 16 bits.
inline constexpr int kMostReferencePoints = 65535;

/// A pair counts once both its numbers have been read, also the last one of a file without a final line end. Points
/// beyond the most that the options keep are not read.
SReferenceCurveText ParseReferenceCurveText(std::string_view text);

/// The area with four decimals, the relative pressures with nine and the alpha-S values with four.
std::string MakeReferenceCurveText(double area, const PointTable& points);
