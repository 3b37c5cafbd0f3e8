#pragma once

#include "ui_framework/views/form_dialog.h"

/// Shows a long text, such as an error report. Made with `new` and opened with `Create`, it deletes itself.
class CKQPostErrorDlg : public CKQFormDialog {
 public:
  /// `wide` gives lines of a listing room and keeps them unwrapped. Without `keepBothButtons` there is only OK.
  CKQPostErrorDlg(QWidget* parent, const CStr& text, bool wide, bool keepBothButtons = false);

  /// Lets a wide report's lines wrap at its edge, for prose that has no columns to keep in line.
  void WrapLines();

  /// An empty text keeps the usual caption.
  void SetButtonTexts(const CStr& ok, const CStr& cancel);

 protected:
  void OnDestroyHook() override;
};

/// Shows a short message. Made with `new` and opened with `Create`, it deletes itself.
class CKQPostMessageDlg : public CKQFormDialog {
 public:
  CKQPostMessageDlg(QWidget* parent, const CStr& text);

 protected:
  void OnDestroyHook() override;
};
