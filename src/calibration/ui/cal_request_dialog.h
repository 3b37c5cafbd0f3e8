#pragma once

#include "instrument/calibration/cal_system.h"
#include "link/channels/com_oper_fe.h"
#include "ui_framework/views/form_dialog.h"
#include "units/formatted_numeric.h"

/// A dialog that asks the analyzer to calibrate something, and once it has agreed fetches the new calibration. That
/// goes on after the dialog has closed, until it is destroyed.
class CalRequestDialog : public CMessageFormDlg, protected CCalSystemNotify, protected CComOperFENotify {
 protected:
  /// `system` must outlive the dialog. The title's placeholder takes the unit's name.
  CalRequestDialog(CCalSystem& system, int templateId, TextId refusal);

  /// What the analyzer's calibration is fetched as.
  virtual ECalRequest GetFetchReason() const { return ECalRequest::AfterCalibration; }
  virtual void OnRefused() {}

  /// Logs and announces a success. With a `value`, both texts take it and its unit; the notice's last is the unit's
  /// name.
  void Report(TextId event, TextId notice, const TFormattedNumeric<double>* value = nullptr);

  CCalSystem& system_;

 private:
  void OnReply108(bool calibrated) override;

  TextId refusal_;
};

CalDate CalDateNow();
