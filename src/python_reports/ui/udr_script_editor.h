#pragma once

#include "ui_framework/views/form_dialog.h"

class CKQTextEditField;

/// Edits the name and the text of one script. Both strings are the caller's.
class CUDRScriptEditor final : public CMessageFormDlg {
 public:
  enum Control { Name = 2592, Script = 2595 };

  CUDRScriptEditor(QWidget* parent, CStr* name, CStr* text);

 protected:
  void OnInitDialog() override;

 private:
  void OnNameChanged();

  CKQTextEditField* name_;
};

void SetFixedPitchFont(QWidget& window);
