#pragma once

#include "gasads_reports/hk/hk_report_type.h"
#include "ui_framework/views/kqi_editor.h"

/// The options of a Horvath-Kawazoe report: the interaction parameter, the geometry, the corrections and the pages,
/// with the physical parameters, the columns and each plot in dialogs of their own.
class CHKEditor final : public CKQIEditor {
 public:
  static constexpr int kParameterForm = 11032;
  static constexpr int kColumnForm = 11034;
  static constexpr int kPlotForm = 11042;

  enum Control {
    Range = 11012,  // And the four after it.
    Parameters = 11032,
    TableSelected = 11040,
    ColumnsButton = 11041,
    FirstPlot = 11043,         // Two check boxes.
    FirstPlotOptions = 11045,  // Two buttons.
    SummarySelected = 11047,
    Computed = 11204,
    Entered = 11205,
    ComputedValue = 11206,
    ComputedUnit = 11207,
    EnteredValue = 11213,
    EnteredLabel = 11214,
    FirstGeometry = 11221,  // Slit, cylinder, sphere.
    ChengYang = 11224,
    Smoothed = 11225,
  };

  CHKEditor(CEditorHost* host, CHorvathKawazoe& type);

 private:
  void ShowComputedValue();

  CHorvathKawazoe& type_;
};
