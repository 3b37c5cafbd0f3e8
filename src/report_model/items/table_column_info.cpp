#include "report_model/items/table_column_info.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "foundation/byte_stream.h"
#include "platform/user_locale.h"
#include "report_model/items/data_set_column.h"
#include "units/numeric_format.h"

namespace {

enum FlagBits : std::uint8_t { Bit0 = 0x01, AlignmentBits = 0x06, Visible = 0x08 };
constexpr int kAlignmentShift = 1;

/// Older files hold the automatic notation under this code, without a lower threshold.
constexpr auto kOldAutomatic = static_cast<EColumnNotation>(3);

CStr Print(const wchar_t* pattern, int width, int digits, double value) {
  constexpr int kLimit = 60;  // Width and digits may come from a file.
  wchar_t text[400];          // The largest double has 309 digits before the point.
  std::swprintf(text, std::size(text), pattern, std::clamp(width, 0, kLimit), std::clamp(digits, 0, kLimit), value);
  return LocalizeNumber(text);
}

}  // namespace

void STableColumnInfo::BindDataSet(CDataSetColumn* column) {
  dataSet_ = column;
  dataSetNumber_ = column ? column->GetNumber() : kUnbound;
  dataSetName_ = column ? column->GetName() : CStr();
}

void STableColumnInfo::ResolveDataSet(const CDataSetList& dataSets) {
  dataSet_ = dataSets.Find(dataSetNumber_, dataSetName_);
}

void STableColumnInfo::SetFixedDecimals(int decimals) {
  notation = EColumnNotation::Fixed;
  digits = decimals;
}

void STableColumnInfo::SetExponentDigits(int decimals) {
  notation = EColumnNotation::Exponent;
  digits = decimals;
}

void STableColumnInfo::SetAutoFormat(int fixedDigits, double upper, double lower, int digitsWithExponent) {
  notation = EColumnNotation::Automatic;
  digits = fixedDigits;
  upperThreshold = upper;
  lowerThreshold = lower;
  exponentDigits = digitsWithExponent;
}

int STableColumnInfo::GetRowCount() const { return dataSet_ ? dataSet_->GetCount() : 0; }

CStr STableColumnInfo::GetCellText(int row) const {
  if (!dataSet_) return {};
  return dataSet_->HoldsStrings() ? dataSet_->GetString(row) : FormatValue(dataSet_->GetDouble(row));
}

CStr STableColumnInfo::FormatValue(double value) const {
  if (std::isnan(value)) return {};
  switch (notation) {
    case EColumnNotation::Automatic:
      if (NeedsExponent(value)) return Print(L"%*.*e", formatWidth, exponentDigits, value);
      [[fallthrough]];
    case EColumnNotation::Fixed:
      return Print(L"%*.*f", formatWidth, digits, value);
    case EColumnNotation::Exponent:
      return Print(L"%*.*e", formatWidth, digits, value);
    case EColumnNotation::General:
      return Print(L"%*.*g", formatWidth, digits, value);
  }
  constexpr int kPlainDigits = 6;
  return Print(L"%*.*f", 0, kPlainDigits, value);
}

bool STableColumnInfo::NeedsExponent(double value) const {
  const double magnitude = std::abs(value);
  return magnitude != 0 && (magnitude >= upperThreshold || magnitude <= lowerThreshold);
}

bool STableColumnInfo::IsOutsideRange(int row) const { return dataSet_ && NeedsExponent(dataSet_->GetDouble(row)); }

void STableColumnInfo::SetCellText(int row, const CStr& text) {
  if (dataSet_) dataSet_->SetStringAt(row, text);
}

void STableColumnInfo::SetCellValue(int row, double value) {
  if (dataSet_) dataSet_->SetDoubleAt(row, value);
}

void STableColumnInfo::Write(ByteWriter& out) const {
  title.Write(out);
  // A data set that was renamed after binding must still be found when the file is read.
  (dataSet_ && !dataSetName_.IsEmpty() ? dataSet_->GetName() : dataSetName_).Write(out);
  out.U32(dataSetNumber_);
  out.U8((flagBit0 ? Bit0 : 0) | static_cast<int>(alignment) << kAlignmentShift | (visible ? Visible : 0));
  out.Put(notation);
  out.I32(digits);
  if (notation == EColumnNotation::Automatic) {
    out.F64(upperThreshold);
    out.F64(lowerThreshold);
    out.I32(exponentDigits);
  }
  out.I32(formatWidth);
  out.I32(displayWidth);
}

void STableColumnInfo::Read(ByteReader& in) {
  title.Read(in);
  dataSetName_.Read(in);
  dataSetNumber_ = in.U32();
  dataSet_ = nullptr;
  const std::uint8_t flags = in.U8();
  flagBit0 = flags & Bit0;
  alignment = static_cast<EReportAlignment>((flags & AlignmentBits) >> kAlignmentShift);
  visible = flags & Visible;
  notation = in.Get<EColumnNotation>();
  digits = in.I32();
  if (notation == EColumnNotation::Automatic || notation == kOldAutomatic) {
    upperThreshold = in.F64();
    if (notation == EColumnNotation::Automatic) lowerThreshold = in.F64();
    exponentDigits = in.I32();
    notation = EColumnNotation::Automatic;
  }
  formatWidth = in.I32();
  displayWidth = in.I32();
}

void ApplyColumnFormat(STableColumnInfo* column, const SNumericFormat& format) {
  column->formatWidth = format.width;
  switch (format.style) {
    case ENumberStyle::Fixed:
      return column->SetFixedDecimals(format.precision);
    case ENumberStyle::Scientific:
      return column->SetExponentDigits(format.precision);
    case ENumberStyle::General:
      column->notation = EColumnNotation::General;
      column->digits = format.precision;
      return;
    case ENumberStyle::Automatic:
      return column->SetAutoFormat(format.precision, format.fixedBelow, format.fixedAbove, format.sciPrecision);
  }
}
