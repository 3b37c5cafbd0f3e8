#include "manual_control/schematic/sketch.h"

#include <QPainter>
#include <cmath>

#include "ui_framework/frames/draw_view.h"

namespace sketch {
namespace {

constexpr double kPipeWidth = 2.2;
constexpr int kSmallFontPixels = 10;
constexpr int kSmallestFontPixels = 8;

/// The nearest width that covers whole pixels.
double FitWidth(const QPainter& painter, double width) {
  const double scale = painter.deviceTransform().m11();
  return std::max(std::round(width * scale), 1.0) / scale;
}

/// The nearest point at which a line of the fitted width has its edges between pixels.
QPointF FitPoint(const QPainter& painter, QPointF point, double fittedWidth) {
  const QTransform& toDevice = painter.deviceTransform();
  const double half = fittedWidth * toDevice.m11() / 2;
  const QPointF corner = toDevice.map(point) - QPointF(half, half);
  return toDevice.inverted().map(QPointF(std::round(corner.x()) + half, std::round(corner.y()) + half));
}

/// Hinting would space the letters for one scale only.
QFont Scalable(QFont font) {
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

QFont PlainFont() { return Scalable(GetSmallDialogFont()); }

QFont BoldFont() { return Scalable(GetDialogFont()); }

QFont SmallFont(bool bold) {
  QFont font = bold ? BoldFont() : PlainFont();
  font.setPixelSize(kSmallFontPixels);
  return font;
}

QPointF OnPipe(const QPainter& painter, QPointF point) {
  return FitPoint(painter, point, FitWidth(painter, kPipeWidth));
}

QBrush Shaded(const QRectF& box, const QColor& colour) {
  constexpr float kHighlight = 0.45F;
  const auto lit = [](float channel) { return channel + (1 - channel) * kHighlight; };
  QLinearGradient gradient(box.topLeft(), box.bottomRight());
  gradient.setColorAt(0, QColor::fromRgbF(lit(colour.redF()), lit(colour.greenF()), lit(colour.blueF())));
  gradient.setColorAt(1, colour);
  return gradient;
}

void DrawPipe(QPainter& painter, const QPolygonF& points, bool dashed) {
  QPolygonF fitted;
  for (const QPointF point : points) fitted << OnPipe(painter, point);
  QPen pen(kPipe, FitWidth(painter, kPipeWidth), Qt::SolidLine, dashed ? Qt::FlatCap : Qt::SquareCap, Qt::RoundJoin);
  // Each arm of a piece starts with a dash at its centre, so a run of pieces is evenly dashed.
  if (dashed) pen.setDashPattern({2 / pen.widthF(), 2 / pen.widthF()});
  painter.setPen(pen);
  painter.drawPolyline(fitted);
}

void DrawJunction(QPainter& painter, QPointF centre) {
  constexpr double kRadius = 2.9;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPipe);
  painter.drawEllipse(OnPipe(painter, centre), kRadius, kRadius);
}

void DrawArrowHead(QPainter& painter, QPointF base, QPointF direction) {
  constexpr double kLength = 8;
  constexpr double kHalfWidth = 4;
  base = OnPipe(painter, base);
  const QPointF across = direction.transposed() * kHalfWidth;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPipe);
  painter.drawPolygon(QPolygonF{base + across, base + direction * kLength, base - across});
}

void DrawBox(QPainter& painter, const QRectF& box, double radius, const QBrush& fill, const QColor& outline,
             double outlineWidth) {
  const double width = outline.isValid() ? FitWidth(painter, outlineWidth) : 0;
  painter.setPen(outline.isValid() ? QPen(outline, width) : QPen(Qt::NoPen));
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(FitPoint(painter, box.topLeft(), width), FitPoint(painter, box.bottomRight(), width)),
                          radius, radius);
}

void DrawText(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text, QFont font,
              const QColor& colour) {
  const auto fits = [&] { return QFontMetricsF(font).horizontalAdvance(text) <= box.width(); };
  while (!fits() && font.pixelSize() > kSmallestFontPixels) font.setPixelSize(font.pixelSize() - 1);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(box, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                   fits() ? text : QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width()));
}

void DrawValve(QPainter& painter, QPointF centre, Qt::Orientation flow, double length, bool open, const QColor& fill) {
  constexpr double kHalfLength = 10;
  constexpr double kHalfWidth = 7;
  constexpr double kBarWidth = 2.6;
  constexpr double kPassageWidth = 1.8;
  constexpr int kDarkerOutline = 210;
  const QPointF step = flow == Qt::Horizontal ? QPointF(1, 0) : QPointF(0, 1);
  const QPointF along = step * kHalfLength;
  const QPointF across = step.transposed() * kHalfWidth;
  const QPointF waist = open ? step.transposed() * kPassageWidth * 1.3 : QPointF();

  DrawPipe(painter, {centre - step * length / 2, centre - along});
  DrawPipe(painter, {centre + along, centre + step * length / 2});

  centre = OnPipe(painter, centre);
  const QPolygonF body{centre - along - across, centre - waist, centre + along - across,
                       centre + along + across, centre + waist, centre - along + across};
  painter.setPen(QPen(open ? fill.darker(kDarkerOutline) : kOutline, 1.1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  painter.setBrush(Shaded(body.boundingRect(), fill));
  painter.drawPolygon(body);

  painter.setPen(QPen(open ? kPaper : kOutline, open ? kPassageWidth : kBarWidth, Qt::SolidLine, Qt::RoundCap));
  const QPointF reach = open ? along * 0.7 : across;
  painter.drawLine(centre - reach, centre + reach);
}

}  // namespace sketch
