#pragma once

#include <cstdint>

#include "foundation/str.h"
#include "report_model/items/report_font_spec.h"

class CDataSetColumn;
class CDataSetList;
struct SNumericFormat;

/// How a column turns numbers into text. Any other stored value prints six decimals.
enum class EColumnNotation : std::uint32_t { Exponent = 0, Fixed = 1, General = 2, Automatic = 4 };

/// In a column title this character breaks the line on the page; sheets get a blank for it.
inline constexpr wchar_t kColumnTitleBreak = L'\b';

/// One column of a table item: which data set it shows, and how.
struct STableColumnInfo {
  explicit STableColumnInfo(int position) : id(position) {}

  void BindDataSet(CDataSetColumn* column);
  /// Finds the data set again by number and name; the column is unbound when the list lacks it.
  void ResolveDataSet(const CDataSetList& dataSets);
  /// Not owned; null while unbound.
  CDataSetColumn* GetDataSet() const { return dataSet_; }
  std::uint32_t GetDataSetNumber() const { return dataSetNumber_; }

  void SetFixedDecimals(int decimals);
  void SetExponentDigits(int decimals);
  /// Fixed notation, except that magnitudes from `upper` up and from `lower` down (but not 0) get an exponent.
  void SetAutoFormat(int fixedDigits, double upper, double lower, int digitsWithExponent);
  void SetAlignMode0() { alignment = EReportAlignment::Left; }
  void SetAlignMode1() { alignment = EReportAlignment::Center; }
  void SetAlignMode2() { alignment = EReportAlignment::Right; }

  int GetRowCount() const;
  /// Empty beyond the column's end and for NaN. Numbers may carry leading blanks.
  CStr GetCellText(int row) const;
  CStr FormatValue(double value) const;
  /// Whether the automatic notation gives the number in that row an exponent.
  bool IsOutsideRange(int row) const;
  void SetCellText(int row, const CStr& text);
  void SetCellValue(int row, double value);

  void Write(ByteWriter& out) const;
  void Read(ByteReader& in);

  int id;  ///< The column's position; the table keeps it true.
  CStr title;
  std::int32_t displayWidth = 100;  ///< In page units.
  EReportAlignment alignment = EReportAlignment::Left;
  bool visible = true;
  bool flagBit0 = true;  ///< Stored only.
  EColumnNotation notation = EColumnNotation::Fixed;
  std::int32_t formatWidth = 5;  ///< The least number of characters of a number.
  std::int32_t digits = 2;
  std::int32_t exponentDigits = 2;  ///< This and the thresholds serve the automatic notation.
  double upperThreshold = 1e6;
  double lowerThreshold = 0;

 private:
  bool NeedsExponent(double value) const;

  static constexpr std::uint32_t kUnbound = 0xFFFFFFFF;
  std::uint32_t dataSetNumber_ = kUnbound;
  CStr dataSetName_;
  CDataSetColumn* dataSet_ = nullptr;
};

/// Has a column print its numbers as a value type does.
void ApplyColumnFormat(STableColumnInfo* column, const SNumericFormat& format);
