#pragma once

#include <optional>

#include "foundation/str.h"

/// The number that a cell's text is, in the user's way of writing it. Where in doubt it is none: "007" is a code, and
/// "1.500" may have its digits grouped.
std::optional<double> ParseCellNumber(const CStr& text);

/// A result as a value list shows it, such as "0.3386 ± 0.0034 cm³/g STP", taken apart.
struct SQuantityText {
  /// "0.3386 ± 0.0034", or a range such as "50 to 300".
  CStr figures;
  /// Empty when the quantity has none.
  CStr unit;
  /// Only for a single number, with or without its error; a range has neither.
  std::optional<double> value;
  std::optional<double> error;
};

/// Nothing for a text that is no quantity, such as a name or a date.
std::optional<SQuantityText> ParseQuantityText(const CStr& text);
