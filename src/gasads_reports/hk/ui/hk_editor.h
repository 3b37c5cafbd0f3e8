#pragma once

#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/ui/pore_sub_editors.h"

class CKQRadioField;

/// The options of a Horvath-Kawazoe report: the interaction parameter, the geometry, the corrections and the pages.
/// The physical parameters open in a dialog; the columns and each plot's options in windows of their own, once each.
class CHKEditor final : public CReportPagesEditor {
 public:
  static constexpr int kParameterForm = 11032;
  /// The column form; its window is found by this id, and that of plot n (1 or 2) by kColumnForm + n.
  static constexpr int kColumnForm = 11034;

  enum Control {
    Parameters = 11032,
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

  /// Binds the choices of the calculation that the interactive page also offers: the interaction parameter's source,
  /// its computed and entered values, the physical parameters' button, the geometry and the two corrections.
  /// `changed` runs after each change. Returns the source's radio buttons.
  static CKQRadioField* AddModelFields(CKQIEditor& view, CHorvathKawazoe& type, const std::function<void()>& changed);
  /// Shows the interaction parameter computed from the physical parameters of the type's solid and gas.
  static void ShowComputedValue(CKQIEditor& view, const CHorvathKawazoe& type);

  /// Opens the form of page `page`: 0 the columns, 1 or 2 a plot. False when none opened.
  bool OpenPageForm(int page) override;

 private:
  CHorvathKawazoe& type_;
};
