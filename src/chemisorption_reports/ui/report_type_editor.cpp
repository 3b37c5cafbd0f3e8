#include "chemisorption_reports/ui/report_type_editor.h"

#include "chemisorption_reports/types/isotherm_report.h"
#include "chemisorption_reports/types/langmuir_report.h"
#include "chemisorption_reports/types/sinfelt_report.h"
#include "chemisorption_reports/ui/pressure_range_fields.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/min_max_sub_editor.h"
#include "units/value_types/result_values.h"

namespace {

using namespace form;
using enum ReportTypeEditor::Control;
using enum ReportTypeEditor::PlotControl;
using enum ReportTypeEditor::AxisControl;
using NumberField = CKQNumericEditField<double>;

constexpr auto ControlOf = ReportTypeEditor::ControlOf;

Cells AxisLine(int first, const wchar_t* caption) {
  return {Check{first + Automatic, caption}, Edit{first + Lower}.Chars(12), Label{L"to"}, Edit{first + Upper}.Chars(12),
          Unit{first + AxisUnit}};
}

/// The points of a fit are never joined, so only a plot of measured isotherms has the `styles` to choose from.
Element PlotBlock(int plot, const wchar_t* caption, bool styles = false) {
  Cells content{Check{ControlOf(plot, Overlay), L"Overlay samples"}};
  if (styles)
    content.insert(content.end(), {Check{ControlOf(plot, Curve), L"Curve"}, Check{ControlOf(plot, Points), L"Points"}});
  content.push_back(Spring{});
  return Column{
      Check{ControlOf(plot, Selected), caption},
      Indent{Row(content), Rows{AxisLine(ControlOf(plot, XAxis), L"Autoscale x-axis"),
                                AxisLine(ControlOf(plot, YAxis), L"Autoscale y-axis")}},
  };
}

Element FitForm(const Cells& ownOptions, bool withIsotherm) {
  Cells calculation{
      Row{Rows{PressureRangeFields::Line(Range, L"Pressure &range:")}, Button{Pressures, L"Press&ures..."}}};
  calculation.insert(calculation.end(), ownOptions.begin(), ownOptions.end());
  Cells pages{Check{TablePage, L"Results and &table"}, PlotBlock(0, L"&Plot")};
  if (withIsotherm) pages.push_back(PlotBlock(1, L"Plot of the fitted &isotherm"));
  return Column{Group{L"Calculation", Column(calculation)}, Group{L"Pages", Column(pages)}};
}

Cells GeometryLine() { return NumberRow(L"Crystallite &geometry factor:", GeometryFactor, GeometryFactorLabel); }

const Template kIsothermForm{
    report_form::Isotherm, L"Isotherm Report", [] {
      return Column{
          Group{L"Isotherms",
                Row{Check{FirstShownIsotherm, L"&First analysis"}, Check{FirstShownIsotherm + 1, L"&Repeat analysis"},
                    Check{FirstShownIsotherm + 2, L"&Difference"}, Spring{}}},
          Group{L"Pages", Column{Check{TablePage, L"&Table"}, PlotBlock(0, L"Linear &plot", true),
                                 PlotBlock(1, L"&Logarithmic plot", true)}},
      };
    }};
const Template kManufacturingForm{report_form::ManufacturingIsotherm, L"Manufacturing Isotherm", [] {
                                    return Column{Group{L"Pages", PlotBlock(0, L"&Plot", true)}};
                                  }};
const Template kDifferenceForm{report_form::Difference, L"Difference Report",
                               [] { return FitForm({Rows{GeometryLine()}}, false); }};
const Template kSinfeltForm{
    report_form::Sinfelt, L"Sinfelt Report", [] {
      return FitForm(
          {Rows{NumberRow(L"Re&ference pressure:", ReferencePressure, ReferencePressureLabel, ReferencePressureUnit),
                GeometryLine()}},
          false);
    }};
const Template kLangmuirForm{
    report_form::Langmuir, L"Langmuir Report", [] {
      return FitForm({Check{Dissociative, L"&Dissociative adsorption (√P in place of P)"}, Rows{GeometryLine()}}, true);
    }};
const Template kFreundlichForm{report_form::Freundlich, L"Freundlich Report", [] { return FitForm({}, true); }};
const Template kTemkinForm{report_form::Temkin, L"Temkin Report", [] { return FitForm({}, true); }};

/// Gives the two fields of an axis its digits and unit, but not its limits: a plot may well reach beyond those.
void FormatAxisFields(CKQBaseView& view, int first, const SPlotAxis& axis) {
  constexpr double kLimit = 1e6;
  for (int end : {Lower, Upper}) {
    auto* field = static_cast<NumberField*>(view.FindField(first + end));
    const TFormatter<double>& type = axis.rangeType ? *axis.rangeType : *axis.valueType;
    field->SetFormatter(
        {-kLimit, kLimit, 0, type.GetStoredDisplayFormat(), type.GetStoredEditFormat(), type.GetUnits()});
  }
}

}  // namespace

bool CPlottedReportType::Edit(CContainer* window) {
  (new ReportTypeEditor(window, *this))->SaveSnapshot();
  return true;
}

void CLigarIsothermReport::BindOwnOptions(CKQBaseView& form) {
  for (int control = FirstShownIsotherm; bool& flag : shown) form.AddField<CKQCheckField>(control++, &flag);
}

void CUptakeReportType::BindOwnOptions(CKQBaseView& form) {
  form.AddField<CKQNumericEditField>(GeometryFactor, &geometryFactor, GeometryFactorLabel, 0);
}

void COrdaneSinfeltReportType::BindOwnOptions(CKQBaseView& form) {
  CUptakeReportType::BindOwnOptions(form);
  form.AddField<CKQNumericEditField>(ReferencePressure, &referencePressure, ReferencePressureLabel,
                                     ReferencePressureUnit);
}

void CLigarLangmuirReportType::BindOwnOptions(CKQBaseView& form) {
  CUptakeReportType::BindOwnOptions(form);
  form.AddField<CKQCheckField>(Dissociative, &dissociative)->On(EEventKind::ButtonClicked, [&form] {
    form.OnDataChanged();
  });
}

ReportTypeEditor::ReportTypeEditor(CEditorHost* host, CPlottedReportType& type)
    : CKQIEditor(type.GetEditorTemplateId(), host, &type, type.GetFileManager(), type.GetFileSpec()), type_(type) {
  if (HasControl(Range)) AddRangeFields();
  type.BindOwnOptions(*this);
  if (HasControl(TablePage)) AddField<CKQCheckField>(TablePage, &type.tableSelected);
  for (int plot = 0; plot < std::ssize(type.plots); ++plot) AddPlotFields(plot);
  OnDataChanged();
  InitView();
  if (HasControl(Pressures) && !type.GetSample()) EnableField(Pressures, false);
}

void ReportTypeEditor::AddRangeFields() {
  new PressureRangeFields(this, Range, type_.GetPressureRange());
  AddField<CKQButtonField>(Pressures, [this] { OnPressures(); });
}

void ReportTypeEditor::AddPlotFields(int plot) {
  CPlotData& options = type_.plots[plot].options;
  AddAxisFields(ControlOf(plot, XAxis), options.autoX, options.lower.x, options.upper.x);
  AddAxisFields(ControlOf(plot, YAxis), options.autoY, options.lower.y, options.upper.y);
  AddField<CKQCheckField>(ControlOf(plot, Overlay), &options.overlay);
  if (HasControl(ControlOf(plot, Curve))) {
    AddField<CKQCheckField>(ControlOf(plot, Curve), &options.drawCurve);
    AddField<CKQCheckField>(ControlOf(plot, Points), &options.drawPoints);
  }
  auto* selected = AddField<CKQCheckField>(ControlOf(plot, Selected), &type_.plots[plot].selected);
  for (int control : {Overlay, Curve, Points, XAxis, YAxis}) {
    if (CKQField* field = FindField(ControlOf(plot, control))) selected->EnableWhenChecked(field);
  }
}

void ReportTypeEditor::AddAxisFields(int firstControl, bool& automatic, double& lower, double& upper) {
  auto* from = AddField<NumberField>(firstControl + Lower, &lower, SNumericFormat());
  auto* to = AddField<NumberField>(firstControl + Upper, &upper, SNumericFormat(), 0, firstControl + int{AxisUnit});
  new CKQMinMaxSubEditor<double>(this, from, to);
  AddField<CKQCheckField>(firstControl + Automatic, &automatic)->EnableWhenUnchecked(from)->EnableWhenUnchecked(to);
}

void ReportTypeEditor::OnDataChanged() {
  std::vector<SPlotLayout> layouts = type_.DescribePlots();
  for (int plot = 0; const SPlotLayout& layout : layouts) {
    FormatAxisFields(*this, ControlOf(plot, XAxis), layout.x);
    FormatAxisFields(*this, ControlOf(plot++, YAxis), layout.y);
  }
  // An axis that changes its quantity, as P becomes √P, proposes its own range in place of the other's defaults.
  const bool moved = !shownLayouts_.empty() && type_.TakeNewLayoutDefaults(shownLayouts_, layouts);
  shownLayouts_ = std::move(layouts);
  if (moved) UpdateControls();
}

void ReportTypeEditor::OnPressures() {
  if (!type_.EditPressureRange(*this, type_.GetPressureRange())) return;
  UpdateControls();
  SetModified(true);
  // The excluded points belong to the sample's data, which cancelling this form does not take back.
  if (auto* window = GetHostWindow<CContainer>()) window->GetRoot()->SetModified(true);
}
