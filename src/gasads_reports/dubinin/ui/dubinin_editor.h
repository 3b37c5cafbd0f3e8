#pragma once

#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/ui/pore_sub_editors.h"

class CKQCheckField;

/// The options of a Dubinin report: the methods, the exponent, the two fit ranges and the pages. The affinity
/// coefficients open in a dialog; the columns and the options of both kinds of plot in windows of their own, once each.
class DubininEditor final : public CReportPagesEditor {
 public:
  static constexpr int kColumnForm = 11060;
  static constexpr int kIsoForm = 11061;
  static constexpr int kPlotForm = 11041;
  static constexpr int kAffinityForm = 11062;

  enum Control {
    Adsorptives = 11447,
    Astakhov = 11442,
    Radushkevich = 11443,
    ComputeExponent = 11444,
    FixedExponent = 11445,
    FixedExponentUnit = 11446,
    RadushkevichLow = 11448,  // And the upper end.
    AstakhovLow = 12448,      // And the upper end.
    SummarySelected = 11456,
  };

  DubininEditor(CEditorHost* host, CDubininReportType& type);

  /// Binds the exponent of the Astakhov fit, searched or fixed, which the Astakhov page also offers. `changed` runs
  /// after each change. Returns the search's check box.
  static CKQCheckField* AddExponentFields(CKQIEditor& view, CDubininReportType& type,
                                          const std::function<void()>& changed);

  /// Opens the form of page `page`: 0 the columns, 1 the Dubinin plots, 2 the distribution plot. False when none
  /// opened.
  bool OpenPageForm(int page) override;

 private:
  void KeepOneMethod(bool radushkevichClicked);

  CDubininReportType& type_;
};
