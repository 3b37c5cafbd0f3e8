#pragma once

#include <algorithm>
#include <cmath>

class CStr;

/// Who wrote the figures of an item's texts, which tells how a sheet reads them where "." groups thousands: the
/// program writes 1500 as "1.500" there, and a user's script writes 1.5 as "1.500".
enum class EFigureWriter {
  Program,  ///< In the user's locale, as every field and report of the program writes them.
  Script,   ///< By a user's script, most likely with "." whatever the user's decimal sign.
  Unknown,  ///< Read from a report file, which does not say: a text that is a number in both ways is none.
};

/// A page of cells that items export themselves to. Rows and columns count from 0.
class CReportSheet {
 public:
  virtual ~CReportSheet() = default;
  virtual void SetText(int row, int column, const CStr& text) = 0;
  virtual void SetNumber(int row, int column, double value) = 0;

  /// NaN stands for a missing value, whose cell stays empty.
  void SetNumberUnlessMissing(int row, int column, double value) {
    if (!std::isnan(value)) SetNumber(row, column, value);
  }
};

/// The cells that an export has taken up, its trailing blank rows included.
struct SSheetExtent {
  void AddBelow(const SSheetExtent& other) { *this = {rows + other.rows, std::max(columns, other.columns)}; }
  void AddBeside(const SSheetExtent& other) { *this = {std::max(rows, other.rows), columns + other.columns}; }
  bool operator==(const SSheetExtent&) const = default;

  int rows = 0;
  int columns = 0;
};
