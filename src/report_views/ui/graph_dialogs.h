#pragma once

#include <cstdint>

class CReportGraphData;
class CRSGraphCurveData;
class QWidget;

// The modal dialogs of a graph's context menu. Each answers true after OK, and changes nothing otherwise. The graph may
// be deleted while one of them is open.

/// `oneEnd` and `otherEnd` are those that the axis shows now; they are offered for an automatic end.
bool EditGraphAxis(QWidget* parent, CReportGraphData& graph, std::uint32_t axisId, double oneEnd, double otherEnd);
/// `curve` is one of the graph's.
bool EditGraphCurve(QWidget* parent, CReportGraphData& graph, CRSGraphCurveData& curve);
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
