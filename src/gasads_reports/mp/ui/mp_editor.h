#pragma once

#include "gasads_reports/mp/mp_report_type.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

class CReportPageListField;

/// The options of an MP-method report: the thickness curve, the pressure range and the pages. The columns and each
/// plot's options open in windows of their own, once each.
class CMPEditor final : public CKQIEditor, public CBaseUnitsNotify {
 public:
  /// The column form; its window is found by this id, and that of plot n (1 to 4) by kColumnForm + n.
  static constexpr int kColumnForm = 11037;

  enum Control {
    EditCurve = 11010,
    Range = 11020,  // Opens the report's pressures.
    SummarySelected = 11017,
    FirstCurve = 11140,  // Halsey, Harkins-Jura.
  };

  CMPEditor(CEditorHost* host, CMPMethod& type);

  /// Opens the form of page `page`: 0 the columns, 1 to 4 a plot. False when none opened.
  bool OpenPageForm(int page);

  /// A page form has kept or dropped its changes.
  void OnDataChanged() override { UpdateControls(); }
  /// The page list names some pages by the user's units.
  void OnUnitsChanged() override { UpdateControls(); }

 private:
  CMPMethod& type_;
  CReportPageListField* pages_ = nullptr;
};
