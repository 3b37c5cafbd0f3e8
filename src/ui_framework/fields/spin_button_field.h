#pragma once

#include "ui_framework/fields/field.h"

/// A small whole number with arrows, from 1 to 10 until a range is set. A step of the arrows is stored at once, a
/// number typed when the box is left or Enter is pressed; each fires `ValueCommitted`. A typed text that is no number
/// of the range is not stored, and the box shows the number that it holds again. A variable outside the range shows as
/// the lower limit, and keeps its value.
template <class T>
class CKQSpinButtonField : public CKQField {
 public:
  CKQSpinButtonField(int id, T* value) : CKQField(id), value_(value) {}

  CKQSpinButtonField* SetRange(T lower, T upper);
  void UpdateControl() override;
  /// Also takes a number still being typed, for a press or save that leaves the focus in the box.
  void ValidateOnLeave() override;

 protected:
  bool BindControl(QWidget& control) override;

 private:
  T* value_;
  T lower_ = 1;
  T upper_ = 10;
};

extern template class CKQSpinButtonField<unsigned short>;
