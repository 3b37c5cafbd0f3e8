#pragma once

#include <vector>

#include "chemisorption_reports/report_content.h"
#include "ui_framework/views/kqi_editor.h"

class CPlottedReportType;

/// The options of a report type: its pages, its pressure range, the axes of its plots, and what is its own.
class ReportTypeEditor final : public CKQIEditor {
 public:
  enum Control {
    TablePage = 101,
    Range = 102,  ///< The three of `PressureRangeFields`.
    Pressures = 105,
    GeometryFactor = 110,
    GeometryFactorLabel = 111,
    ReferencePressure = 112,
    ReferencePressureLabel = 113,
    ReferencePressureUnit = 114,
    Dissociative = 115,
    FirstShownIsotherm = 120,  ///< One for each `EIsotherm`.
  };
  /// The controls of one plot, and within them those of one axis.
  enum PlotControl { Selected = 0, Overlay = 1, Curve = 2, Points = 3, XAxis = 10, YAxis = 20 };
  enum AxisControl { Automatic = 0, Lower = 1, Upper = 2, AxisUnit = 3 };

  static constexpr int ControlOf(int plot, int control) { return kFirstPlot + plot * kControlsPerPlot + control; }

  ReportTypeEditor(CEditorHost* host, CPlottedReportType& type);

  /// Gives the axis fields the units that the plots have now.
  void OnDataChanged() override;

 private:
  static constexpr int kFirstPlot = 200;
  static constexpr int kControlsPerPlot = 50;

  void AddRangeFields();
  void AddPlotFields(int plot);
  void AddAxisFields(int firstControl, bool& automatic, double& lower, double& upper);
  void OnPressures();

  CPlottedReportType& type_;
  /// The plots as the fields last showed them.
  std::vector<SPlotLayout> shownLayouts_;
};
