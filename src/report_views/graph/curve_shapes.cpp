#include "report_views/graph/curve_shapes.h"

#include "numerics/interpolated_curve.h"
#include "report_model/items/graph_curve_data.h"

CurvePoints::CurvePoints(const CRSGraphCurveData& curve, bool linearX, bool linearY) {
  const CDataSetColumn* mask = curve.GetDataSet(ECurveSlot::SelectionMask);
  const CDataSetColumn* error = curve.GetDataSet(ECurveSlot::YError);
  const int count = curve.GetPointCount();
  for (int i = 0; i < count; ++i) {
    const QPointF point(curve.GetXDataSet()->GetDouble(i), curve.GetYDataSet()->GetDouble(i));
    if (!AxisScale::CanShow(point.x(), linearX) || !AxisScale::CanShow(point.y(), linearY)) continue;
    all.push_back(point);
    if (error)
      errors.push_back(i < error->GetCount() && std::isfinite(error->GetDouble(i)) ? std::abs(error->GetDouble(i)) : 0);
    if (mask) (mask->GetDouble(i) == 0 ? unselected : selected).push_back(point);
  }
}

Polyline SmoothLine(const Polyline& points, const AxisScale& x, const AxisScale& y) {
  constexpr int kLinePoints = 400;
  constexpr int kMostPieces = 12;
  const int count = static_cast<int>(points.size());
  if (count < 3 || count > kLinePoints / 2) return points;

  std::vector<double> xs;
  std::vector<double> ys;
  for (const QPointF& point : points) {
    xs.push_back(x.Straighten(point.x()));
    ys.push_back(y.Straighten(point.y()));
  }
  const bool rises = std::ranges::adjacent_find(xs, std::greater_equal()) == xs.end();
  const bool falls = std::ranges::adjacent_find(xs, std::less_equal()) == xs.end();
  if (!rises && !falls) return points;

  const CInterpolatedCurve curve(count, xs.data(), ys.data(), CInterpolatedCurve::EMode::Cubic);
  const int pieces = std::min(kLinePoints / count, kMostPieces);
  Polyline line;
  for (int i = 0; i + 1 < count; ++i) {
    line.push_back(points[i]);
    for (int piece = 1; piece < pieces; ++piece) {
      const double at = std::lerp(xs[i], xs[i + 1], static_cast<double>(piece) / pieces);
      line.emplace_back(x.Unstraighten(at), y.Unstraighten(curve.Evaluate(at)));
    }
  }
  line.push_back(points.back());
  return line;
}

Polyline BarOutline(Polyline points, const AxisScale& x, double base) {
  std::ranges::stable_sort(points, {}, &QPointF::x);
  const int count = static_cast<int>(points.size());
  const auto centre = [&](int i) { return x.Straighten(points[i].x()); };
  const auto edgeBefore = [&](int i) {
    constexpr double kHalfOfALoneBar = 0.05;
    if (count == 1) return centre(0) + (i == 0 ? -1 : 1) * kHalfOfALoneBar * (centre(0) != 0 ? std::abs(centre(0)) : 1);
    if (i == 0) return centre(0) - (centre(1) - centre(0)) / 2;
    if (i == count) return centre(i - 1) + (centre(i - 1) - centre(i - 2)) / 2;
    return std::midpoint(centre(i - 1), centre(i));
  };

  Polyline outline;
  for (int i = 0; i < count; ++i) {
    const double left = x.Unstraighten(edgeBefore(i));
    const double right = x.Unstraighten(edgeBefore(i + 1));
    outline.insert(outline.end(), {{left, base}, {left, points[i].y()}, {right, points[i].y()}, {right, base}});
  }
  return outline;
}

Polyline OverlayLine(const CRSGraphOverlayData& overlay, const AxisScale& x, const AxisScale& y) {
  if (overlay.GetType() == EOverlayType::Value) {
    if (!AxisScale::CanShow(overlay.GetValue(), x.linear)) return {};
    return {{overlay.GetValue(), y.minimum}, {overlay.GetValue(), y.maximum}};
  }
  constexpr int kPieces = 120;
  Polyline line;
  for (int i = 0; i <= kPieces; ++i) {
    const double share = static_cast<double>(i) / kPieces;
    const double at = x.Unstraighten(std::lerp(x.Straighten(x.minimum), x.Straighten(x.maximum), share));
    const double value = overlay.GetPolynomial().Evaluate(at);
    if (AxisScale::CanShow(value, y.linear)) line.emplace_back(at, value);
  }
  return line;
}
