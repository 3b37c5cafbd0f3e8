#pragma once

#include "gasads_reports/bjh/bjh_report_type.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

class CReportPageListField;

/// The options of a BJH or Dollimore-Heal report of either branch: the calculation, and the list of the report's
/// sections with their check marks. The tabular report, each plot, the thickness curve and the adsorbate property
/// factors open in windows of their own beside it, each once; asked again, the open one comes forward. One class
/// serves all four report types; the Dollimore-Heal form has no correction and no Kelvin radius fraction, and the
/// desorption branch hides the fraction.
class CBJHEditor final : public CKQIEditor, public CBaseUnitsNotify {
 public:
  static constexpr int kBjhForm = 11005;
  static constexpr int kDhForm = 11110;
  /// The windows of the sections: the tabular report's form, and plot p (1 to 6) at kSectionForm + p.
  static constexpr int kSectionForm = 11020;
  static constexpr int kBjhAdsorptiveForm = 11016;
  static constexpr int kDhAdsorptiveForm = 11796;
  /// Entry 0 is the tabular report, entries 1 to 6 the plots.
  static constexpr int kSectionCount = 1 + CBJHBaseReportType::kPlotCount;

  enum Control {
    Sections = 11007,
    EditThickness = 11010,
    SectionOptions = 11011,
    Pressures = 11020,
    FirstThickness = 11140,  // Six radio buttons, in the order of `Equation::EquationEnum`.
    MinSize = 11151,
    MinSizeUnit = 11152,
    MinSizeLabel = 11153,
    MaxSize = 11154,
    MaxSizeUnit = 11155,
    MaxSizeLabel = 11156,
    Fraction = 11160,
    Adsorptives = 11162,
    FractionLabel = 11163,
    Derivative = 11164,
    FirstCorrection = 11165,  // Three.
    FirstDirection = 11168,   // Two.
  };

  /// `type` must outlive the editor.
  CBJHEditor(CEditorHost* host, CBJHBaseReportType& type);

  CBJHBaseReportType& GetReportType() const { return type_; }
  /// Lists the sections again with their names and check marks; the highlighted entry stays.
  void RefillSectionList();
  /// Opens the form of section `section` (0 the tabular report, 1 to 6 a plot), or brings it forward. False when none
  /// opened, as for a section beyond the six plots.
  bool OpenSection(int section);
  /// Opens the adsorbate property factors, or brings them forward.
  bool OpenAdsorptives();

  /// The plot names carry the label of the user's pore size.
  void OnUnitsChanged() override { RefillSectionList(); }

 private:
  CBJHBaseReportType& type_;
  CReportPageListField* sections_ = nullptr;
};

/// Whether the forms of `type` only show its options: in audit mode, for a file of the template folder.
bool IsReadOnlyTemplate(const CReportType& type);
