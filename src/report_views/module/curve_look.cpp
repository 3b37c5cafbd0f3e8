#include "report_views/module/curve_look.h"

#include "report_model/items/graph_curve_data.h"
#include "report_views/layout/typeface.h"

namespace {

/// The entry for an enumerator that may come from a file; the first for one that is unknown.
template <class Entry, size_t N>
Entry Lookup(const std::array<Entry, N>& table, auto enumerator) {
  const auto index = static_cast<size_t>(enumerator);
  return table[index < N ? index : 0];
}

QCPScatterStyle MakeMarker(ECurveMarker marker, double size, const QColor& color, const QBrush& inside) {
  using S = QCPScatterStyle;
  constexpr std::array kShapes{S::ssPlus,   S::ssCircle,  S::ssCross,  S::ssTriangle, S::ssTriangleInverted,
                               S::ssSquare, S::ssDiamond, S::ssCustom, S::ssCustom,   S::ssNone};
  QCPScatterStyle style(Lookup(kShapes, marker), QPen(color, 1), inside, size);
  if (style.shape() == S::ssCustom) {
    constexpr double kHalf = 3;  // The library scales a path of this size to the marker's.
    QPainterPath hourglass;
    hourglass.addPolygon(QPolygonF({{-kHalf, -kHalf}, {kHalf, -kHalf}, {-kHalf, kHalf}, {kHalf, kHalf}}));
    hourglass.closeSubpath();
    style.setCustomPath(marker == ECurveMarker::Hourglass ? hourglass : QTransform().rotate(90).map(hourglass));
  }
  return style;
}

QBrush MakeFill(const CRSGraphCurveData& curve) {
  constexpr std::array kPatterns{Qt::SolidPattern, Qt::HorPattern,   Qt::VerPattern,      Qt::FDiagPattern,
                                 Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  const Qt::BrushStyle pattern = Lookup(kPatterns, static_cast<std::uint32_t>(curve.GetFillPattern()) + 1);
  if (curve.GetSecondColor() != 0) return {ToQColor(curve.GetSecondColor()), pattern};
  // Bars that were given no colour of their own are a pale shade of the curve's.
  constexpr int kPale = 90;
  QColor color = ToQColor(curve.GetColor());
  if (pattern == Qt::SolidPattern) color.setAlpha(kPale);
  return {color, pattern};
}

}  // namespace

QPen MakeLinePen(const QColor& color, ELineStyle style, int width) {
  constexpr std::array kStyles{Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
  constexpr int kThickest = 10;
  return {color, static_cast<double>(std::clamp(width, 1, kThickest)), Lookup(kStyles, style), Qt::SquareCap,
          Qt::RoundJoin};
}

CurveLook::CurveLook(const CRSGraphCurveData& curve) : bars(curve.GetGraphType() == EGraphType::Histogram) {
  const EGraphType type = curve.GetGraphType();
  const QColor color = ToQColor(curve.GetColor());
  if (bars && curve.GetFillBars()) fill = MakeFill(curve);
  if (bars ? curve.GetOutlineBars() || !curve.GetFillBars() : type != EGraphType::Points) {
    line = MakeLinePen(color, curve.GetLineStyle(), curve.GetLineWidth());
  }
  if (type != EGraphType::Points && type != EGraphType::CurveAndPoints) return;

  constexpr int kLargestStep = 8;
  const double size = 3 + std::min(curve.GetMarkerSize(), kLargestStep);
  marker = MakeMarker(curve.GetMarker(), size, color, Qt::NoBrush);
  selectedMarker = MakeMarker(curve.GetMarker(), size, color, color);
  unselectedMarker = MakeMarker(curve.GetMarker(), size, QColor(0x8C, 0x94, 0x9E), Qt::NoBrush);
}

void CurveLook::PaintSample(QCPPainter& painter, const QRectF& box) const {
  painter.save();
  painter.setPen(line);
  if (bars) {
    painter.setBrush(fill);
    painter.drawRect(box.adjusted(box.width() / 4, box.height() / 5, -box.width() / 4, -box.height() / 5));
  } else {
    painter.drawLine(QLineF(box.left(), box.center().y(), box.right(), box.center().y()));
    marker.applyTo(&painter, line);
    marker.drawShape(&painter, box.center());
  }
  painter.restore();
}
