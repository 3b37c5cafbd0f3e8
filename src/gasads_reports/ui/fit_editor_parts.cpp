#include "gasads_reports/ui/fit_editor_parts.h"

#include <utility>

#include "gasads_reports/report_type.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/report_editor.h"
#include "report_model/plot_data.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/fields/unit_text.h"
#include "ui_framework/views/kqi_editor.h"
#include "ui_framework/views/min_max_sub_editor.h"
#include "units/unit_kinds.h"
#include "units/units_list.h"
#include "units/value_types/result_values.h"

form::Cells AxisLine(int automatic, const wchar_t* caption, int label, int minimum, int maximum, int unit) {
  using namespace form;
  return {Check{automatic, caption}, Label{label, L"From"}, Edit{minimum}, Label{L"to"}, Edit{maximum}, Unit{unit}};
}

form::Element PlotBlock(int selected, const wchar_t* caption, int overlays, std::array<int, 10> axes) {
  using namespace form;
  const auto [autoX, xLabel, minX, maxX, xUnit, autoY, yLabel, minY, maxY, yUnit] = axes;
  return Column{Check{selected, caption},
                Indent{Check{overlays, L"&Overlay samples"},
                       Rows{AxisLine(autoX, L"Autoscale &x-axis", xLabel, minX, maxX, xUnit),
                            AxisLine(autoY, L"Autoscale &y-axis", yLabel, minY, maxY, yUnit)}}};
}

form::Element IsothermPlotBlock() {
  using namespace isotherm_plot;
  return PlotBlock(Selected, L"&Isotherm plot", Overlays,
                   {AutoX, XLabel, MinimumX, MaximumX, XUnit, AutoY, YLabel, MinimumY, MaximumY, YUnit});
}

void AddIsothermPlotFields(CKQIEditor& editor, CPlotData& ip, bool& selected, int yWidth, bool pairX) {
  using namespace isotherm_plot;
  const double largestQuantity = DVolumeAds().GetMax();
  const auto add = [&editor](auto* field) { return Lockable(editor, field); };
  auto* isothermPlot = add(editor.AddField<CKQCheckField>(Selected, &selected));
  auto* isothermOverlays = add(editor.AddField<CKQCheckField>(Overlays, &ip.overlay));
  auto* isoAutoX = add(editor.AddField<CKQCheckField>(AutoX, &ip.autoX));
  const CUnitsList pressure = UnitsOf<GasPressure_T>();
  const CUnitsList quantity = UnitsOf<GasAmountAdsorbed_T>();
  auto* isoMinX =
      add(editor.AddField<NumberField>(MinimumX, &ip.lower.x, 11, 6, XLabel, 0, pressure))->SetRange(0, 1000);
  auto* isoMaxX =
      add(editor.AddField<NumberField>(MaximumX, &ip.upper.x, 11, 6, 0, XUnit, pressure))->SetRange(0, 1000);
  if (pairX) new CKQMinMaxSubEditor<double>(&editor, isoMinX, isoMaxX);
  auto* isoAutoY = add(editor.AddField<CKQCheckField>(AutoY, &ip.autoY));
  auto* isoMinY = add(editor.AddField<NumberField>(MinimumY, &ip.lower.y, yWidth, 4, YLabel, 0, quantity))
                      ->SetRange(-largestQuantity, largestQuantity);
  auto* isoMaxY = add(editor.AddField<NumberField>(MaximumY, &ip.upper.y, yWidth, 4, 0, YUnit, quantity))
                      ->SetRange(-largestQuantity, largestQuantity);
  new CKQMinMaxSubEditor<double>(&editor, isoMinY, isoMaxY);
  isothermPlot->EnableWhenChecked(isothermOverlays)->EnableWhenChecked(isoAutoX)->EnableWhenChecked(isoAutoY);
  // The ranges follow their autoscale switches alone, also while the plot is off.
  FollowAutoscale(isothermPlot, isoAutoX, ip.autoX, isoMinX, isoMaxX);
  FollowAutoscale(isothermPlot, isoAutoY, ip.autoY, isoMinY, isoMaxY);
}

void FollowAutoscale(CKQCheckField* plot, CKQCheckField* automatic, const bool& on, CKQField* from, CKQField* to) {
  automatic->EnableWhenUnchecked(from, false)->EnableWhenUnchecked(to, false);
  // A disabled switch applies no rule, so the plot's switch, applied after it, applies the same.
  const auto unless = [&on] { return NKQActionField::Unless(on); };
  plot->AddRule(from, unless, false)->AddRule(to, unless, false);
}

form::Element LinearPlotBlock(const wchar_t* caption) {
  using namespace linear_plot;
  return PlotBlock(Selected, caption, Overlays,
                   {AutoX, XLabel, MinimumX, MaximumX, XUnit, AutoY, YLabel, MinimumY, MaximumY, YUnit});
}

namespace {

using AxisField = CKQNumericEditField<double>;

AxisField* AddAxisNumber(CKQIEditor& editor, int id, double& value, const SAxisEntry& axis, int label, int unit) {
  return Lockable(editor, editor.AddField<AxisField>(id, &value, axis.width, axis.decimals, label, unit, axis.units))
      ->SetRange(axis.lower, axis.upper);
}

/// The plot's switch, its overlays and the x axis' autoscale switch.
struct SPlotSwitches {
  CKQCheckField* selected;
  CKQCheckField* overlays;
  CKQCheckField* autoX;
};

SPlotSwitches AddPlotSwitches(CKQIEditor& editor, CPlotData& plot, bool& selected) {
  using namespace linear_plot;
  auto* plotSelected = Lockable(editor, editor.AddField<CKQCheckField>(Selected, &selected));
  auto* overlays = Lockable(editor, editor.AddField<CKQCheckField>(Overlays, &plot.overlay));
  return {plotSelected, overlays, Lockable(editor, editor.AddField<CKQCheckField>(AutoX, &plot.autoX))};
}

}  // namespace

void AddLinearPlotFields(CKQIEditor& editor, CPlotData& plot, bool& selected, const SAxisEntry& x,
                         const SAxisEntry& y) {
  using namespace linear_plot;
  const SPlotSwitches switches = AddPlotSwitches(editor, plot, selected);
  auto* autoY = Lockable(editor, editor.AddField<CKQCheckField>(AutoY, &plot.autoY));
  auto* minX = AddAxisNumber(editor, MinimumX, plot.lower.x, x, XLabel, 0);
  auto* maxX = AddAxisNumber(editor, MaximumX, plot.upper.x, x, 0, XUnit);
  auto* minY = AddAxisNumber(editor, MinimumY, plot.lower.y, y, YLabel, 0);
  auto* maxY = AddAxisNumber(editor, MaximumY, plot.upper.y, y, 0, YUnit);
  new CKQMinMaxSubEditor<double>(&editor, minX, maxX);
  new CKQMinMaxSubEditor<double>(&editor, minY, maxY);
  LinkPlotFields(switches.selected, switches.overlays, switches.autoX, minX, maxX, autoY, minY, maxY);
}

void AddLogPressurePlotFields(CKQIEditor& editor, CPlotData& plot, bool& selected, const SAxisEntry& x,
                              const SAxisEntry& y, std::vector<CUnitText::Choice> symbols) {
  using namespace linear_plot;
  const SPlotSwitches switches = AddPlotSwitches(editor, plot, selected);
  auto* minX = AddAxisNumber(editor, MinimumX, plot.lower.x, x, XLabel, 0);
  auto* maxX = AddAxisNumber(editor, MaximumX, plot.upper.x, x, 0, 0);
  switches.autoX->EnableWhenUnchecked(
      Lockable(editor, editor.AddField<CUnitText>(XUnit, GasPressureSym_T::Instance(), std::move(symbols))));
  auto* autoY = Lockable(editor, editor.AddField<CKQCheckField>(AutoY, &plot.autoY));
  auto* minY = AddAxisNumber(editor, MinimumY, plot.lower.y, y, YLabel, 0);
  auto* maxY = AddAxisNumber(editor, MaximumY, plot.upper.y, y, 0, YUnit);
  new CKQMinMaxSubEditor<double>(&editor, minY, maxY);
  LinkPlotFields(switches.selected, switches.overlays, switches.autoX, minX, maxX, autoY, minY, maxY);
}

void AddMonolayerFields(CKQIEditor& editor, bool& use, DMonolayerCapacity& capacity) {
  using namespace fit_form;
  auto* check = Lockable(editor, editor.AddField<CKQCheckField>(UseMonolayer, &use));
  check->EnableWhenChecked(
      Lockable(editor, editor.AddField<CKQNumericEditField<double>>(Monolayer, &capacity, 0, MonolayerUnit)));
}

void AddPressuresButton(CKQIEditor& editor, CReportType& type) {
  if (!editor.HasControl(fit_form::Pressures)) return;
  editor.AddField<CKQButtonField>(fit_form::Pressures, [&editor, &type] {
    if (type.EditPressureRange(editor)) editor.UpdateControls();
  });
}

void DisablePressuresOutsideSample(CKQIEditor& editor, const CReportType& type) {
  if (!type.GetParent() && editor.HasControl(fit_form::Pressures)) editor.EnableField(fit_form::Pressures, false);
}

namespace {

constexpr int kFirstFurtherFlag = 11930;

}  // namespace

form::Element FurtherFlagsBlock() {
  using namespace form;
  return Group{L"Further settings",
               Column{Label{L"Kept with the report for other programs; they do not change this report."},
                      Row{Check{kFirstFurtherFlag, L"Setting &A"}, Check{kFirstFurtherFlag + 1, L"Setting &B"},
                          Check{kFirstFurtherFlag + 2, L"Setting &C"}, Spring{}}}};
}

void AddFurtherFlagFields(CKQIEditor& editor, std::array<bool, 3>& flags) {
  // A form of another layout may lack them.
  if (!editor.HasControl(kFirstFurtherFlag)) return;
  for (int i = 0; i < 3; ++i) editor.AddField<CKQCheckField>(kFirstFurtherFlag + i, &flags[i]);
}

void LinkPlotFields(CKQCheckField* selected, CKQCheckField* overlays, CKQCheckField* autoX, CKQField* minX,
                    CKQField* maxX, CKQCheckField* autoY, CKQField* minY, CKQField* maxY) {
  autoX->EnableWhenUnchecked(minX)->EnableWhenUnchecked(maxX);
  autoY->EnableWhenUnchecked(minY)->EnableWhenUnchecked(maxY);
  selected->EnableWhenChecked(minX)->EnableWhenChecked(maxX)->EnableWhenChecked(minY)->EnableWhenChecked(maxY);
  selected->EnableWhenChecked(overlays)->EnableWhenChecked(autoX)->EnableWhenChecked(autoY);
}
