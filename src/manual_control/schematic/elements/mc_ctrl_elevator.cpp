#include "manual_control/schematic/elements/mc_ctrl_elevator.h"

#include "manual_control/schematic/sketch.h"
#include "ui_framework/menus/menu.h"

QColor CMCCtrlElevator::GetColor() const {
  if (IsMoving()) return sketch::kActive;
  return IsOperable() ? sketch::kOperable : sketch::kPaper;
}

void CMCCtrlElevator::DoSetupMenu(zMenu& menu) const {
  menu.EnableMenuItem(command::RaiseElevator, GetFrame() != Raised && GetFrame() != Rising);
  menu.EnableMenuItem(command::LowerElevator, GetFrame() != Lowered && GetFrame() != Lowering);
}

void CMCCtrlElevator::ActuateMenu(CommandId command, QWidget& view) {
  if (command == command::RaiseElevator) Raise();
  if (command == command::LowerElevator) Lower();
  if (command == command::StopElevator) Stop();
  if (command == command::FurnaceSettings) OpenSettings(view);
}

void CMCCtrlElevator::Activate(QWidget&) {
  if (IsMoving()) return Stop();
  if (GetFrame() == Lowered) return Raise();
  if (GetFrame() == Raised) return Lower();
}

bool CMCCtrlElevator::OnKey(int key, Qt::KeyboardModifiers modifiers) {
  if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier)) return false;
  if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
  key == Qt::Key_Up ? Raise() : Lower();
  return true;
}
