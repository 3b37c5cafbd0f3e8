#include "manual_control/schematic/elements/mc_ctrl_std_servo_valve.h"

#include <QPainter>

#include "manual_control/schematic/sketch.h"
#include "ui_framework/forms.h"
#include "ui_framework/menus/menu.h"
#include "units/value_types/instrument_values.h"

namespace {

using namespace form;

constexpr double kLabelWidth = 84;
// The actuator: a dome on a stem.
constexpr double kStemLength = 11;
constexpr double kDomeRadius = 7;

enum Control { Mode0 = 1025, Mode1 = 1026, Target = 1037, TargetUnit = 1052 };

Element TargetRow() { return Rows{NumberRow(L"&Target pressure:", Target, 0, TargetUnit)}; }

const Template kServoForm{
    1133, L"Servo Valve", [] {
      return Column{TargetRow(), Group{L"Control mode", Radios{Mode0, {L"Mode &0", L"Mode &1"}}}, OkCancel{}};
    }};
const Template kFixedModeServoForm{1134, L"Servo Valve", [] { return Column{TargetRow(), OkCancel{}}; }};

}  // namespace

CMCCtrlStdServoValve::CMCCtrlStdServoValve(char key, Qt::Orientation flow, ELabelSide labelSide, bool fixedMode,
                                           QSize size)
    : CMCCtrlBitmap(key, size, element_menu::Servo), flow_(flow), labelSide_(labelSide), fixedMode_(fixedMode) {}

QString CMCCtrlStdServoValve::GetLabel() const {
  return IsRunning() ? DTargetPress1(target_).GetValueText().ToQString() : QString();
}

QRectF CMCCtrlStdServoValve::GetFocusBounds() const {
  return flow_ == Qt::Horizontal ? GetBounds().adjusted(2, -10, -2, -1) : GetBounds().adjusted(-6, -2, -5, 2);
}

SLabelPlace CMCCtrlStdServoValve::GetLabelPlace() const { return {GetFocusBounds(), labelSide_, kLabelWidth}; }

QRectF CMCCtrlStdServoValve::GetPaintBounds() const {
  return CMCCtrlBitmap::GetPaintBounds() | GetFocusBounds() | GetLabelPlace().box;
}

void CMCCtrlStdServoValve::Draw(QPainter& painter) const {
  constexpr int kHalfTurn = 180 * 16;
  const bool lying = flow_ == Qt::Horizontal;
  const QRectF box = GetBounds();

  painter.save();
  painter.translate(sketch::OnPipe(painter, box.center()));
  if (!lying) painter.rotate(-90);
  const QRectF dome(-kDomeRadius, -kStemLength - kDomeRadius, 2 * kDomeRadius, 2 * kDomeRadius);
  painter.setPen(QPen(sketch::kOutline, 1.1));
  painter.setBrush(sketch::Shaded(dome, GetColor()));
  painter.drawLine(QPointF(), dome.center());
  painter.drawChord(dome, 0, kHalfTurn);
  painter.restore();

  sketch::DrawValve(painter, box.center(), flow_, lying ? box.width() : box.height(), IsRunning(), GetColor());
  const SLabelPlace place = GetLabelPlace();
  sketch::DrawText(painter, place.box, place.alignment, GetLabel(), sketch::SmallFont(), sketch::kInk);
}

void CMCCtrlStdServoValve::DoSetupMenu(zMenu& menu) const { menu.EnableMenuItem(command::StopServo, IsRunning()); }

void CMCCtrlStdServoValve::ActuateMenu(CommandId command, QWidget& view) {
  if (command == command::StopServo) StopServo();
  if (command == command::CloseServo) CloseServo();
  if (command == command::SetServo) EditTarget(view);
}

void CMCCtrlStdServoValve::Activate(QWidget& view) { IsRunning() ? StopServo() : EditTarget(view); }

void CMCCtrlStdServoValve::EditTarget(QWidget& view) {
  const TFormatter<double>& type = fixedMode_ ? DMCServoTarget0::Formatter() : DMCServoTarget::Formatter();
  TFormattedNumeric<double> target(type, std::clamp(target_, type.GetMin(), type.GetMax()));
  int mode = mode_;

  CMessageFormDlg dialog(view.window(), fixedMode_ ? kFixedModeServoForm : kServoForm);
  dialog.AddField<CKQNumericEditField<double>>(Target, &target, 0, TargetUnit);
  if (!fixedMode_) dialog.AddField<CKQRadioField>(Mode0, Mode1, &mode);
  if (!Confirm(dialog, view)) return;
  mode_ = mode;
  ApplyTarget(mode, target.GetValue());
}
