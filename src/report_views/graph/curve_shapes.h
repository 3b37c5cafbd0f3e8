#pragma once

#include <QPointF>
#include <vector>

#include "report_views/graph/axis_scale.h"

class CRSGraphCurveData;
class CRSGraphOverlayData;

/// Points in the units of their axes.
using Polyline = std::vector<QPointF>;

/// The points of a curve that its axes can show.
struct CurvePoints {
  CurvePoints(const CRSGraphCurveData& curve, bool linearX, bool linearY);

  Polyline all;
  /// The ± error of the y value of each of `all`, 0 where it has none; empty unless the curve has errors.
  std::vector<double> errors;
  /// Both are empty unless the curve has a selection mask.
  Polyline selected;
  Polyline unselected;
};

/// A smooth line through the points, which never overshoots them. The points themselves when x turns back, or when
/// they are so many that it would look no different.
Polyline SmoothLine(const Polyline& points, const AxisScale& x, const AxisScale& y);

/// The outline of bars that meet halfway between the points and stand on `base`.
Polyline BarOutline(Polyline points, const AxisScale& x, double base);

/// The overlay from one end of the plot to the other.
Polyline OverlayLine(const CRSGraphOverlayData& overlay, const AxisScale& x, const AxisScale& y);
