#include "chemisorption_reports/report_content.h"

#include <cmath>

#include "foundation/format.h"
#include "report_model/items/table_column_info.h"
#include "texts/chem_reports.h"
#include "units/value_types/result_values.h"

namespace {

constexpr int kSignificantDigits = 5;

CStr Join(const CStr& value, const CStr& error, const CStr& unit) {
  return CStr(value).AppendWithSeparator(error, L" ± ").AppendWithSeparator(unit, L" ");
}

int DecimalsFor(double value, int significantDigits) {
  const int exponent = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
  return std::max(significantDigits - 1 - exponent, 0);
}

}  // namespace

CStr SPlotAxis::GetTitle() const {
  const CStr unit = valueType->GetUnitsLabel().Trim();
  return unit.IsEmpty() ? name : name + L" (" + unit + L")";
}

// The ends of a pressure axis are given as a pressure is read, not to the finer step of the isotherm's points.
SPlotAxis PressureAxis() {
  return {text::PressureHeading,         &DPressureAbs::Formatter(), 0, DPressureAbs().GetDefault(), false,
          &DPressureReading::Formatter()};
}

SPlotAxis QuantityAxis() { return {text::QuantityHeading, &DVolumeAds::Formatter()}; }

CStr ColumnHeading(const CStr& group, const CStr& name, const CStr& unit) {
  const CStr lineBreak(&kColumnTitleBreak, 1);
  CStr heading = group;
  heading.AppendWithSeparator(name, lineBreak);
  return unit.IsEmpty() ? heading : heading.AppendWithSeparator(L"(" + unit + L")", lineBreak);
}

SReportColumn NumberColumn(const CStr& heading, const SNumericFormat& format, const PointTable& points,
                           int coordinate) {
  SReportColumn column{heading, format};
  for (const CKQPoint& point : points) column.numbers.push_back(point[coordinate]);
  return column;
}

CStr FixedText(double value, int decimals) {
  const bool readsAsZero = std::abs(value) < 0.5 * std::pow(10, -decimals);
  return CBaseFormatter::ApplyFormat(readsAsZero ? 0 : value, SNumericFormat::Fixed(0, decimals));
}

CStr ResultText(double value, std::optional<double> error, int decimals, const CStr& unit) {
  if (!std::isfinite(value)) return text::NotDetermined;
  return Join(FixedText(value, decimals), error && std::isfinite(*error) ? FixedText(*error, decimals) : CStr(), unit);
}

CStr ResultText(double value, std::optional<double> error, const CStr& unit) {
  constexpr double kSmallestFixed = 1e-5;
  constexpr double kLargestFixed = 1e7;
  if (!std::isfinite(value)) return text::NotDetermined;
  if (value == 0 || (kSmallestFixed <= std::abs(value) && std::abs(value) < kLargestFixed))
    return ResultText(value, error, DecimalsFor(value, kSignificantDigits), unit);
  const auto scientific = [](double number, int digits) {
    return CBaseFormatter::ApplyFormat(number, SNumericFormat::Scientific(0, digits - 1));
  };
  const bool hasError = error && std::isfinite(*error);
  return Join(scientific(value, kSignificantDigits), hasError ? scientific(*error, 2) : CStr(), unit);
}

CStr QuantityText(double value, std::optional<double> error) {
  const TFormatter<double>& quantity = DVolumeAds::Formatter();
  return ResultText(value, error, quantity.GetEditFormat().precision, quantity.GetUnitsLabel());
}

CStr PressureText(double internal) {
  const double value = DPressureAbs(internal).GetDisplayValue();
  if (!std::isfinite(value)) return text::NotDetermined;
  const auto rounded = [value](int decimals) {
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
  };
  int decimals = DecimalsFor(value, kSignificantDigits);
  while (decimals > 0 && rounded(decimals - 1) == rounded(decimals)) --decimals;
  return FixedText(value, decimals);
}
