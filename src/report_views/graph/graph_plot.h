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
  /// What lays the graph out and draws it, in the plotting module (`Plotting`), which is opened by the first graph.
  class Drawing {
   public:
    virtual ~Drawing() = default;
    virtual void Load(const CReportGraphData& graph, const QSize& size) = 0;
    virtual QSize GetSize() const = 0;
    virtual void Paint(ReportCanvas& canvas) = 0;
    virtual QRectF GetPlotArea() = 0;
    virtual QPointF ToPosition(double x, double y, std::uint32_t yAxisId) = 0;
    virtual QString GetAxisTitle(std::uint32_t yAxisId) = 0;
    virtual QPointF ToValues(const QPointF& position, std::uint32_t yAxisId) = 0;
  };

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
  std::unique_ptr<Drawing> drawing_;
};
