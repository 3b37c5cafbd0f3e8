#pragma once

#include "gasads_reports/mp/mp_report_type.h"
#include "gasads_reports/ui/pore_sub_editors.h"

/// The options of an MP-method report: the thickness curve, the pressure range and the pages. The columns and each
/// plot's options open in windows of their own, once each.
class CMPEditor final : public CReportPagesEditor {
 public:
  /// The column form; its window is found by this id, and that of plot n (1 to 4) by kColumnForm + n.
  static constexpr int kColumnForm = 11037;

  enum Control {
    EditCurve = 11010,
    SummarySelected = 11017,
    FirstCurve = 11140,  // Halsey, Harkins-Jura.
  };

  CMPEditor(CEditorHost* host, CMPMethod& type);

  /// Opens the form of page `page`: 0 the columns, 1 to 4 a plot. False when none opened.
  bool OpenPageForm(int page) override;

 private:
  CMPMethod& type_;
};
