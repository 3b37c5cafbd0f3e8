#pragma once

#include "instrument/status/manual_state.h"
#include "manual_control/schematic/elements/mc_ctrl_std_servo_valve.h"

/// The analyzer's servo valve.
class CMCCtrlServoValve24 final : public CMCCtrlStdServoValve {
 public:
  CMCCtrlServoValve24(char key, CManualState& state)
      : CMCCtrlStdServoValve(key, Qt::Horizontal, ELabelSide::Below, /*fixedMode=*/false), state_(state) {}

 private:
  std::unique_ptr<CMCCtrlBitmap> Clone() const override { return CloneOf(*this); }
  void ApplyTarget(int mode, double target) override { state_.SetServo(true, mode, target); }
  void StopServo() override { state_.SetServo(false, GetMode(), GetTarget()); }
  void CloseServo() override { state_.CloseServo(); }

  CManualState& state_;
};
