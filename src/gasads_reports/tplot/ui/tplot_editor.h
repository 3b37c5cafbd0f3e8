#pragma once

#include "ui_framework/views/kqi_editor.h"

class CTPlotReportType;
template <class T>
class CKQNumericEditField;

/// The options of the t-plot: the thickness curve and range, the correction factor, where the total surface area
/// comes from, the pressures and the pages, whose graph has the controls of `linear_plot`. Every field writes straight
/// into the report type. A field that a form lacks is left out, so that the interactive page can show the calculation's
/// fields only.
///
/// A thickness limit typed past the other moves the other, so that the range stays at least 0.1 Å wide within 0 to
/// 999 Å.
class CTPlotEditor : public CKQIEditor {
 public:
  enum Control {
    EditEquation = 11010,
    TablesSelected = 11016,
    Pressures = 11020,
    FirstEquation = 11140,  ///< Six buttons, in the order of `Equation::EquationEnum`.
    UpperUnit = 11240,
    LowerUnit = 11241,
    CorrectionFactor = 11242,
    UpperThickness = 11243,
    LowerThickness = 11244,
    LowerLabel = 11245,
    CorrectionLabel = 11246,
    UserArea = 11250,
    UserAreaLabel = 11251,
    UserAreaUnit = 11252,
    FirstAreaSource = 11257,  ///< Three buttons, in the order of `CTPlotReportType::ETotalArea`.
  };

  /// Builds the fields of the form `templateId`; the constructor of the final class calls `Finish`.
  CTPlotEditor(int templateId, CEditorHost* host, CTPlotReportType& type);

  CTPlotReportType& GetTPlot() const { return type_; }
  /// Attaches the fields, applies the lock state and, for a restricted user, disables them all.
  void Finish();

 protected:
  /// An option that changes the results has changed: the curve, the range, the area's source or value, or the factor.
  virtual void OptionsChanged() {}
  void OnDataChanged() override { OptionsChanged(); }

 private:
  void LowerThicknessChanged();
  void UpperThicknessChanged();

  CTPlotReportType& type_;
  CKQNumericEditField<double>* lower_ = nullptr;
  CKQNumericEditField<double>* upper_ = nullptr;
};
