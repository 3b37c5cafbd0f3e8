#pragma once

#include <optional>

#include "foundation/str.h"
#include "report_model/items/report_sheet.h"

class CReportSheet;

/// The number that a cell's text is, read as `ParseUserNumber` reads what the user types, its thousands perhaps grouped
/// ("22,606", or "3.380,5130" where "." groups them), or as a script writes it, with "." ("0.050000" in any locale).
/// Where in doubt it is none: "007" is a code, "1,2,3" no number, and where "." groups thousands "1.500" is 1500 as the
/// program writes it, 1.5 as a script does, and no number when it is not known who wrote it.
std::optional<double> ParseCellNumber(const CStr& text, EFigureWriter writer = EFigureWriter::Unknown);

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
std::optional<SQuantityText> ParseQuantityText(const CStr& text, EFigureWriter writer = EFigureWriter::Unknown);

/// Writes a text that is a single quantity as its number, its error in the next cell when it has one, and its unit
/// `unitOffset` cells on, so that a spreadsheet can calculate with it, and answers true. Writes any other text as it
/// stands and answers false.
bool SetQuantityCells(CReportSheet& sheet, int row, int column, const CStr& text, int unitOffset,
                      EFigureWriter writer = EFigureWriter::Unknown);
