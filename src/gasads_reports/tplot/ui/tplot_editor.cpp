// The option editor of the t-plot report.

#include "gasads_reports/tplot/ui/tplot_editor.h"

#include "gasads_reports/thickness/ui/equation_editors.h"
#include "gasads_reports/tplot/tplot_report.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_reports/ui/report_editor.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/fields/radio_field.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/min_max_sub_editor.h"
#include "units/units_list.h"
#include "units/value_types/result_values.h"

namespace {

using namespace form;
using Editor = CTPlotEditor;

constexpr int kEquationCount = 6;
constexpr int kSourceCount = 3;

const Template kTPlotForm{
    CTPlotReportType::kEditorForm, L"t-Plot", [] {
      return Column{
          Row{Group{L"Thickness curve",
                    Column{Radios{Editor::FirstEquation,
                                  {L"&Halsey", L"Harkins and &Jura", L"&Carbon Black STSA", L"&Broekhoff-de Boer",
                                   L"&Tabulated curve", L"&Kruk-Jaroniec-Sayari"}},
                           Row{Button{Editor::EditEquation, L"E&dit Curve..."}, Spring{}}}},
              Group{L"Total surface area",
                    Column{Radios{Editor::FirstAreaSource, {L"B&ET", L"&Langmuir", L"E&ntered:"}},
                           Indent{Rows{{Label{Editor::UserAreaLabel, L"&Area:"}, Edit{Editor::UserArea},
                                        Unit{Editor::UserAreaUnit}}}},
                           Spring{}}}},
          Group{L"Calculation", Column{Rows{{Label{Editor::LowerLabel, L"Thickness &range:"},
                                             Edit{Editor::LowerThickness}, Unit{Editor::LowerUnit}, Label{L"to"},
                                             Edit{Editor::UpperThickness}, Unit{Editor::UpperUnit}},
                                            {Label{Editor::CorrectionLabel, L"Surface area correction &factor:"},
                                             Edit{Editor::CorrectionFactor}}},
                                       Row{Button{Editor::Pressures, L"Press&ures..."}, Spring{}}}},
          Group{L"Pages", Column{Check{Editor::TablesSelected, L"t-Plot re&port"}, LinearPlotBlock(L"t-Plot &graph")}},
      };
    }};

}  // namespace

CTPlotEditor::CTPlotEditor(int templateId, CEditorHost* host, CTPlotReportType& type)
    : CKQIEditor(templateId, host, &type, type.GetFileManager(), type.GetFileSpec()), type_(type) {
  // A stored choice beyond the buttons starts from the first.
  if (type.thickness.selection >= kEquationCount) type.thickness.selection = 0;
  if (type.totalAreaSource >= kSourceCount) type.totalAreaSource = 0;
  const auto changed = [this] { OptionsChanged(); };

  auto* equation = Lockable(
      *this, AddField<CKQRadioField>(FirstEquation, FirstEquation + kEquationCount - 1, &type.thickness.selection));
  equation->On(EEventKind::ButtonClicked, changed);
  SetCurrentField(equation);
  AddField<CKQButtonField>(EditEquation, [this] {
    CThicknessSet& curves = type_.thickness;
    if (Equation* selected = curves.Selected())
      OpenThicknessEditor(this, static_cast<Equation::EquationEnum>(curves.selection), *selected);
  });

  auto* source = Lockable(
      *this, AddField<CKQRadioField>(FirstAreaSource, FirstAreaSource + kSourceCount - 1, &type.totalAreaSource));
  source->On(EEventKind::ButtonClicked, changed);
  auto* area = Lockable(*this, AddField<NumberField>(UserArea, &type.userTotalArea, UserAreaLabel, UserAreaUnit));
  area->SetOption(true);
  area->On(EEventKind::ValueCommitted, changed);
  source->EnableWhenSelected(area, FirstAreaSource + static_cast<int>(CTPlotReportType::AreaFromUser));

  if (HasControl(Pressures)) {
    AddField<CKQButtonField>(Pressures, [this] {
      if (type_.EditPressureRange(*this)) {
        UpdateControls();
        OptionsChanged();
      }
    });
    if (!type.GetParent()) EnableField(Pressures, false);
  }

  const CUnitsList length = UnitsOf<SmallLength_T>();
  if (HasControl(LowerThickness) && HasControl(UpperThickness)) {
    lower_ = Lockable(*this,
                      AddField<NumberField>(LowerThickness, &type.lowerThickness, 8, 4, LowerLabel, LowerUnit, length));
    upper_ = Lockable(*this, AddField<NumberField>(UpperThickness, &type.upperThickness, 8, 4, 0, UpperUnit, length));
    lower_->SetRange(0, CTPlotReportType::kLargestThickness);
    upper_->SetRange(0, CTPlotReportType::kLargestThickness);
    new CKQMinMaxSubEditor<double>(this, lower_, upper_);
    lower_->On(EEventKind::ValueCommitted, [this] { LowerThicknessChanged(); });
    upper_->On(EEventKind::ValueCommitted, [this] { UpperThicknessChanged(); });
  }
  auto* factor = Lockable(
      *this, AddField<NumberField>(CorrectionFactor, &type.correctionFactor, 5, 3, CorrectionLabel, 0, CUnitsList()));
  factor->SetRange(0.1, 1.0);
  factor->SetOption(true);
  factor->On(EEventKind::ValueCommitted, changed);

  if (HasControl(TablesSelected) && HasControl(linear_plot::Selected)) {
    Lockable(*this, AddField<CKQCheckField>(TablesSelected, &type.tablesSelected));
    const double largest = DVolumeAds().GetMax();
    AddLinearPlotFields(*this, type.plot, type.graphSelected, {11, 4, length, 0, 99999},
                        {11, 4, UnitsOf<GasAmountAdsorbed_T>(), -largest, largest});
  }
}

void CTPlotEditor::Finish() {
  InitView();
  ApplyReportFormAccess(*this, {}, true);
}

void CTPlotEditor::LowerThicknessChanged() {
  const double lower = type_.lowerThickness;
  if (type_.upperThickness <= lower) {
    if (lower + CTPlotReportType::kSmallestGap <= CTPlotReportType::kLargestThickness) {
      type_.upperThickness = lower + CTPlotReportType::kSmallestGap;
    } else {
      type_.SetThicknessRange(CTPlotReportType::kLargestThickness - CTPlotReportType::kSmallestGap,
                              CTPlotReportType::kLargestThickness);
    }
    UpdateControls();
  }
  OptionsChanged();
}

void CTPlotEditor::UpperThicknessChanged() {
  const double upper = type_.upperThickness;
  if (type_.lowerThickness >= upper) {
    if (upper - CTPlotReportType::kSmallestGap >= 0) {
      type_.lowerThickness = upper - CTPlotReportType::kSmallestGap;
    } else {
      type_.SetThicknessRange(0, CTPlotReportType::kSmallestGap);
    }
    UpdateControls();
  }
  OptionsChanged();
}

bool CTPlotReportType::Edit(CContainer* window) {
  auto* editor = new CTPlotEditor(kEditorForm, window, *this);
  editor->Finish();
  editor->SaveSnapshotAskingOnlyAfterChange();
  return true;
}
