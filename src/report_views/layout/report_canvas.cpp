#include "report_views/layout/report_canvas.h"

#include <QPainter>

#include "report_views/plotting.h"

ReportCanvas::ReportCanvas(QPaintDevice* device) : painter_(Plotting().NewReportPainter(device)) {}

ReportCanvas::~ReportCanvas() = default;

void ReportCanvas::DrawRule(double left, double right, double y, const QColor& color, double thickness) {
  painter_->save();
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setPen(QPen(color, thickness, Qt::SolidLine, Qt::FlatCap));
  painter_->drawLine(QLineF(left, y, right, y));
  painter_->restore();
}
