#pragma once

#include <QRectF>
#include <QString>
#include <cstdint>
#include <memory>

class CReportGraphData;
class ReportCanvas;

/// A graph item made ready for drawing: titles, legend, axes and curves. It holds a copy of all that it shows, and
/// measures in page units from its own upper left corner. It has one x axis and each y axis of the graph; an id that
/// no y axis has stands for the first.
class GraphPlot {
 public:
  GraphPlot();
  ~GraphPlot();

  void Load(const CReportGraphData& graph, const QSize& size);
  QSize GetSize() const;
  void Paint(ReportCanvas& canvas);

  /// The rectangle between the axes.
  QRectF GetPlotArea();
  QPointF ToPosition(double x, double y, std::uint32_t yAxisId);
  /// The title of that y axis as drawn, its lines parted by line ends.
  QString GetAxisTitle(std::uint32_t yAxisId);
  /// The values of the two axes at a position.
  QPointF ToValues(const QPointF& position, std::uint32_t yAxisId);

 private:
  class Plot;

  std::unique_ptr<Plot> plot_;
};
