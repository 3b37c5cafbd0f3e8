#include "ui_framework/grid/numeric_grid_cell.h"

#include "ui_framework/fields/input_filter.h"
#include "ui_framework/fields/number_form_hint.h"
#include "ui_framework/grid/column_info.h"
#include "units/formatter.h"

namespace {

/// Room for a sign and for separators, beyond the width of the display format.
constexpr int kExtraChars = 3;

}  // namespace

template <class T>
void CKQNumericGridCell<T>::SetValue(T value) {
  value_ = value;
  RefreshText();
}

template <class T>
void CKQNumericGridCell<T>::SetFormatter(const TFormatter<T>* formatter) {
  formatter_ = formatter;
  // A format without a width says nothing about the length of its numbers.
  const int width = formatter ? formatter->GetDisplayFormat().width : 0;
  SetTextLimit(width > 0 ? width + kExtraChars : 0);
}

template <class T>
void CKQNumericGridCell<T>::SetColumnInfo(const CKQBaseColumnInfo* info) {
  const auto* numeric = dynamic_cast<const CKQColumnInfo<T>*>(info);
  SetFormatter(numeric ? &numeric->GetFormatter() : nullptr);
}

template <class T>
bool CKQNumericGridCell<T>::IsCharAllowed(wchar_t character) const {
  const bool mayShowExponent = formatter_ && formatter_->GetDisplayFormat().style != ENumberStyle::Fixed;
  return AcceptInputChar(character, input::kDecimal) ||
         (mayShowExponent && AcceptInputChar(character, input::kScientific));
}

template <class T>
EFieldError CKQNumericGridCell<T>::ValidateEdit(const CStr& text) {
  if (!formatter_) return EFieldError::None;
  const QString typed = text.ToQString().trimmed();
  // Reading the cell's own text back would round the value.
  if (typed == TextOfValue().ToQString().trimmed()) return CheckRange(value_);
  if (typed.isEmpty()) {
    if (!blankIsZero_) return EFieldError::Empty;
    value_ = 0;
    return EFieldError::None;
  }
  T value{};
  if (!formatter_->Parse(CStr(typed), value)) {
    return IsWholeUserNumber(CStr(typed)) ? EFieldError::OutOfRange : EFieldError::BadCharacter;
  }
  const EFieldError error = CheckRange(value);
  if (error == EFieldError::None) value_ = value;
  return error;
}

template <class T>
CStr CKQNumericGridCell<T>::GetErrorNote() const {
  return formatter_ && GetError() == EFieldError::BadCharacter ? NumberFormHint(*formatter_, GetText()) : CStr();
}

template <class T>
void CKQNumericGridCell<T>::RefreshText() {
  if (!formatter_) return;
  SetFormatter(formatter_);  // The width follows the unit.
  SetError(CheckRange(value_));
  SetText(TextOfValue());
}

template <class T>
CStr CKQNumericGridCell<T>::TextOfValue() const {
  return blankIsZero_ && value_ == 0 ? CStr() : formatter_->GetDisplayText(value_);
}

template <class T>
EFieldError CKQNumericGridCell<T>::CheckRange(T value) const {
  const bool acceptable = !rangeCheck_ || (blankIsZero_ && value == 0) || formatter_->IsInRange(value);
  return acceptable ? EFieldError::None : EFieldError::OutOfRange;
}

template class CKQNumericGridCell<double>;
template class CKQNumericGridCell<short>;
template class CKQNumericGridCell<unsigned short>;
