#include "units/base_formatter.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/user_locale.h"
#include "units/base_units.h"

namespace {

constexpr int kMaxPrecision = 100;

std::wstring WritePortable(double value, const SNumericFormat& format) {
  const auto notation = format.style == ENumberStyle::Fixed        ? std::chars_format::fixed
                        : format.style == ENumberStyle::Scientific ? std::chars_format::scientific
                                                                   : std::chars_format::general;
  std::array<char, 512> buffer;  // The largest double has 309 digits.
  const int precision = std::clamp(format.precision, 0, kMaxPrecision);
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, notation, precision).ptr};
}

void WidenExponent(std::wstring& number) {
  const size_t mark = number.find(L'e');
  if (mark != std::wstring::npos && number.size() - mark == std::size("e+0")) number.insert(mark + 2, 1, L'0');
}

void GroupDigits(std::wstring& number) {
  const size_t first = number.starts_with(L'-') ? 1 : 0;
  size_t end = std::min(number.find_first_not_of(L"0123456789", first), number.size());
  if (end <= first + 3 || QLocale().numberOptions().testFlag(QLocale::OmitGroupSeparator)) return;
  while (end > first + 3) number.insert(end -= 3, 1, ThousandsSeparator());
}

/// The decades by which a factor moves the decimal point; a factor of 7 already counts as a whole one.
int Decades(double factor) {
  const double exact = factor == 0 ? 0 : std::log10(std::abs(factor));
  const double bias = 1 - std::log10(7.0);
  return static_cast<int>(exact >= 0 ? std::floor(exact + bias) : std::ceil(exact - bias));
}

}  // namespace

CStr CBaseFormatter::GetUnitsLabel() const { return GetBaseUnits().GetUnitsLabel(units_); }

SNumericFormat CBaseFormatter::AdjustFormat(const SNumericFormat& format) const {
  if (format.style != ENumberStyle::Fixed || units_.IsEmpty()) return format;

  const double factor = GetBaseUnits().GetFactor(units_);
  int precision = format.precision - Decades(factor);
  if (format.width <= 0) return SNumericFormat::Fixed(format.width, std::max(precision, 0));

  precision = std::max(std::min(precision, format.width - 2), 0);
  const int storedDigits = format.width - format.precision - (format.precision > 0 ? 1 : 0);
  const double largest = std::abs(std::pow(10.0, storedDigits) - 1) * factor;
  const int digits = largest > 0 ? static_cast<int>(std::ceil(std::log10(largest))) : 0;
  return SNumericFormat::Fixed(digits + precision + (precision > 0 ? 1 : 0), precision);
}

SNumericFormat CBaseFormatter::ResolveFormat(const SNumericFormat& format, double displayed) {
  const double magnitude = std::abs(displayed);
  if (format.style == ENumberStyle::Automatic) {
    const bool fixed = magnitude == 0 || (format.fixedAbove < magnitude && magnitude < format.fixedBelow);
    return fixed ? SNumericFormat::Fixed(format.width, format.precision)
                 : SNumericFormat::Scientific(format.width, format.sciPrecision);
  }
  if (format.style == ENumberStyle::General) {
    const int furtherDigits = magnitude >= 10 && std::isfinite(magnitude)
                                  ? static_cast<int>(std::log10(magnitude + std::pow(10.0, -(format.precision + 1))))
                                  : 0;
    return SNumericFormat::Fixed(format.width,
                                 std::max(std::min(format.precision, format.width - 2) - furtherDigits, 0));
  }
  return format;
}

CStr CBaseFormatter::ApplyFormat(double displayed, const SNumericFormat& format) {
  std::wstring number = WritePortable(displayed, format);
  WidenExponent(number);
  number = LocalizeNumber(std::move(number));
  GroupDigits(number);
  if (std::ssize(number) < format.width) number.insert(0, format.width - number.size(), L' ');
  return number;
}
