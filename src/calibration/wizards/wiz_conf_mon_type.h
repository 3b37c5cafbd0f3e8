#pragma once

#include "calibration/wizards/calibration_controller.h"
#include "calibration/wizards/wiz_conf_mon_op.h"

class CCalibConfirmCancel;
class CInstLog;

struct SWizConfMonTypeInfo {
  SubsetType subsetType;  ///< Of the wizard's stored record.
  SActivityDescriptor activity;
  int setupTemplate;
};

/// What one use of `CWizConfMon` supplies: its operation, its pages, and what happens on each outcome. As a record it
/// holds the options, which are stored with the wizard's state.
class CWizConfMonType : public CDataContainer {
 public:
  /// `config` and `log` may be null.
  CWizConfMonType(const SWizConfMonTypeInfo& info, std::shared_ptr<CInstConfigBase> config,
                  std::shared_ptr<CInstLog> log);
  ~CWizConfMonType() override;

  const SWizConfMonTypeInfo& GetInfo() const { return info_; }

  virtual std::unique_ptr<CWizConfMonOp> CreateOperation() = 0;
  /// Whether the menu command may start the wizard.
  virtual bool IsAvailable() const = 0;
  virtual void LockUnit();
  virtual void UnlockUnit();

  // Setting up. The go button asks the first three in turn.
  virtual bool CanStart() { return true; }
  /// False closes the wizard without starting anything.
  virtual bool NeedsRun() { return true; }
  virtual bool Validate() { return true; }
  virtual bool CanCancelSetup(CWizConfMonWizard&) { return true; }
  virtual void OnSetupCancelled() {}

  // Cancelling a run.
  /// When this is empty, a run is cancelled without a question.
  virtual CStr GetCancelLogText() const = 0;
  virtual CStr GetCancelCaption() const { return {}; }
  virtual CStr GetCancelMessage() const { return {}; }
  /// True when the operation is to be cancelled now.
  virtual bool RequestCancel(CWizConfMonWizard& wizard);
  void ReleaseConfirmation();

  // Outcomes.
  virtual void OnOperationCompleted() {}
  virtual void OnOperationStopped() {}
  /// False keeps the running page open afterwards, for the results.
  virtual bool CloseWhenDone() { return true; }
  virtual void OnShowResults() {}
  virtual void OnLeave() {}

  // Pages are made with `new`, and the frame owns them.
  virtual CKQFrameInterface* CreateSetupView(CInstrumentSystemFrame& frame, CWizConfMonWizard& wizard);
  virtual CKQFrameInterface* CreateRunningView(CInstrumentSystemFrame& frame, CWizConfMonWizard& wizard) = 0;
  /// In characters and lines.
  virtual int GetPreferredWidth() const { return CalibrationController::kUsualSize.width(); }
  virtual int GetPreferredHeight() const { return CalibrationController::kUsualSize.height(); }

  // These do nothing without a wizard.
  static void SetNextCaption(CWizConfMonWizard* wizard, const CStr& caption);
  static void SetCancelCaption(CWizConfMonWizard* wizard, const CStr& caption);
  static void ShowNextButton(CWizConfMonWizard* wizard, bool show);
  static void ShowCancelButton(CWizConfMonWizard* wizard, bool show);

  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }

 private:
  SWizConfMonTypeInfo info_;
  std::shared_ptr<CInstConfigBase> config_;
  std::shared_ptr<CInstLog> log_;
  std::unique_ptr<CCalibConfirmCancel> confirmation_;
};
