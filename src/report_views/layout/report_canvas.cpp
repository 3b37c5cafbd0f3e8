#include "report_views/layout/report_canvas.h"

#include "report_views/graph/plot_library.h"

ReportCanvas::ReportCanvas(QPaintDevice* device) : painter_(std::make_unique<QCPPainter>()) {
  if (!painter_->begin(device)) return;
  // Everything is drawn in page units and scaled, so nothing may be tied to the device's pixels.
  painter_->setModes(QCPPainter::pmVectorized | QCPPainter::pmNoCaching | QCPPainter::pmNonCosmetic);
  painter_->setAntialiasing(true);
  painter_->setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
}

ReportCanvas::~ReportCanvas() = default;

QPainter& ReportCanvas::Painter() { return *painter_; }

void ReportCanvas::DrawRule(double left, double right, double y, const QColor& color, double thickness) {
  painter_->save();
  painter_->setAntialiasing(false);
  painter_->setPen(QPen(color, thickness, Qt::SolidLine, Qt::FlatCap));
  painter_->drawLine(QLineF(left, y, right, y));
  painter_->restore();
}
