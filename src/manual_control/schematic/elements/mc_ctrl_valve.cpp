#include "manual_control/schematic/elements/mc_ctrl_valve.h"

#include "manual_control/schematic/sketch.h"
#include "ui_framework/menus/menu.h"

namespace {

constexpr QSize kValveSize(4 * sketch::kCell, 3 * sketch::kCell);
constexpr QSizeF kUprightSymbolWithAir(22, 28);
constexpr double kLabelWidth = 26;

}  // namespace

CMCCtrlValve::CMCCtrlValve(char key, Qt::Orientation flow, unsigned menuId)
    : CMCCtrlBitmap(key, kValveSize, menuId),
      flow_(flow),
      labelSide_(flow == Qt::Vertical ? ELabelSide::Right : ELabelSide::Above) {}

QRectF CMCCtrlValve::GetFocusBounds() const {
  QRectF symbol({}, flow_ == Qt::Vertical ? kUprightSymbolWithAir : kUprightSymbolWithAir.transposed());
  symbol.moveCenter(GetSeat());
  return symbol;
}

SLabelPlace CMCCtrlValve::GetLabelPlace() const { return {GetFocusBounds(), labelSide_, kLabelWidth}; }

QRectF CMCCtrlValve::GetPaintBounds() const {
  return CMCCtrlBitmap::GetPaintBounds() | GetFocusBounds() | GetLabelPlace().box;
}

void CMCCtrlValve::Draw(QPainter& painter) const {
  sketch::DrawValve(painter, GetSeat(), flow_, flow_ == Qt::Vertical ? GetBounds().height() : GetBounds().width(),
                    IsOpen(), GetColor());
  const SLabelPlace place = GetLabelPlace();
  sketch::DrawText(painter, place.box, place.alignment, GetLabel().ToQString(), sketch::SmallFont(true), sketch::kInk);
}

void CMCCtrlValve::DoSetupMenu(zMenu& menu) const {
  menu.EnableMenuItem(command::OpenValve, !IsOpen());
  menu.EnableMenuItem(command::CloseValve, IsOpen());
}

void CMCCtrlValve::ActuateMenu(CommandId command, QWidget&) {
  if (command == command::OpenValve) Open();
  if (command == command::CloseValve) Close();
  if (command == command::PulseValve) PAction();
}

bool CMCCtrlValve::OnKey(int key, Qt::KeyboardModifiers modifiers) {
  if (key != Qt::Key_P || modifiers.testAnyFlags(Qt::AltModifier | Qt::ControlModifier)) return false;
  PAction();
  return true;
}
