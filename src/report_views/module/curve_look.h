#pragma once

#include "report_model/items/curve_style.h"
#include "report_views/module/plot_library.h"

class CRSGraphCurveData;

/// A curve's style in the terms of the plotting library. What the curve does not draw is NoPen, NoBrush or ssNone.
struct CurveLook {
  CurveLook() = default;
  explicit CurveLook(const CRSGraphCurveData& curve);

  /// Draws the sample of a legend entry.
  void PaintSample(QCPPainter& painter, const QRectF& box) const;

  bool bars = false;
  QPen line{Qt::NoPen};
  QBrush fill;
  QCPScatterStyle marker;
  /// For points that a selection mask takes in and leaves out.
  QCPScatterStyle selectedMarker;
  QCPScatterStyle unselectedMarker;
};

QPen MakeLinePen(const QColor& color, ELineStyle style, int width = 1);
