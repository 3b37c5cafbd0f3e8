#include <QTest>

#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_views/graph/plot_library.h"
#include "report_views/windows/report_graph_range_win.h"
#include "support/figure.h"

namespace {

constexpr int kPoints = 1000;
constexpr QSize kWindowSize{800, 550};

/// Does to the graph what a fit's editor does at each step: marks the points in the range and moves the line.
class FitEditor final : public CReportGraphRangeWinNotify {
 public:
  FitEditor(const QVector<double>& x, const QVector<double>& y) {
    graph_.AddAxis(L"Pressure", EAxisKind::X, kXAxisId);
    graph_.AddAxis(L"Quantity", EAxisKind::Y, kYAxisId);
    curve_ = graph_.AddCurve(L"Isotherm", model_.AddDataSetColumn(), kXAxisId, model_.AddDataSetColumn(), kYAxisId);
    curve_->GetXDataSet()->SetDoubles({x.data(), kPoints});
    curve_->GetYDataSet()->SetDoubles({y.data(), kPoints});
    curve_->SetDataSet(ECurveSlot::SelectionMask, model_.AddDataSetColumn(), 0);
    curve_->SetGraphType(EGraphType::CurveAndPoints);
    curve_->SetMarker(ECurveMarker::Circle);
    window.CreateView(graph_, nullptr);
    window.SetRange(200, 600, this, 0);
  }

  void OnRangeChanged(int, bool, double from, double to) override {
    CDataSetColumn& mask = *curve_->GetDataSet(ECurveSlot::SelectionMask);
    mask.Clear();
    for (const double x : curve_->GetXDataSet()->GetDoubles()) mask.AddDouble(x >= from && x <= to);
    curve_->CreateLineOverlay(0.0002, 1.9 + from / 1e4);
    graph_.UpdateAxes();
    window.Update(EReportUpdate::Reload);
    ++steps;
  }

  CReportGraphRangeWin window;
  int steps = 0;

 private:
  CReportModel model_;
  CReportGraphData graph_;
  CRSGraphCurveData* curve_;
};

double SecondsPerDragStep(const QVector<double>& x, const QVector<double>& y) {
  FitEditor editor(x, y);
  CReportGraphRangeWin& window = editor.window;
  window.resize(kWindowSize);
  window.show();
  QApplication::processEvents();
  const QPointF start = window.ToPixel(200, 1);
  QTest::mousePress(&window, Qt::LeftButton, {}, start.toPoint());
  const double seconds = SecondsPerRun([&] {
    const QPointF to = start + QPointF(10 + editor.steps % 50, 0);
    QMouseEvent move(QEvent::MouseMove, to, window.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&window, &move);
    window.repaint();
  });
  if (editor.steps == 0) throw std::runtime_error("The range was not dragged");
  return seconds;
}

double SecondsPerReplot(const QVector<double>& x, const QVector<double>& y) {
  QCustomPlot plot;
  QCPGraph* points = plot.addGraph();
  points->setData(x, y);
  points->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 7));
  plot.addGraph()->setData({x.front(), x.back()}, {1.9, 2.1});
  plot.rescaleAxes();
  plot.resize(kWindowSize);
  plot.show();
  QApplication::processEvents();
  return SecondsPerRun([&] { plot.replot(QCustomPlot::rpImmediateRefresh); });
}

}  // namespace

/// One step of dragging a fit's range, from the mouse event to the painted window, over a bare replot of its curves.
BENCH_FIGURE(drag_vs_replot) {
  QVector<double> x;
  QVector<double> y;
  for (int i = 1; i <= kPoints; ++i) {
    x.append(i);
    y.append(2.4 * i / (60 + i));
  }
  return SecondsPerDragStep(x, y) / SecondsPerReplot(x, y);
}
