#pragma once

#include "manual_control/schematic/elements/mc_ctrl_std_servo_valve.h"

/// A servo valve in a horizontal pipe that shows either its target or how far it is open. An instrument's own class
/// asks for the target and sends the commands.
class CMCCtrlHExtServoValve : public CMCCtrlStdServoValve {
 public:
  /// A fine target has decimals and stands below the valve; a coarse one has none and stands above it.
  enum class ETargetType { Fine, Coarse };

  void SetPercentOpen(double percent) { percentOpen_ = percent; }
  /// Chooses between the target, shown at first, and the opening.
  void SetShowTarget(bool show) { showTarget_ = show; }
  QString GetLabel() const override;

 protected:
  CMCCtrlHExtServoValve(char key, ETargetType targetType);

  void EditTarget(QWidget& view) override = 0;

 private:
  ETargetType targetType_;
  double percentOpen_;
  bool showTarget_ = true;
};
