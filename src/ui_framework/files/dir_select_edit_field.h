#pragma once

#include "ui_framework/fields/edit_field.h"

/// Edits the path of a folder in a `form::TextEdit`, to which it adds a browse button. While the field is enabled, a
/// text that names no existing folder is an error and never reaches the bound string, which must outlive the field.
class CKQDirSelectEditField : public CKQEditField {
 public:
  CKQDirSelectEditField(int id, CStr* folder, int labelId = 0);

  /// Stores and shows the folder.
  void SetPath(const CStr& folder);
  /// Lets the user choose a folder, which is stored at once and fires `ValueCommitted`.
  void OnBrowse();

  void Enable(bool enable = true) override;
  bool NotifyChanged() override;
  EFieldError Validate() override;
  void UpdateControl() override;

 protected:
  bool BindControl(QWidget& control) override;

 private:
  CStr* folder_;
};
