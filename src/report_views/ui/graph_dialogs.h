#pragma once

#include <cstdint>

class CReportGraphData;
class QWidget;

// The modal dialogs of a graph's context menu. Each answers true after OK, and changes nothing otherwise. The graph may
// be deleted or filled anew while one of them is open, so axes and curves are named by their places.

/// A curve by its position in the graph, and the number of steps down its chain of sub-curves.
struct CurvePlace {
  int index = 0;
  int depth = 0;
};

/// `oneEnd` and `otherEnd` are those that the axis shows now; they are offered for an automatic end.
bool EditGraphAxis(QWidget* parent, CReportGraphData& graph, std::uint32_t axisId, double oneEnd, double otherEnd);
bool EditGraphCurve(QWidget* parent, CReportGraphData& graph, CurvePlace place);
bool EditGraphLegend(QWidget* parent, CReportGraphData& graph);

/// The controls of the three dialogs.
namespace graph_dialog {

enum Axis {
  AxisTitle = 101,
  Linear = 110,
  Logarithmic,
  Reversed = 115,
  AutoMinimum = 120,
  Minimum,
  AutoMaximum,
  Maximum,
  MajorGrid = 130,
  MinorGrid,
  TitleFont = 140,
  LabelFont,
};

enum Curve {
  CurveName = 201,
  Visible,
  DrawAs,
  Color,
  LineStyle = 210,
  LineWidth,
  Smooth,
  Marker = 220,
  MarkerSize,
  FillBars = 230,
  OutlineBars,
  FillPattern,
  FillColor,
};

enum Legend { NoLegend = 301, AtRight, AtTop, AtBottom, AtLeft, LegendFont = 310 };

}  // namespace graph_dialog
