#pragma once

#include "units/base_formatter.h"

/// Describes one kind of value: its limits, default, formats and unit. Values are in the internal unit unless they are
/// called displayed. T is double, unsigned short or short; the integer formatters truncate what they convert.
template <class T>
class TFormatter : public CBaseFormatter {
 public:
  TFormatter(T min, T max, T defaultValue, const SNumericFormat& displayFormat, const SNumericFormat& editFormat,
             CUnitsList units = {});

  T GetMin() const { return min_; }
  T GetMax() const { return max_; }
  T GetDefault() const { return default_; }
  /// Takes both limits, unless they are the wrong way round.
  void SetLimits(T min, T max);

  /// Compares as the user sees the numbers: a value that reads like a limit is in range. NaN is out of range.
  bool IsInRange(T value) const { return IsInRange(value, min_, max_); }
  bool IsInRange(T value, T min, T max) const;

  const SNumericFormat& GetStoredDisplayFormat() const { return displayFormat_; }
  const SNumericFormat& GetStoredEditFormat() const { return editFormat_; }
  /// The formats as adapted to the active unit.
  SNumericFormat GetDisplayFormat() const { return AdjustFormat(displayFormat_); }
  SNumericFormat GetEditFormat() const { return AdjustFormat(editFormat_); }
  /// The formats as adapted to the active unit and resolved for one number.
  SNumericFormat GetDisplayFormatFor(double displayed) const { return ResolveFormat(GetDisplayFormat(), displayed); }
  SNumericFormat GetEditFormatFor(double displayed) const { return ResolveFormat(GetEditFormat(), displayed); }

  /// The value in the active unit, filled on the left to the format's width, without a label.
  CStr GetDisplayText(T value) const;
  CStr GetEditText(T value) const;

  double ToDisplay(T value) const;
  T ToInternal(double displayed) const;

  /// Reads a number typed in the active unit and the user's locale; on failure `value` stays as it is. Leading blanks
  /// and thousands separators are ignored, nothing may follow the number, and an empty text reads as 0. Where only
  /// whole numbers are taken, a number with a decimal sign is none, so that what is kept is what is shown; so is one
  /// that shows as 0 without being 0, where the value refuses those.
  bool Parse(const CStr& text, T& value) const;

  /// A copy that refuses to read a number that it shows as 0 without its being 0, as for a value that figures are
  /// divided by: the mass that reads 0.0000 would divide them as if it were one.
  TFormatter RefusingNumbersShownAsZero() const;
  bool RefusesNumbersShownAsZero() const { return refusesShownZero_; }
  /// Whether the value is not 0 and yet its display text shows no other digit than 0.
  bool ShowsAsZero(T value) const;
  /// The smallest number above 0 that the display format shows with another digit than 0, in the active unit.
  double GetSmallestShown() const;

  /// Whether the value is shown without decimals in the active unit: an integer, or a fixed format of no decimals once
  /// adapted to the unit. A whole number of mmHg is shown with a decimal in kPa, and a whole number of K is a whole
  /// number of °C; the value is kept as the exact conversion of what was typed, not rounded in the internal unit.
  bool TakesWholeNumbers() const;

  /// The value rounded to what its display text shows.
  T SnapToDisplay(T value) const;
  /// The number that the display text shows, in the active unit.
  T GetDisplayedValue(T value) const;

 private:
  T min_;
  T max_;
  T default_;
  SNumericFormat displayFormat_;
  SNumericFormat editFormat_;
  bool refusesShownZero_ = false;
};

extern template class TFormatter<double>;
extern template class TFormatter<unsigned short>;
extern template class TFormatter<short>;
