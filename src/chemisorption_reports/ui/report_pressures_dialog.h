#pragma once

#include "chemisorption_reports/ui/interactive.h"
#include "report_model/report_ids.h"
#include "ui_framework/views/form_dialog.h"

class CAD;
class CPressureRange;
class PressureRangeFields;

/// Edits a report's pressure range, by dragging or typing, and the points left out of it, on the first isotherm.
class COrdaneReportPressuresDialog final : public CMessageFormDlg, public CInteractive {
 public:
  static constexpr int kTemplateId = 14171;
  enum Control { FirstRange = 101, SecondRange = 111, SecondRangePane = 120 };

  /// The ranges are changed in place, also when the dialog is then cancelled. `second` may be null.
  COrdaneReportPressuresDialog(QWidget* parent, const CStr& reportName, ReportId report, const CAD& data,
                               CPressureRange& range, CPressureRange* second);

  const ExcludedPoints& GetExclusions() const { return excluded_; }

  void OnRangeSelection(int pane, bool force, double from, double to, const ExcludedPoints& excluded) override;

 private:
  void UpdateGraph(int pane, CReportGraphData& graph) override;
  void PlaceRange();

  CPressureRange& range_;
  ExcludedPoints excluded_;
  PressureRangeFields* fields_;
};
