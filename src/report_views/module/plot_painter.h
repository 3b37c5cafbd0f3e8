#pragma once

#include "report_views/layout/report_canvas.h"
#include "report_views/module/plot_library.h"

/// The canvas's painter as the plotting library wants it: every canvas paints with the library's painter.
inline QCPPainter& PlotPainter(ReportCanvas& canvas) { return static_cast<QCPPainter&>(canvas.Painter()); }
