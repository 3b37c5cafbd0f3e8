#pragma once

#include "units/formatter.h"

class ByteReader;
class ByteWriter;

/// A number in its internal unit, together with the formatter that describes it. The formatter is not owned and must
/// outlive the number. Copying and assigning take over both the number and the formatter.
template <class T>
class TFormattedNumeric {
 public:
  using Number = T;

  explicit TFormattedNumeric(const TFormatter<T>& formatter) : TFormattedNumeric(formatter, formatter.GetDefault()) {}
  TFormattedNumeric(const TFormatter<T>& formatter, T value) : formatter_(&formatter), value_(value) {}

  const TFormatter<T>& GetFormatter() const { return *formatter_; }
  T GetDefault() const { return formatter_->GetDefault(); }
  T GetMin() const { return formatter_->GetMin(); }
  T GetMax() const { return formatter_->GetMax(); }
  const CUnitsList& GetUnits() const { return formatter_->GetUnits(); }
  SNumericFormat GetNumericFormat() const { return formatter_->GetDisplayFormat(); }
  bool IsInRange() const { return formatter_->IsInRange(value_); }

  T GetValue() const { return value_; }
  /// The stored number itself, for a field or grid cell to bind to.
  T& Value() { return value_; }
  /// Stores and returns the value. One that merely reads like a limit becomes that limit; one that is really out of
  /// range is kept, for validation to report.
  T SetValue(T value);
  /// `SetValue` for a number in the active unit.
  T SetConverted(double displayed) { return SetValue(formatter_->ToInternal(displayed)); }
  /// `SetValue` for a typed text; a text that is no number changes nothing.
  T SetFromText(const CStr& text);
  void SetDefault() { value_ = GetDefault(); }
  bool Parse(const CStr& text, T& value) const { return formatter_->Parse(text, value); }

  /// The value in the active unit.
  double GetDisplayValue() const { return formatter_->ToDisplay(value_); }
  /// The value in the active unit, rounded as its display text shows it.
  T GetDisplayedValue() const { return formatter_->GetDisplayedValue(value_); }
  CStr GetDisplayText() const { return formatter_->GetDisplayText(value_); }
  CStr GetEditText() const { return formatter_->GetEditText(value_); }
  CStr GetUnitsLabel() const { return formatter_->GetUnitsLabel(); }
  /// The edit text, a blank and the unit label, or the given text in the label's place: "760.00 mmHg".
  CStr GetValueText() const;
  CStr GetValueText(TextId unitText) const;

  /// Whether the other number has the same edit text as this one.
  bool EqualsAsText(T other) const { return GetEditText() == formatter_->GetEditText(other); }
  bool DiffersAsText(T other) const { return !EqualsAsText(other); }

  /// Streams the bare number, 8 or 2 bytes; the result says whether the stream is still good.
  bool Read(ByteReader& in);
  bool Write(ByteWriter& out) const;

 private:
  const TFormatter<T>* formatter_;
  T value_;
};

extern template class TFormattedNumeric<double>;
extern template class TFormattedNumeric<unsigned short>;
extern template class TFormattedNumeric<short>;
