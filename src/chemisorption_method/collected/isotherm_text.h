#pragma once

#include <string_view>
#include <vector>

#include "foundation/str.h"

enum class EImportError {
  None = 0,
  TooManyPoints = 1,
  NoText = 2,
  NoHeading = 3,  ///< Or a second one with other units.
  NoPoints = 4,
  Unreadable = 5,
  NotAscending = 7,
  LengthsDiffer = 8,
  UnreadableLines = 9,  ///< A line of points begins with a number, but holds no pressure and quantity to read.
};

/// The isotherms of a text, in mmHg and cm³/g STP.
struct SIsothermText {
  struct Point {
    double pressure;
    double adsorbed;
  };

  EImportError error = EImportError::None;
  std::vector<Point> first{};
  std::vector<Point> repeat{};
  /// With `UnreadableLines`: those lines, counted from 1.
  std::vector<int> unreadableLines{};
};

/// Reads one or two isotherms. Each follows a heading line that names one pressure unit and one quantity unit, and has
/// a pressure and a quantity at the start of each of its lines. Lines that begin with text are notes, and skipped; a
/// line that begins with a number but holds no pair of numbers that can be read refuses the whole text.
SIsothermText ParseIsothermText(std::wstring_view text);

/// What is wrong, and how the text should look; `unreadableLines` are named for `UnreadableLines`.
CStr GetImportErrorText(EImportError error, const std::vector<int>& unreadableLines = {});
