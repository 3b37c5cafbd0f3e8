#include "gasads_reports/ui/fit_editor_parts.h"

#include "report_model/plot_data.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/views/base_view.h"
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

void AddIsothermPlotFields(CKQBaseView* view, CPlotData& ip, bool& selected) {
  using namespace isotherm_plot;
  using NumberField = CKQNumericEditField<double>;
  const double largestQuantity = DVolumeAds().GetMax();
  auto* isothermPlot = view->AddField<CKQCheckField>(Selected, &selected);
  auto* isothermOverlays = view->AddField<CKQCheckField>(Overlays, &ip.overlay);
  auto* isoAutoX = view->AddField<CKQCheckField>(AutoX, &ip.autoX);
  const CUnitsList pressure = UnitsOf<GasPressure_T>();
  const CUnitsList quantity = UnitsOf<GasAmountAdsorbed_T>();
  auto* isoMinX = view->AddField<NumberField>(MinimumX, &ip.lower.x, 11, 6, XLabel, 0, pressure)->SetRange(0, 1000);
  auto* isoMaxX = view->AddField<NumberField>(MaximumX, &ip.upper.x, 11, 6, 0, XUnit, pressure)->SetRange(0, 1000);
  new CKQMinMaxSubEditor<double>(view, isoMinX, isoMaxX);
  auto* isoAutoY = view->AddField<CKQCheckField>(AutoY, &ip.autoY);
  auto* isoMinY = view->AddField<NumberField>(MinimumY, &ip.lower.y, 10, 4, YLabel, 0, quantity)
                      ->SetRange(-largestQuantity, largestQuantity);
  auto* isoMaxY = view->AddField<NumberField>(MaximumY, &ip.upper.y, 10, 4, 0, YUnit, quantity)
                      ->SetRange(-largestQuantity, largestQuantity);
  new CKQMinMaxSubEditor<double>(view, isoMinY, isoMaxY);
  isoAutoX->EnableWhenUnchecked(isoMinX)->EnableWhenUnchecked(isoMaxX);
  isoAutoY->EnableWhenUnchecked(isoMinY)->EnableWhenUnchecked(isoMaxY);
  isothermPlot->EnableWhenChecked(isothermOverlays)->EnableWhenChecked(isoAutoX)->EnableWhenChecked(isoAutoY);
}

void LinkPlotFields(CKQCheckField* selected, CKQCheckField* overlays, CKQCheckField* autoX, CKQField* minX,
                    CKQField* maxX, CKQCheckField* autoY, CKQField* minY, CKQField* maxY) {
  autoX->EnableWhenUnchecked(minX)->EnableWhenUnchecked(maxX);
  autoY->EnableWhenUnchecked(minY)->EnableWhenUnchecked(maxY);
  selected->EnableWhenChecked(minX)->EnableWhenChecked(maxX)->EnableWhenChecked(minY)->EnableWhenChecked(maxY);
  selected->EnableWhenChecked(overlays)->EnableWhenChecked(autoX)->EnableWhenChecked(autoY);
}
