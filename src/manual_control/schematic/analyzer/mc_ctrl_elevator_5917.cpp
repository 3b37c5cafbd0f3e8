#include "manual_control/schematic/analyzer/mc_ctrl_elevator_5917.h"

#include <QPainter>
#include <QPainterPath>

#include "instrument/status/manual_state.h"
#include "manual_control/schematic/sketch.h"
#include "ui_framework/menus/menu.h"

namespace {

using namespace sketch;

constexpr QSize kElevatorSize(55, 85);
// From the top of the element, and from the axis of the sample tube.
constexpr double kAxis = 4 * kCell;
constexpr double kHalfWidth = 22;
constexpr double kWall = 8;
constexpr double kFurnaceHeight = 43;
constexpr double kTravel = 42;
constexpr double kFloor = 87;

constexpr QColor kCasing(176, 188, 201);
constexpr QColor kColdCoil(226, 232, 239);

/// A telescopic column on its foot, up to `top`.
void DrawLift(QPainter& painter, double top) {
  constexpr double kSleeveHeight = 18;
  const double sleeveTop = std::max(top, kFloor - kSleeveHeight);
  painter.setPen(QPen(kPipe, 1));
  painter.setBrush(kPaper);
  painter.drawRect(QRectF(QPointF(-2.5, top), QPointF(2.5, kFloor)));
  painter.setBrush(kHairline);
  painter.drawRect(QRectF(QPointF(-4.5, sleeveTop), QPointF(4.5, kFloor)));
  painter.setPen(QPen(kPipe, 2.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(-14, kFloor + 1), QPointF(14, kFloor + 1));
}

/// A cup in section, with the turns of its heating coil in the walls.
void DrawFurnace(QPainter& painter, double top, bool heating) {
  constexpr int kTurns = 5;
  constexpr double kPitch = 6.5;
  constexpr double kTurnRadius = 1.9;
  const QRectF outside(-kHalfWidth, top, 2 * kHalfWidth, kFurnaceHeight);
  QPainterPath casing;
  casing.addRoundedRect(outside, 3, 3);
  QPainterPath cavity;
  cavity.addRoundedRect(outside.adjusted(kWall, -kFurnaceHeight, -kWall, -kWall), 10, 10);
  painter.setPen(QPen(kOutline, 1.1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  painter.setBrush(Shaded(outside, kCasing));
  painter.drawPath(casing - cavity);

  painter.setPen(QPen(heating ? kHot.darker(150) : kPipe, 0.6));
  painter.setBrush(heating ? kHot : kColdCoil);
  for (int turn = 1; turn <= kTurns; ++turn) {
    for (const double side : {-1, 1})
      painter.drawEllipse(QPointF(side * (kHalfWidth - kWall / 2), top + turn * kPitch), kTurnRadius, kTurnRadius);
  }
}

void DrawMotionArrow(QPainter& painter, bool up, const QColor& colour) {
  constexpr double kCentre = 45;
  const double tip = up ? -5 : 5;
  painter.setPen(QPen(colour.darker(), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  painter.setBrush(colour);
  painter.drawPolygon(QPolygonF{{-7, kCentre - tip}, {0, kCentre + tip}, {7, kCentre - tip}});
}

}  // namespace

CMCCtrlElevator5917::CMCCtrlElevator5917(char key, CManualState& state)
    : CMCCtrlElevator(key, kElevatorSize), state_(state) {}

QRectF CMCCtrlElevator5917::GetFocusBounds() const {
  constexpr double kAir = 3;
  return QRectF(kAxis - kHalfWidth, 0, 2 * kHalfWidth, kFloor + kAir)
      .adjusted(-kAir, -kAir, kAir, kAir)
      .translated(GetPosition());
}

bool CMCCtrlElevator5917::IsHeating() const {
  return furnace_.mode == EFurnaceMode::Temperature ||
         (furnace_.mode == EFurnaceMode::Power && furnace_.powerPercent.GetValue() > 0);
}

void CMCCtrlElevator5917::Draw(QPainter& painter) const {
  constexpr double kRaisedTop = 2;
  const double drop = GetFrame() == Raised ? 0 : GetFrame() == Lowered ? kTravel : kTravel / 2;
  painter.save();
  painter.translate(OnPipe(painter, GetPosition() + QPointF(kAxis, 0)));
  DrawLift(painter, kRaisedTop + drop + kFurnaceHeight);
  DrawFurnace(painter, kRaisedTop + drop, IsHeating());
  if (IsMoving()) DrawMotionArrow(painter, GetFrame() == Rising, GetColor());
  painter.restore();
}

void CMCCtrlElevator5917::DoSetupMenu(zMenu& menu) const {
  CMCCtrlElevator::DoSetupMenu(menu);
  if (lowerLocked_) menu.EnableMenuItem(command::LowerElevator, false);
}

void CMCCtrlElevator5917::Raise() { state_.RaiseElevator(GetGroupIndex()); }

void CMCCtrlElevator5917::Lower() { state_.LowerElevator(GetGroupIndex()); }

void CMCCtrlElevator5917::Stop() { state_.StopElevator(GetGroupIndex()); }

void CMCCtrlElevator5917::OpenSettings(QWidget& view) {
  const int port = GetGroupIndex();
  SFurnaceSettings wanted = furnace_;
  FurnaceDialog dialog(view.window(), port, GetFrame() == Raised, wanted);
  if (!Confirm(dialog, view)) return;
  switch (wanted.mode) {
    case EFurnaceMode::Temperature:
      return state_.SetFurnaceTemperature(port, wanted.target.GetValue(), wanted.heatingRate.GetValue());
    case EFurnaceMode::Off:
      return state_.SetFurnacePower(port, 0, /*openCoolingValve=*/false, /*off=*/true);
    case EFurnaceMode::Power:
      return state_.SetFurnacePower(port, wanted.powerPercent.GetValue(), wanted.coolingValveOpen, /*off=*/false);
  }
}
