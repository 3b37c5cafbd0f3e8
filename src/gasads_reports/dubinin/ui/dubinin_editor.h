#pragma once

#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "ui_framework/views/kqi_editor.h"

/// The options of a Dubinin report: the methods, the exponent, the two fit ranges and the pages, with the columns, the
/// plots and the affinity coefficients in dialogs of their own.
class DubininEditor final : public CKQIEditor {
 public:
  static constexpr int kColumnForm = 11060;
  static constexpr int kIsoForm = 11061;
  static constexpr int kPlotForm = 11041;
  static constexpr int kAffinityForm = 11062;

  enum Control {
    Range = 11012,  // And the four after it.
    Adsorptives = 11447,
    Astakhov = 11442,
    Radushkevich = 11443,
    ComputeExponent = 11444,
    FixedExponent = 11445,
    FixedExponentUnit = 11446,
    RadushkevichLow = 11448,  // And the upper end.
    AstakhovLow = 12448,      // And the upper end.
    TablesSelected = 11450,
    ColumnsButton = 11451,
    PlotsSelected = 11452,
    PlotsButton = 11453,
    DistributionSelected = 11454,
    DistributionButton = 11455,
    SummarySelected = 11456,
  };

  DubininEditor(CEditorHost* host, CDubininReportType& type);

 private:
  void KeepOneMethod(bool radushkevichClicked);
  void EditPlot(bool distribution);

  CDubininReportType& type_;
};
