#pragma once

#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/views/sub_editor.h"

/// Keeps a maximum at least `gap` above a minimum: the field that the user typed into turns yellow while it is not.
///
/// The checks consume the fields' `TextChanged` and `ValueCommitted` events, so subscribe to those afterwards.
template <class T>
class CKQMinMaxSubEditor : public CSubEditor {
 public:
  CKQMinMaxSubEditor(CKQBaseView* view, CKQNumericEditField<T>* minimum, CKQNumericEditField<T>* maximum,
                     std::type_identity_t<T> gap = {});
  ~CKQMinMaxSubEditor() override;

  void Refresh() override { CheckMin(); }
  void CheckMin();
  void CheckMax();

 private:
  void Mark(CKQField& edited, bool conflict);

  CKQNumericEditField<T>& minimum_;
  CKQNumericEditField<T>& maximum_;
  T gap_;
};

extern template class CKQMinMaxSubEditor<double>;
