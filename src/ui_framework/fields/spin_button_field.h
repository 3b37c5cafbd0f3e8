#pragma once

#include "ui_framework/fields/field.h"

/// A small whole number with arrows, from 1 to 10 until a range is set. Each change by the user is stored at once and
/// fires `ValueCommitted`. A variable outside the range shows as the lower limit, and keeps its value.
template <class T>
class CKQSpinButtonField : public CKQField {
 public:
  CKQSpinButtonField(int id, T* value) : CKQField(id), value_(value) {}

  CKQSpinButtonField* SetRange(T lower, T upper);
  void UpdateControl() override;

 protected:
  bool BindControl(QWidget& control) override;

 private:
  T* value_;
  T lower_ = 1;
  T upper_ = 10;
};

extern template class CKQSpinButtonField<unsigned short>;
