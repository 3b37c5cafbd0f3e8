#include "units/formatter.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <limits>
#include <optional>
#include <type_traits>

#include "platform/user_locale.h"
#include "units/base_units.h"

namespace {

/// An integer type takes the low 16 bits of the whole part.
template <class T>
T Narrow(double value) {
  if constexpr (std::is_integral_v<T>) {
    return std::isfinite(value) ? static_cast<T>(static_cast<int>(std::fmod(value, 65536))) : 0;
  } else {
    return value;
  }
}

template <class T>
CStr Write(T displayed, const SNumericFormat& format) {
  return CBaseFormatter::ApplyFormat(displayed,
                                     std::is_integral_v<T> ? SNumericFormat::Fixed(format.width, 0) : format);
}

/// A thousands separator is read only between whole groups of three digits: in German "0.5" would otherwise be 5.
/// Where only whole numbers are taken, a decimal is refused as it stands, "0,5" and "2,0" alike.
template <class T>
std::optional<double> ReadNumber(const std::wstring& text, bool whole) {
  if (text.empty()) return 0;
  if (std::iswspace(text.back())) return std::nullopt;

  const std::optional<std::wstring> portable = PortableNumberText(text);
  if (!portable) return std::nullopt;
  if (whole && portable->find_first_not_of(L"+-0123456789") != std::wstring::npos) return std::nullopt;
  const auto number = ParsePortableNumber(*portable);
  if constexpr (std::is_integral_v<T>) {
    constexpr double kMax = std::numeric_limits<T>::max();
    constexpr double kMin = std::is_signed_v<T> ? -kMax : 0;
    if (number < kMin || number > kMax) return std::nullopt;
  }
  return number;
}

}  // namespace

template <class T>
TFormatter<T>::TFormatter(T min, T max, T defaultValue, const SNumericFormat& displayFormat,
                          const SNumericFormat& editFormat, CUnitsList units)
    : CBaseFormatter(std::move(units)),
      min_(min),
      max_(max),
      default_(defaultValue),
      displayFormat_(displayFormat),
      editFormat_(editFormat) {}

template <class T>
void TFormatter<T>::SetLimits(T min, T max) {
  if (min <= max) {
    min_ = min;
    max_ = max;
  }
}

template <class T>
bool TFormatter<T>::IsInRange(T value, T min, T max) const {
  // Rounding keeps the order, so only a value outside the limits has to be formatted.
  if (min <= value && value <= max) return true;
  const T displayed = GetDisplayedValue(value);
  return GetDisplayedValue(min) <= displayed && displayed <= GetDisplayedValue(max);
}

template <class T>
CStr TFormatter<T>::GetDisplayText(T value) const {
  const T displayed = Narrow<T>(ToDisplay(value));
  SNumericFormat format =
      displayFormat_.style == ENumberStyle::Automatic ? GetDisplayFormatFor(displayed) : GetDisplayFormat();
  if (static_cast<double>(value) < 0) ++format.width;
  return Write(displayed, format);
}

template <class T>
CStr TFormatter<T>::GetEditText(T value) const {
  const T displayed = Narrow<T>(ToDisplay(value));
  return Write(displayed, GetEditFormatFor(displayed));
}

template <class T>
double TFormatter<T>::ToDisplay(T value) const {
  return GetBaseUnits().ToDisplay(value, GetUnits());
}

template <class T>
T TFormatter<T>::ToInternal(double displayed) const {
  return Narrow<T>(GetBaseUnits().ToInternal(displayed, GetUnits()));
}

template <class T>
bool TFormatter<T>::TakesWholeNumbers() const {
  if constexpr (std::is_integral_v<T>) return true;
  const SNumericFormat shown = GetDisplayFormat();
  return shown.style == ENumberStyle::Fixed && shown.precision <= 0;
}

template <class T>
bool TFormatter<T>::Parse(const CStr& text, T& value) const {
  const auto number = ReadNumber<T>(text.Str(), TakesWholeNumbers());
  if (!number) return false;
  const T read = ToInternal(*number);
  if (refusesShownZero_ && ShowsAsZero(read)) return false;
  value = read;
  return true;
}

template <class T>
TFormatter<T> TFormatter<T>::RefusingNumbersShownAsZero() const {
  TFormatter refusing = *this;
  refusing.refusesShownZero_ = true;
  return refusing;
}

template <class T>
bool TFormatter<T>::ShowsAsZero(T value) const {
  if (value == 0) return false;
  const std::wstring shown = GetDisplayText(value).Str();
  return std::ranges::none_of(shown, [](wchar_t digit) { return digit >= L'1' && digit <= L'9'; });
}

template <class T>
double TFormatter<T>::GetSmallestShown() const {
  const SNumericFormat format = GetDisplayFormat();
  return format.style == ENumberStyle::Fixed ? std::pow(10.0, -std::max(format.precision, 0)) : 0;
}

template <class T>
T TFormatter<T>::SnapToDisplay(T value) const {
  Parse(GetDisplayText(value), value);
  return value;
}

template <class T>
T TFormatter<T>::GetDisplayedValue(T value) const {
  return Narrow<T>(ToDisplay(SnapToDisplay(value)));
}

template class TFormatter<double>;
template class TFormatter<unsigned short>;
template class TFormatter<short>;
