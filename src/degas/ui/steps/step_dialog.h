#pragma once

#include "foundation/msg_box.h"
#include "foundation/records/data_container.h"
#include "texts/degas_steps.h"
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

class CScrRecordBlockList;

/// The editor of a step that records. It gives up the step's recording while it is edited, confirms only a recording
/// that agrees with the others of its name, and on Cancel takes the recording back as it was.
template <class Step>
class CDSGRecordingStepDialog : public CDSGStepDialog {
 public:
  CDSGRecordingStepDialog(QWidget* parent, int templateId, bool editable, Step& step, CScrRecordBlockList* blocks,
                          bool isNew)
      : CDSGStepDialog(parent, templateId, editable, step), step_(step), blocks_(blocks), isNew_(isNew) {
    if (blocks_ && !isNew_) step_.ReleaseBlocks(*blocks_);
  }

 protected:
  bool CanAccept() override {
    if (blocks_ && !step_.CheckBlocks(*blocks_)) {
      CMsgBox::Error(text::DsgRecordingDiffers, this);
      return false;
    }
    if (blocks_) step_.RegisterBlocks(*blocks_);
    return true;
  }

  bool CanCancel() override {
    CDSGStepDialog::CanCancel();
    if (blocks_ && !isNew_) step_.RegisterBlocks(*blocks_);
    return true;
  }

  Step& EditedStep() { return step_; }

 private:
  Step& step_;
  CScrRecordBlockList* blocks_;
  bool isNew_;
};
