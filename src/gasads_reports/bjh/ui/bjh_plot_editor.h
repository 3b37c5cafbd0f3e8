#pragma once

#include <QPointer>

#include "gasads_reports/bjh/bjh_plot_data.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

class CBJHEditor;
template <class T>
class CKQComboBoxTypedField;
template <class T>
class CKQNumericEditField;

/// The options of one plot of a BJH or Dollimore-Heal report: the quantity it shows and what it overlays, its style,
/// of which one part always stays on, the pore-size axis and the fixed ranges of both axes. Every change goes into
/// the plot at once; a new quantity renames the plot in the section list of the options form that opened this one.
class CBJHPlotEditor final : public CKQIEditor, public CBaseUnitsNotify {
 public:
  static constexpr int kTemplateId = 11043;
  enum Control { FirstAxisKind = 11055 };  // Logarithmic, linear.

  /// `childId` finds the form again among the windows of the opener's document; `plot` and `opener` must outlive it.
  CBJHPlotEditor(CEditorHost* host, int childId, CBJHPlotData& plot, CBJHEditor& opener);

  /// Cancel gives the plot back, and the opener's list its name.
  void RevertData() override;
  void OnUnitsChanged() override;

 private:
  void KeepOneStyle(bool curveChanged);
  void OnQuantityChanged();
  void FillQuantities();
  void FillOverlays();
  void UpdateLabels();
  void RefillOpener();

  CBJHPlotData& plot_;
  QPointer<CBJHEditor> opener_;
  CKQComboBoxTypedField<std::uint16_t>* quantity_ = nullptr;
  CKQComboBoxTypedField<std::uint16_t>* overlay_ = nullptr;
  CKQNumericEditField<double>* yFields_[2] = {};
};
