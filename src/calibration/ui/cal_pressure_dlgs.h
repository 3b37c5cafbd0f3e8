#pragma once

#include "calibration/ui/cal_request_dialog.h"

/// Scales the transducers of one range to a known pressure, or resets their scale.
class CCalPressScaleDlg final : public CalRequestDialog {
 public:
  enum class ERange { High, Low };
  enum Control { SetScale = 2300, ResetScale = 2301, Pressure = 2302, PressureUnit = 2303, FirstPosition = 2304 };

  CCalPressScaleDlg(ERange range, CCalSystem& system);

 private:
  bool CanAccept() override;
  bool Send();
  ECalRequest GetFetchReason() const override {
    return reset_ ? ECalRequest::AfterReset : ECalRequest::AfterCalibration;
  }
  void OnCalibrationChanged() override;

  bool high_;
  bool reset_ = false;
  TFormattedNumeric<double> pressure_;
  SPortMask transducers_;
};

/// Returns every pressure transducer to its nominal calibration.
class CCalResetPressDlg final : public CalRequestDialog {
 public:
  explicit CCalResetPressDlg(CCalSystem& system);

 private:
  bool CanAccept() override;
  ECalRequest GetFetchReason() const override { return ECalRequest::AfterReset; }
  void OnCalibrationChanged() override;
};
