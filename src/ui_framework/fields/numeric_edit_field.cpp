#include "ui_framework/fields/numeric_edit_field.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "foundation/format.h"
#include "texts/fields.h"
#include "ui_framework/fields/number_form_hint.h"

namespace {

/// Room, beyond the format's width, for a sign and separators, and for an exponent.
constexpr int kSignAllowance = 3;
constexpr int kExponentAllowance = 8;

template <class T>
constexpr T kLargest = std::numeric_limits<T>::max();
template <class T>
constexpr T kSmallest = std::is_unsigned_v<T> ? T{0} : static_cast<T>(-kLargest<T>);

template <class T>
input::Filter FilterFor(ENumberStyle style) {
  if constexpr (std::is_integral_v<T>) return std::is_unsigned_v<T> ? input::kUnsignedInteger : input::kSignedInteger;
  return style == ENumberStyle::Scientific || style == ENumberStyle::Automatic ? input::kScientific : input::kDecimal;
}

CStr Trimmed(CStr text) { return text.Trim(); }

}  // namespace

template <class T>
CKQNumericEditField<T>::CKQNumericEditField(int id, TFormattedNumeric<T>* number, int labelId, int unitId)
    : CKQEditField(id, input::kDecimal, labelId, unitId), number_(number), value_(&number->Value()) {
  FitInputToFormat();
}

template <class T>
CKQNumericEditField<T>::CKQNumericEditField(int id, T* value, int width, int precision, int labelId, int unitId,
                                            CUnitsList units)
    : CKQNumericEditField(id, value, SNumericFormat::Fixed(width, precision), labelId, unitId, std::move(units)) {}

template <class T>
CKQNumericEditField<T>::CKQNumericEditField(int id, T* value, const SNumericFormat& format, int labelId, int unitId,
                                            CUnitsList units)
    : CKQEditField(id, input::kDecimal, labelId, unitId),
      value_(value),
      formatter_(std::in_place, kSmallest<T>, kLargest<T>, *value, format, format, std::move(units)) {
  FitInputToFormat();
}

template <class T>
void CKQNumericEditField<T>::FitInputToFormat() {
  const SNumericFormat format = GetFormatter().GetDisplayFormat();
  SetFilter(FilterFor<T>(format.style));
  // A whole-number field needs room for the thousands separators that it shows, 65,535 in a field five digits wide,
  // and for a decimal typed into it to stand whole and be refused: cut short, "1,000.5" would be 1000.
  const bool whole = GetFormatter().TakesWholeNumbers();
  const int allowance = GetFilter() == input::kScientific ? kExponentAllowance
                        : whole                           ? std::max(format.width - 1, 0) / 3 + kSignAllowance
                                                          : kSignAllowance;
  SetTextLimit(format.width > 0 ? format.width + allowance : 0);
}

template <class T>
bool CKQNumericEditField<T>::BindControl(QWidget& control) {
  auto* edit = qobject_cast<QLineEdit*>(&control);
  if (!edit || !CKQEditField::BindControl(control)) return false;
  edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return true;
}

template <class T>
bool CKQNumericEditField<T>::Attach(CKQBaseView* view) {
  if (GetWnd()) return true;
  if (!CKQEditField::Attach(view)) return false;
  FitInputToFormat();
  Clamp();
  UpdateControl();
  return true;
}

template <class T>
T CKQNumericEditField<T>::GetValue() const {
  return *value_;
}

template <class T>
void CKQNumericEditField<T>::Store(T value) {
  *value_ = TFormattedNumeric<T>(GetFormatter()).SetValue(value);
}

template <class T>
void CKQNumericEditField<T>::StoreText() {
  if (T value{}; GetFormatter().Parse(GetTrimmedText(), value)) Store(value);
}

template <class T>
void CKQNumericEditField<T>::SetValue(T value) {
  Store(value);
  UpdateControl();
  if (!HasError()) FireEvent(EEventKind::ValueCommitted);
}

template <class T>
void CKQNumericEditField<T>::Clamp() {
  if (IsInRange(*value_)) return;
  if (*value_ < GetMin()) {
    *value_ = GetMin();
  } else if (*value_ > GetMax()) {
    *value_ = GetMax();
  }
  if (GetError() == EFieldError::OutOfRange) SetError(EFieldError::None);
}

template <class T>
CKQNumericEditField<T>* CKQNumericEditField<T>::SetRange(T lower, T upper) {
  EFieldError code = GetError();
  if (number_) {
    range_ = {lower, upper};
  } else {
    formatter_->SetLimits(lower, upper);
    if (!IsInRange(*value_)) {
      code = EFieldError::OutOfRange;
    } else if (code == EFieldError::OutOfRange) {
      code = GetWnd() ? Validate() : EFieldError::None;
    }
  }
  SetError(code);
  return this;
}

template <class T>
CKQNumericEditField<T>* CKQNumericEditField<T>::SetOption(bool commitOnChange) {
  SetCommitOnChange(commitOnChange);
  return this;
}

template <class T>
void CKQNumericEditField<T>::SetFormatter(const TFormatter<T>& formatter) {
  formatter_ = formatter;
  FitInputToFormat();
  SetSecondLabelText(Trimmed(formatter.GetUnitsLabel()));
  UpdateControl();
}

template <class T>
void CKQNumericEditField<T>::SetUnits(CUnitsList units) {
  const TFormatter<T>& old = GetFormatter();
  TFormatter<T> changed(old.GetMin(), old.GetMax(), old.GetDefault(), old.GetStoredDisplayFormat(),
                        old.GetStoredEditFormat(), std::move(units));
  SetFormatter(old.RefusesNumbersShownAsZero() ? changed.RefusingNumbersShownAsZero() : changed);
}

template <class T>
EFieldError CKQNumericEditField<T>::ReadValue(T& value) const {
  const CStr text = GetTrimmedText();
  if (text.IsEmpty()) return EFieldError::Empty;
  value = *value_;
  // A whole number too large for the type, 70000 where 65535 is the most, is out of range, not badly written.
  if (!GetFormatter().Parse(text, value))
    return IsWholeUserNumber(text) ? EFieldError::OutOfRange : EFieldError::BadCharacter;
  return IsInRange(value) ? EFieldError::None : EFieldError::OutOfRange;
}

template <class T>
EFieldError CKQNumericEditField<T>::Validate() {
  T value{};
  return ReadValue(value);
}

template <class T>
CStr CKQNumericEditField<T>::GetDisplayText() const {
  return Trimmed(GetFormatter().GetDisplayText(*value_));
}

template <class T>
void CKQNumericEditField<T>::UpdateControl() {
  SetText(GetDisplayText());
  if (const CStr unit = Trimmed(GetFormatter().GetUnitsLabel()); !unit.IsEmpty()) SetSecondLabelText(unit);
  SetError(Validate());
}

template <class T>
bool CKQNumericEditField<T>::NotifyChanged() {
  // Storing the text of an unchanged number would round the number to the digits shown.
  if (GetTrimmedText() == GetDisplayText()) {
    SetModified(false);
    return true;
  }
  if (!CKQEditField::NotifyChanged()) return false;
  StoreText();
  UpdateControl();
  return true;
}

template <class T>
void CKQNumericEditField<T>::Commit() {
  StoreText();
  FireEvent(EEventKind::ValueCommitted);
}

template <class T>
void CKQNumericEditField<T>::LoadErrorText(EFieldError code) {
  if (code == EFieldError::BadCharacter) {
    // A decimal written as in another country, "0.5" where "," is the decimal sign, is no number here: say how one is
    // written, or that only whole numbers are taken, then what the field takes, as it says while it holds none.
    LoadErrorText(EFieldError::None);
    const CStr hint = GetErrorText();
    const CStr form = NumberFormHint(GetFormatter(), GetTrimmedText());
    SetErrorText(hint.IsEmpty() || form.IsEmpty() ? form + hint : form + L" " + hint);
    return;
  }
  if (code != EFieldError::None && code != EFieldError::OutOfRange) return CKQEditField::LoadErrorText(code);
  // The limits of an unbounded double would be numbers of 309 digits.
  const bool unbounded = std::is_floating_point_v<T> && (GetMin() == kSmallest<T> || GetMax() == kLargest<T>);
  if (unbounded) {
    CKQEditField::LoadErrorText(code);
  } else {
    const TextId format = code == EFieldError::None ? text::FieldRangeHint : text::FieldOutsideLimits;
    SetErrorText(CStr(LoadFormat(format) % Trimmed(GetFormatter().GetEditText(GetMin())) %
                      Trimmed(GetFormatter().GetEditText(GetMax()))));
  }
  if (code != EFieldError::None || hintNote_.IsEmpty()) return;
  const CStr& range = GetErrorText();
  SetErrorText(range.IsEmpty() ? hintNote_ : range + L" " + hintNote_);
}

template <class T>
void CKQNumericEditField<T>::SetHintNote(const CStr& note) {
  hintNote_ = note;
  if (HasError()) return;
  LoadErrorText(EFieldError::None);
  ShowErrorIfCurrent();
}

template <class T>
void CKQNumericEditField<T>::OnUnitsChanged() {
  if (GetFormatter().GetUnits().IsEmpty()) return;
  // The same room as when the field was attached: with the bare width, a field that had been written in scientific
  // notation would cut its exponent off what was typed or pasted, and 1.5e-003 would be taken as 1.5.
  FitInputToFormat();
  // A stored value that is at odds with another field is so in any unit.
  const bool conflict = GetError() == EFieldError::Conflict;
  UpdateControl();
  if (conflict) SetErrorState(false, EFieldError::Conflict);
}

template class CKQNumericEditField<double>;
template class CKQNumericEditField<unsigned short>;
template class CKQNumericEditField<short>;
