#include "support/graph_timing.h"

#include <QMouseEvent>
#include <QTest>
#include <stdexcept>

#include "report_model/items/report_graph_data.h"
#include "report_views/graph/plot_library.h"
#include "report_views/windows/report_graph_range_win.h"
#include "support/figure.h"

double SecondsPerDragStep(CReportGraphWin& window, double atX, double atY, const std::function<bool()>& moved) {
  const QPointF start = window.ToPixel(atX, atY);
  QTest::mousePress(&window, Qt::LeftButton, {}, start.toPoint());
  int step = 0;
  const double seconds = SecondsPerRun([&] {
    const QPointF to = start + QPointF(10 + ++step % 50, 0);
    QMouseEvent move(QEvent::MouseMove, to, window.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &move);
    QApplication::processEvents();
  });
  if (!moved()) throw std::runtime_error("The range was not dragged");
  return seconds;
}

double SecondsPerReplot(const CReportGraphWin& window) {
  const auto values = [](const CDataSetColumn* column) {
    return QVector<double>(column->GetDoubles().begin(), column->GetDoubles().end());
  };
  QCustomPlot plot;
  for (const auto& first : window.GetGraph()->GetCurves()) {
    for (const CRSGraphCurveData* curve = first.get(); curve; curve = curve->GetSubCurve()) {
      QCPGraph* drawn = plot.addGraph();
      drawn->setData(values(curve->GetXDataSet()), values(curve->GetYDataSet()));
      if (curve->GetGraphType() == EGraphType::Points) drawn->setLineStyle(QCPGraph::lsNone);
      if (curve->GetGraphType() != EGraphType::Curve) drawn->setScatterStyle({QCPScatterStyle::ssCircle, 7});
    }
  }
  plot.rescaleAxes();
  plot.resize(window.size());
  plot.show();
  QApplication::processEvents();
  return SecondsPerRun([&] { plot.replot(QCustomPlot::rpImmediateRefresh); });
}
