#include "manual_control/schematic/elements/mc_ctrl_h_ext_servo_valve.h"

#include "units/value_types/instrument_values.h"

CMCCtrlHExtServoValve::CMCCtrlHExtServoValve(char key, ETargetType targetType)
    : CMCCtrlStdServoValve(key, Qt::Horizontal, targetType == ETargetType::Fine ? ELabelSide::Below : ELabelSide::Above,
                           /*fixedMode=*/false),
      targetType_(targetType),
      percentOpen_(DMCServoPercentOpen().GetValue()) {}

QString CMCCtrlHExtServoValve::GetLabel() const {
  if (!IsRunning()) return {};
  if (!showTarget_) return DMCServoPercentOpen(percentOpen_).GetEditText().ToQString() + QStringLiteral(" %");
  if (targetType_ == ETargetType::Coarse) return DTargetPress0(GetTarget()).GetValueText().ToQString();
  return CMCCtrlStdServoValve::GetLabel();
}
