#pragma once

#include <string>
#include <string_view>

#include "foundation/records/point.h"

// The alpha-S reference-curve file ("*.ALS"): a first line "Area=" with the reference material's surface area in
// m²/g, then one line for each point of the curve, its relative pressure, a tab and its alpha-S, and last, when it is
// known, a line "Q04=" with the reference's quantity at relative pressure 0.4 in cm³/g STP, by which its alpha-S
// values were divided. Numbers are written with "."; they are read with "." or ",", and any white space separates
// them, so that blanks, blank lines and either line end read alike. Readers that know no "Q04=" stop there with the
// points kept.

struct SReferenceCurveText {
  /// 0 when the file has no "Area=" line.
  double area = 0;
  PointTable points;
  /// 0 when the file has no "Q04=" line.
  double referenceQuantity = 0;
  /// False when the reading stopped at text that is not a number; the points before it are kept.
  bool complete = true;
};

/// As many points as the options can keep: their count is stored in 16 bits.
inline constexpr int kMostReferencePoints = 65535;

/// A pair counts once both its numbers have been read, also the last one of a file without a final line end. Points
/// beyond the most that the options keep are not read, and nothing after the "Q04=" line.
SReferenceCurveText ParseReferenceCurveText(std::string_view text);

/// The area and the quantity with four decimals, the relative pressures with nine and the alpha-S values with four;
/// no "Q04=" line for a quantity that is not known (0).
std::string MakeReferenceCurveText(double area, const PointTable& points, double referenceQuantity = 0);
