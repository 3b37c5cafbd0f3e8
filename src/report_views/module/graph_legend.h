#pragma once

#include "report_model/items/report_graph_data.h"
#include "report_views/layout/typeface.h"
#include "report_views/module/curve_look.h"

/// The list of a graph's curves, beside, above or below the plot.
class GraphLegend {
 public:
  explicit GraphLegend(const CReportGraphData& graph) : mode_(graph.GetLegendMode()), face_(graph.GetLegendFont()) {}

  void Add(const CStr& name, const CurveLook& look);
  /// Arranges the entries at one side of `room`, and answers what is left of it.
  QRectF TakeRoom(const QRectF& room);
  void Paint(QCPPainter& painter) const;

 private:
  struct Entry {
    QString name;
    CurveLook look;
    QStringList lines;
    QPointF corner;
  };

  /// Fills a grid of equal columns, no wider than `width`, and answers its size.
  QSizeF Arrange(double width, bool oneColumn);

  ELegendMode mode_;
  Typeface face_;
  std::vector<Entry> entries_;
  QPointF corner_;
  /// Below 1 for a legend that would crowd out the plot.
  double scale_ = 1;
};
