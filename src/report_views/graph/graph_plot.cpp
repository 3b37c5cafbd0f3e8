#include "report_views/graph/graph_plot.h"

#include "report_views/plotting.h"

GraphPlot::GraphPlot() : drawing_(Plotting().NewGraphPlot()) {}

GraphPlot::~GraphPlot() = default;

void GraphPlot::Load(const CReportGraphData& graph, const QSize& size) { drawing_->Load(graph, size); }

QSize GraphPlot::GetSize() const { return drawing_->GetSize(); }

void GraphPlot::Paint(ReportCanvas& canvas) { drawing_->Paint(canvas); }

QRectF GraphPlot::GetPlotArea() { return drawing_->GetPlotArea(); }

QPointF GraphPlot::ToPosition(double x, double y, std::uint32_t yAxisId) { return drawing_->ToPosition(x, y, yAxisId); }

QString GraphPlot::GetAxisTitle(std::uint32_t yAxisId) { return drawing_->GetAxisTitle(yAxisId); }

QPointF GraphPlot::ToValues(const QPointF& position, std::uint32_t yAxisId) {
  return drawing_->ToValues(position, yAxisId);
}
