#pragma once

#include "foundation/records/data_container.h"
#include "ui_framework/views/form_dialog.h"

/// The editor of a degas step, whose fields write into the step itself: Cancel puts back what the step held when the
/// editor opened. Without `editable` it only shows the step.
class CDSGStepDialog : public CMessageFormDlg {
 public:
  CDSGStepDialog(QWidget* parent, int templateId, bool editable, CDataContainer& step)
      : CMessageFormDlg(parent, templateId, !editable), step_(step) {
    step_.PushSnapshot();
  }
  ~CDSGStepDialog() override { step_.PopSnapshot(); }

 protected:
  bool CanCancel() override {
    if (step_.HasSnapshot()) step_.RestoreSnapshot();
    return true;
  }

 private:
  CDataContainer& step_;
};
