#pragma once

#include <array>

#include "gasads_reports/bjh/bjh_report_type.h"
#include "ui_framework/views/kqi_editor.h"

/// The options of a BJH or Dollimore-Heal report: the calculation on one page, the table and the plots on another.
/// One class serves both forms; the Dollimore-Heal form has no Kelvin radius fraction and no correction.
class CBJHEditor final : public CKQIEditor {
 public:
  static constexpr int kBjhForm = 11005;
  static constexpr int kDhForm = 11110;
  static constexpr int kPlotForm = 11111;
  static constexpr int kFirstPlot = 11300;
  static constexpr int kPlotStride = 20;

  enum Control {
    TabsControl = 11200,
    Range = 11201,           // And the two after it.
    FirstThickness = 11210,  // Six radio buttons.
    EditThickness = 11216,
    MinSize = 11220,
    MinSizeLabel = 11221,
    MinSizeUnit = 11222,
    MaxSize = 11223,
    MaxSizeLabel = 11224,
    MaxSizeUnit = 11225,
    Fraction = 11226,
    FractionLabel = 11227,
    FirstCorrection = 11230,  // Three.
    Derivative = 11233,
    FirstDirection = 11234,  // Two.
    Adsorptives = 11236,
    TableSelected = 11240,
    FirstColumnMode = 11241,  // Two.
    FixedSizes = 11243,
    SummarySelected = 11245,
    FirstColumn = 11250,  // Six combo boxes.
  };
  /// The controls of plot p are kFirstPlot + kPlotStride p plus these.
  enum PlotControl {
    PlotSelected = 0,
    PlotSelectedQuantity = 1,
    PlotOptions = 2,
    PlotQuantity = 3,
    PlotOverlay = 4,
    PlotCurve = 5,
    PlotPoints = 6,
    PlotLinear = 7,
    PlotAutoX = 8,   // Then lower, upper and unit.
    PlotAutoY = 12,  // The same.
  };

  CBJHEditor(CEditorHost* host, CBJHBaseReportType& type);

 private:
  CBJHBaseReportType& type_;
};
