// The option editor of the t-plot report.

#include "gasads_reports/tplot/ui/tplot_editor.h"

#include "gasads_reports/thickness/ui/equation_editors.h"
#include "gasads_reports/tplot/tplot_report.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/lockable_field.h"
#include "shell/file_subsystem.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/fields/radio_field.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/min_max_sub_editor.h"
#include "units/units_list.h"

namespace {

using namespace form;
using NumberField = CKQNumericEditField<double>;
using Editor = CTPlotEditor;

constexpr int kEquationCount = 6;
constexpr int kSourceCount = 3;

const Template kTPlotForm{
    CTPlotReportType::kEditorForm, L"t-Plot",
    Column{
        Row{Group{L"Thickness curve",
                  Column{Radios{Editor::FirstEquation,
                                {L"&Halsey", L"Harkins and &Jura", L"&Carbon Black STSA", L"&Broekhoff-de Boer",
                                 L"&Tabulated curve", L"&Kruk-Jaroniec-Sayari"}},
                         Row{Button{Editor::EditEquation, L"&Edit Curve..."}, Spring{}}}},
            Group{L"Total surface area",
                  Column{Radios{Editor::FirstAreaSource, {L"B&ET", L"&Langmuir", L"&Entered:"}},
                         Indent{Rows{{Label{Editor::UserAreaLabel, L"&Area:"}, Edit{Editor::UserArea}}}}, Spring{}}}},
        Group{L"Calculation", Column{Rows{{Label{Editor::LowerLabel, L"Thickness &range:"},
                                           Edit{Editor::LowerThickness}, Unit{Editor::LowerUnit}, Label{L"to"},
                                           Edit{Editor::UpperThickness}, Unit{Editor::UpperUnit}},
                                          {Label{Editor::CorrectionLabel, L"Surface area correction &factor:"},
                                           Edit{Editor::CorrectionFactor}}},
                                     Row{Button{Editor::Pressures, L"Press&ures..."}, Spring{}}}},
        Group{L"Pages",
              Column{Check{Editor::TablesSelected, L"t-Plot r&eport"},
                     PlotBlock(Editor::GraphSelected, L"t-Plot &graph", Editor::Overlays,
                               {Editor::AutoX, Editor::XLabel, Editor::MinimumX, Editor::MaximumX, Editor::XUnit,
                                Editor::AutoY, Editor::YLabel, Editor::MinimumY, Editor::MaximumY, Editor::YUnit})}},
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
  auto* area = Lockable(*this, AddField<NumberField>(UserArea, &type.userTotalArea, UserAreaLabel, 0));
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

  if (HasControl(TablesSelected) && HasControl(GraphSelected)) {
    Lockable(*this, AddField<CKQCheckField>(TablesSelected, &type.tablesSelected));
    auto* graph = Lockable(*this, AddField<CKQCheckField>(GraphSelected, &type.graphSelected));
    CPlotData& plot = type.plot;
    auto* overlays = Lockable(*this, AddField<CKQCheckField>(Overlays, &plot.overlay));
    auto* autoX = Lockable(*this, AddField<CKQCheckField>(AutoX, &plot.autoX));
    auto* minX = Lockable(*this, AddField<NumberField>(MinimumX, &plot.lower.x, 11, 4, XLabel, 0, length));
    auto* maxX = Lockable(*this, AddField<NumberField>(MaximumX, &plot.upper.x, 11, 4, 0, XUnit, length));
    minX->SetRange(0, 99999);
    maxX->SetRange(0, 99999);
    new CKQMinMaxSubEditor<double>(this, minX, maxX);
    auto* autoY = Lockable(*this, AddField<CKQCheckField>(AutoY, &plot.autoY));
    const CUnitsList quantity = UnitsOf<GasAmountAdsorbed_T>();
    const double largest = DVolumeAds().GetMax();
    auto* minY = Lockable(*this, AddField<NumberField>(MinimumY, &plot.lower.y, 11, 4, YLabel, 0, quantity));
    auto* maxY = Lockable(*this, AddField<NumberField>(MaximumY, &plot.upper.y, 11, 4, 0, YUnit, quantity));
    minY->SetRange(-largest, largest);
    maxY->SetRange(-largest, largest);
    new CKQMinMaxSubEditor<double>(this, minY, maxY);
    LinkPlotFields(graph, overlays, autoX, minX, maxX, autoY, minY, maxY);
  }
}

void CTPlotEditor::Finish() {
  InitView();
  ApplyCurrentLockState();
  if (const CFileSubsystem* files = GetFileSubsystem(); files && files->IsUserRestricted()) DisableAllFields();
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
  editor->SaveSnapshot();
  return true;
}
