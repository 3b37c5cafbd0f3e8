#pragma once

#include "gasads_reports/mp/mp_report_type.h"
#include "ui_framework/views/kqi_editor.h"

/// The options of an MP-method report: the thickness curve, the pressure range and the pages, with the columns and
/// each plot's options in dialogs of their own.
class CMPEditor final : public CKQIEditor {
 public:
  static constexpr int kColumnForm = 11036;
  static constexpr int kPlotForm = 11037;

  enum Control {
    EditCurve = 11010,
    Range = 11060,  // And the four after it.
    Columns = 11015,
    TableSelected = 11016,
    SummarySelected = 11017,
    FirstPlot = 11040,         // Four check boxes.
    FirstPlotOptions = 11045,  // Four buttons.
    FirstCurve = 11140,        // Halsey, Harkins-Jura.
  };

  CMPEditor(CEditorHost* host, CMPMethod& type);

 private:
  CMPMethod& type_;
};
