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
};

/// Reads one or two isotherms. Each follows a heading line that names one pressure unit and one quantity unit, and has
/// a pressure and a quantity at the start of each of its lines. All other lines are skipped.
SIsothermText ParseIsothermText(std::wstring_view text);

/// What is wrong, and how the text should look.
CStr GetImportErrorText(EImportError error);
