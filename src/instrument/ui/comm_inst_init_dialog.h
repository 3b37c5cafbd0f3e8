#pragma once

#include "ui_framework/views/form_dialog.h"

/// Shows how far a unit's start has come, and lets the operator give it up.
class CCommInstInitDialog final : public CKQFormDialog {
 public:
  enum Control { BootVersion = 1016, FirmwareVersion = 1032, Activity = 1044 };

  CCommInstInitDialog(const CStr& unitName, std::function<void()> onCancel);

  /// Once the dialog is open, its progress lines keep the room that it gave them, so that a new line only repaints
  /// itself instead of laying the whole dialog out again: a start writes one at each step of its dialogue.
  void KeepLineSizes();

  /// Enter must not close the dialog and leave no way to cancel.
  void OnOK() override {}

 private:
  bool CanCancel() override;

  std::function<void()> onCancel_;
};
