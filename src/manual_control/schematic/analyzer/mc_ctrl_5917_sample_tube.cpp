#include "manual_control/schematic/analyzer/mc_ctrl_5917_sample_tube.h"

#include <QPainter>
#include <QPainterPath>

#include "manual_control/schematic/sketch.h"

using namespace sketch;

CMCCtrl5917SampleTube::CMCCtrl5917SampleTube(char key) : CMCCtrlBitmap(key, {4 * kCell, 5 * kCell}) {}

QColor CMCCtrl5917SampleTube::GetColor() const { return IsHot() ? kHot : kPaper; }

void CMCCtrl5917SampleTube::Draw(QPainter& painter) const {
  constexpr double kLegLength = 27;
  constexpr double kBore = 5.4;
  constexpr double kWall = 1.1;
  constexpr QSizeF kFitting(10, 5);
  const QPointF inlet = OnPipe(painter, GetPosition() + QPoint(kCell, 0));
  const QPointF outlet = OnPipe(painter, GetPosition() + QPoint(3 * kCell, 0));
  const double span = outlet.x() - inlet.x();
  const QRectF bend(inlet.x(), inlet.y() + kLegLength - span / 2, span, span);

  QPainterPath tube(inlet);
  tube.arcTo(bend, 180, 180);
  tube.lineTo(outlet);
  painter.strokePath(tube, QPen(kOutline, kBore + 2 * kWall, Qt::SolidLine, Qt::FlatCap));
  painter.strokePath(tube, QPen(Shaded(GetBounds(), GetColor()), kBore, Qt::SolidLine, Qt::FlatCap));

  // The sample lies in the bend, as grains.
  QPainterPath bed;
  bed.arcMoveTo(bend, 225);
  bed.arcTo(bend, 225, 100);
  QPen grains(kOutline, 2.4, Qt::SolidLine, Qt::RoundCap);
  grains.setDashPattern({0.01, 1.3});
  painter.strokePath(bed, grains);

  for (const QPointF top : {inlet, outlet}) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOutline);
    painter.drawRoundedRect(QRectF(top - QPointF(kFitting.width() / 2, 2), kFitting), 1.2, 1.2);
  }
}
