#include "support/graph_timing.h"

#include <QMouseEvent>
#include <QTest>
#include <stdexcept>

#include "report_model/items/report_graph_data.h"
#include "report_views/module/plot_library.h"
#include "report_views/windows/report_graph_range_win.h"
#include "support/figure.h"

namespace {

/// Counts the paint events that reach a widget.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
  ~PaintCounter() override { widget_.removeEventFilter(this); }

  int Count() const { return count_; }

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count_;
    return false;
  }

  QWidget& widget_;
  int count_ = 0;
};

}  // namespace

double SecondsPerDragStep(CReportGraphWin& window, double atX, double atY, const std::function<bool()>& moved) {
  const QPointF start = window.ToPixel(atX, atY);
  QTest::mousePress(&window, Qt::LeftButton, {}, start.toPoint());
  const PaintCounter paints(window);
  int step = 0;
  const double seconds = SecondsPerRun([&] {
    const QPointF to = start + QPointF(10 + ++step % 50, 0);
    QMouseEvent move(QEvent::MouseMove, to, window.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &move);
    QApplication::processEvents();
    // Qt paints what has changed at the window's next update request, which waits for a timer; it is asked now, and
    // the changed parts of the page are painted before it returns.
    QEvent paintNow(QEvent::UpdateRequest);
    QApplication::sendEvent(window.window(), &paintNow);
  });
  if (!moved()) throw std::runtime_error("The range was not dragged");
  if (paints.Count() < step) throw std::runtime_error("A step of the drag was not painted");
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
