#pragma once

#include "calibration/wizards/calib_confirm_cancel.h"
#include "calibration/wizards/calibration_wizard.h"
#include "link/channels/scr_notify.h"

class CCalSystem;
class CScrScriptBase;

/// A wizard whose operation is a calibration script on the analyzer. It holds the analyzer's calibration lock from
/// `Enter` to `Leave`.
class AnalyzerScriptWizard : public CalibrationWizard, protected CScrStateNotify {
 public:
  void Enter() override;
  void Leave() override;
  /// Learns what has become of the run meanwhile.
  void OnResumed() override { CScrStateNotify::Register(); }

 protected:
  /// `system` must outlive the wizard.
  explicit AnalyzerScriptWizard(CCalSystem& system);

  /// For a wizard that was stored as running: takes the run up again if the analyzer still holds a script.
  bool TakeUpRun();
  /// False when the script could not be sent; the operator has been told.
  bool StartScript(const CScrScriptBase& script);
  /// Cancels the script once the operator has confirmed that.
  void CancelScript(TextId logText);
  /// Tells the analyzer that the outcome has been taken.
  void ReleaseScript();
  /// For a script that has ended cancelled: tells the operator, unless the cancel was theirs, that the analyzer stopped
  /// it by itself.
  void ReportIfGivenUp() const;

  CCalSystem& system_;

 private:
  std::unique_ptr<CCalibConfirmCancel> confirmation_;
  bool cancelSent_ = false;
};
