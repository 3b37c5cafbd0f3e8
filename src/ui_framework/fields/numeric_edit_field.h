#pragma once

#include <type_traits>
#include <utility>

#include "ui_framework/fields/edit_field.h"
#include "units/base_units.h"
#include "units/formatted_numeric.h"

/// Edits a number in the user's unit and checks it against its range. T is double, unsigned short or short. All values
/// that the program passes and receives are in the internal unit. The bound number is written when the user leaves the
/// field with a valid text; an invalid text never reaches it.
template <class T>
class CKQNumericEditField : public CKQEditField, public CBaseUnitsNotify {
 public:
  /// Edits a formatted number, which brings its range, digits and unit.
  CKQNumericEditField(int id, TFormattedNumeric<T>* number, int labelId = 0, int unitId = 0);
  /// Edits a plain variable, which may take any value until `SetRange` is called.
  CKQNumericEditField(int id, T* value, int width, int precision, int labelId = 0, int unitId = 0,
                      CUnitsList units = {});
  CKQNumericEditField(int id, T* value, const SNumericFormat& format, int labelId = 0, int unitId = 0,
                      CUnitsList units = {});

  /// The stored value; what the user is still typing is not part of it.
  T GetValue() const;
  /// Stores and shows the value, also one out of range, which is marked. Fires `ValueCommitted` for a valid one.
  void SetValue(T value);
  /// Parses the text. `value` stays as it is for an empty text and gets the stored value for one that is no number.
  EFieldError ReadValue(T& value) const;

  /// Sets the range of this field only; a shared formatter keeps its limits.
  CKQNumericEditField* SetRange(T lower, T upper);
  T GetMin() const { return range_ ? range_->first : GetFormatter().GetMin(); }
  T GetMax() const { return range_ ? range_->second : GetFormatter().GetMax(); }
  bool IsInRange(T value) const { return GetFormatter().IsInRange(value, GetMin(), GetMax()); }
  /// Moves the stored value to the nearer limit when it is out of range.
  void Clamp();
  /// A sentence that the status line adds to the range while the field holds no error, such as what a limit means.
  void SetHintNote(const CStr& note);

  /// With `commitOnChange`, each valid text is stored and fires `ValueCommitted` while the user is still typing.
  CKQNumericEditField* SetOption(bool commitOnChange);
  /// Takes range, digits and unit from another formatter; the field still writes to its own number.
  void SetFormatter(const TFormatter<T>& formatter);
  void SetUnits(CUnitsList units);
  const TFormatter<T>& GetFormatter() const { return formatter_ ? *formatter_ : number_->GetFormatter(); }

  bool Attach(CKQBaseView* view) override;
  bool NotifyChanged() override;
  EFieldError Validate() override;
  void UpdateControl() override;
  void LoadErrorText(EFieldError code) override;
  void OnUnitsChanged() override;

 protected:
  bool BindControl(QWidget& control) override;
  void Commit() override;
  bool CutsPastedText() const override { return false; }

 private:
  void Store(T value);
  void StoreText();
  void FitInputToFormat();
  CStr GetDisplayText() const;

  TFormattedNumeric<T>* number_ = nullptr;
  T* value_;
  /// Set when the field does not use the formatter of `number_`.
  std::optional<TFormatter<T>> formatter_;
  std::optional<std::pair<T, T>> range_;
  CStr hintNote_;
};

/// A named value type with its two labels is a formatted number, not a plain variable with a width and a precision.
template <class ValueType>
CKQNumericEditField(int, ValueType*, int, int) -> CKQNumericEditField<typename ValueType::Number>;

extern template class CKQNumericEditField<double>;
extern template class CKQNumericEditField<unsigned short>;
extern template class CKQNumericEditField<short>;
