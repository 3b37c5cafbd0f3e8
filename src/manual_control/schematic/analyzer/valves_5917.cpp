#include "manual_control/schematic/analyzer/valves_5917.h"

#include "instrument/status/manual_state.h"
#include "manual_control/schematic/sketch.h"
#include "ui_framework/menus/menu.h"

CStr GetValveLabel(int valve) {
  struct Series {
    int firstValve;
    const wchar_t* prefix;
  };
  static constexpr Series kLastFirst[] = {
      {valve::kFirstCooling, L"C"},         {valve::kFirstSpare, L"S"},   {valve::kFirstGasInlet, L"G"},
      {valve::kFirstMassFlowExhaust, L"F"}, {valve::kFirstExhaust, L"X"}, {valve::kFirstPort, L""},
  };
  if (valve >= int{valve::kCount}) return {};
  for (const Series& series : kLastFirst) {
    if (valve >= series.firstValve) return series.prefix + CStr::FromInt(valve - series.firstValve + 1);
  }
  return {};
}

void CMCCtrl5917Valve::Open() { state_.OpenValve(GetValveNumber()); }

void CMCCtrl5917Valve::Close() { state_.CloseValve(GetValveNumber()); }

void CMCCtrl5917Valve::PAction() { state_.ValvePAction(GetValveNumber()); }

void CMCCtrl5917ValveTandem::ActuateMenu(CommandId command, QWidget& view) {
  if (command == command::OpenValveGroup) return (GetState().*openGroup_)();
  if (command == command::CloseValveGroup) return (GetState().*closeGroup_)();
  CMCCtrl5917Valve::ActuateMenu(command, view);
}

CMCCtrlVExhaustValve::CMCCtrlVExhaustValve(char key, CManualState& state)
    : CMCCtrl5917ValveTandem(key, state, &CManualState::OpenVExhaustValves, &CManualState::CloseVExhaustValves) {}

QPointF CMCCtrlVExhaustValve::GetSeat() const { return GetBounds().center() + QPointF(sketch::kCell, 0); }

void CMCCtrlVExhaustValve::Draw(QPainter& painter) const {
  const QRectF inlet = GetBounds().translated(sketch::kCell, 0);
  sketch::DrawPipe(painter, {inlet.topLeft(), inlet.bottomLeft()});
  CMCCtrl5917ValveTandem::Draw(painter);
}

CMCCtrl5917CoolingValve::CMCCtrl5917CoolingValve(char key, CManualState& state)
    : CMCCtrl5917Valve(key, Qt::Vertical, state, valve::kFirstCooling) {}

QRectF CMCCtrl5917CoolingValve::GetPaintBounds() const {
  return CMCCtrl5917Valve::GetPaintBounds().adjusted(0, 0, 0, 3 * sketch::kCell);
}

void CMCCtrl5917CoolingValve::Draw(QPainter& painter) const {
  // The air line turns towards the furnace.
  const QPointF outlet(GetSeat().x(), GetBounds().bottom());
  const QPointF bend = outlet + QPointF(0, 2 * sketch::kCell);
  const QPointF nozzle = bend + QPointF(2.5 * sketch::kCell, 0);
  sketch::DrawPipe(painter, {outlet, bend, nozzle});
  sketch::DrawArrowHead(painter, nozzle, {1, 0});
  CMCCtrl5917Valve::Draw(painter);
}

void CMCCtrl5917CoolingValve::DoSetupMenu(zMenu& menu) const {
  if (!locked_) return CMCCtrl5917Valve::DoSetupMenu(menu);
  for (const CommandId item : {command::OpenValve, command::CloseValve, command::PulseValve})
    menu.EnableMenuItem(item, false);
}

void CMCCtrl5917CoolingValve::Activate(QWidget& view) {
  if (!locked_) CMCCtrl5917Valve::Activate(view);
}

bool CMCCtrl5917CoolingValve::OnKey(int key, Qt::KeyboardModifiers modifiers) {
  return !locked_ && CMCCtrl5917Valve::OnKey(key, modifiers);
}
