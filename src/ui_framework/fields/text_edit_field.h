#pragma once

#include "ui_framework/fields/edit_field.h"

/// Edits a string, which must outlive the field's attachment. The string is written when the user leaves the field.
class CKQTextEditField : public CKQEditField {
 public:
  /// A `maxLength` of 0 sets no limit. With a null `text` the field keeps a string of its own; read it with `GetText`.
  CKQTextEditField(int id, CStr* text, int maxLength = 0, input::Filter filter = input::kDefaultText, int labelId = 0,
                   int secondLabelId = 0);

  bool NotifyChanged() override;
  EFieldError Validate() override;
  void UpdateControl() override;

 protected:
  bool BindControl(QWidget& control) override;

 private:
  CStr* text_;
};
