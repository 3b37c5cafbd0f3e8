#pragma once

#include "foundation/str.h"

/// A statistic as the items show it and the formulas take it, and whether it is a figure that a limit may judge. A
/// figure that the points do not define is either none at all (a slope of one point), or one that is given by
/// convention (a relative deviation of 0 over a mean not above 0) or that holds whatever the points are (r = 1 of two
/// points); neither passes nor fails a limit. The statistics items and the summary's variables both take their
/// figures from `CScrRpt1DStat::GetFigure` and `CScrRpt2DStat::GetFigure`, so that what one calls not judged the other
/// does not judge either.
struct SScrStatFigure {
  /// A figure that limits may judge.
  static SScrStatFigure Defined(double value) { return {value, {}, true}; }
  /// A figure that is shown, but judged by no limit, for `reason`.
  static SScrStatFigure NotJudged(double value, CStr reason) { return {value, std::move(reason), true}; }
  /// No figure at all, for `reason`, which stands in its place.
  static SScrStatFigure None(CStr reason) { return {0, std::move(reason), false}; }

  bool IsDefined() const { return shown && reason.IsEmpty(); }

  double value = 0;
  /// Empty for a defined figure; else why it is not one, a text that stands in the verdict's place, or in the value's
  /// where there is none.
  CStr reason;
  /// Whether there is a value to show.
  bool shown = true;
};
