// The option editor of the Temkin report.

#include "gasads_reports/temkin/temkin_report.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"
#include "ui_framework/views/min_max_sub_editor.h"

namespace {

using namespace form;
using NumberField = CKQNumericEditField<double>;

/// The controls of the form; their numbers are those of the form's layout.
enum Control {
  UseMonolayer = 100,
  Monolayer = 101,
  MonolayerUnit = 102,
  UseHeat = 103,
  Heat = 104,
  HeatLabel = 105,
  HeatUnit = 106,
  TemkinPlotSelected = 11014,
  IsothermPlotSelected = 11015,
  ReportSelected = 11016,
  Pressures = 11020,
  TemkinAutoX = 11032,
  TemkinAutoY = 11033,
  TemkinMinimumX = 11034,
  TemkinMaximumX = 11035,
  TemkinMinimumY = 11036,
  TemkinMaximumY = 11037,
  IsothermAutoX = 11040,
  IsothermAutoY = 11041,
  IsothermMinimumX = 11042,
  IsothermMaximumX = 11043,
  IsothermMinimumY = 11044,
  IsothermMaximumY = 11045,
  TemkinOverlays = 11046,
  IsothermOverlays = 11047,
  TemkinXUnit = 11051,
  TemkinYUnit = 11052,
  IsothermXUnit = 11053,
  IsothermYUnit = 11054,
  TemkinXLabel = 11057,
  TemkinYLabel = 11060,
  IsothermXLabel = 11061,
  IsothermYLabel = 11062,
  FirstFurtherFlag = 11930,
};

Cells AxisLine(int automatic, const wchar_t* caption, int label, int minimum, int maximum, int unit) {
  return {Check{automatic, caption}, Label{label, L"From"}, Edit{minimum}, Label{L"to"}, Edit{maximum}, Unit{unit}};
}

Element PlotBlock(int selected, const wchar_t* caption, int overlays, std::array<int, 10> axes) {
  const auto [autoX, xLabel, minX, maxX, xUnit, autoY, yLabel, minY, maxY, yUnit] = axes;
  return Column{Check{selected, caption},
                Indent{Check{overlays, L"&Overlay samples"},
                       Rows{AxisLine(autoX, L"Autoscale &x-axis", xLabel, minX, maxX, xUnit),
                            AxisLine(autoY, L"Autoscale &y-axis", yLabel, minY, maxY, yUnit)}}};
}

const Template kTemkinForm{
    CTemkinReportType::kEditorForm, L"Temkin",
    Column{
        Group{L"Calculation", Column{Row{Check{UseMonolayer, L"Per &monolayer capacity of"}, Edit{Monolayer},
                                         Unit{MonolayerUnit}, Button{Pressures, L"Press&ures..."}},
                                     Row{Check{UseHeat, L"Per &heat of adsorption"}, Label{HeatLabel, L"Q ="},
                                         Edit{Heat}, Unit{HeatUnit}},
                                     Row{Check{FirstFurtherFlag, L"Flag &1"}, Check{FirstFurtherFlag + 1, L"Flag &2"},
                                         Check{FirstFurtherFlag + 2, L"Flag &3"}}}},
        Group{L"Pages",
              Column{Check{ReportSelected, L"Temkin &report"},
                     PlotBlock(TemkinPlotSelected, L"Temkin &plot", TemkinOverlays,
                               {TemkinAutoX, TemkinXLabel, TemkinMinimumX, TemkinMaximumX, TemkinXUnit, TemkinAutoY,
                                TemkinYLabel, TemkinMinimumY, TemkinMaximumY, TemkinYUnit}),
                     PlotBlock(IsothermPlotSelected, L"&Isotherm plot", IsothermOverlays,
                               {IsothermAutoX, IsothermXLabel, IsothermMinimumX, IsothermMaximumX, IsothermXUnit,
                                IsothermAutoY, IsothermYLabel, IsothermMinimumY, IsothermMaximumY, IsothermYUnit})}},
    }};

class CTemkinEditor final : public CKQIEditor {
 public:
  CTemkinEditor(CEditorHost* host, CTemkinReportType& type)
      : CKQIEditor(type.GetEditorTemplateId(), host, &type, type.GetFileManager(), type.GetFileSpec()) {
    const double largestQuantity = DVolumeAds().GetMax();
    auto* use = AddField<CKQCheckField>(UseMonolayer, &type.useMonolayerCapacity);
    use->EnableWhenChecked(AddField<NumberField>(Monolayer, &type.monolayerCapacity, 0, MonolayerUnit));
    // A stored heat below what the field takes is shown, and kept, at its lowest.
    if (type.heatOfAdsorption.GetValue() < type.heatOfAdsorption.GetMin())
      type.heatOfAdsorption.Value() = type.heatOfAdsorption.GetMin();
    auto* useHeat = AddField<CKQCheckField>(UseHeat, &type.useHeatOfAdsorption);
    useHeat->EnableWhenChecked(AddField<NumberField>(Heat, &type.heatOfAdsorption, HeatLabel, HeatUnit));
    AddField<CKQButtonField>(Pressures, [this, &type] {
      if (type.EditPressureRange(*this)) UpdateControls();
    });
    for (int i = 0; i < 3; ++i) AddField<CKQCheckField>(FirstFurtherFlag + i, &type.furtherFlags[i]);
    AddField<CKQCheckField>(ReportSelected, &type.reportSelected);

    CPlotData& fp = type.temkinPlot;
    auto* temkinPlot = AddField<CKQCheckField>(TemkinPlotSelected, &type.temkinPlotSelected);
    auto* overlays = AddField<CKQCheckField>(TemkinOverlays, &fp.overlay);
    auto* autoX = AddField<CKQCheckField>(TemkinAutoX, &fp.autoX);
    const CUnitsList lnPressure = UnitsOf<GasLnPressure_T>();
    const CUnitsList logQuantity = UnitsOf<GasAmountAdsorbed_T>();
    const double lowestLn = DLnPressureAbs().GetMin();
    const double highestLn = DLnPressureAbs().GetMax();
    auto* minX = AddField<NumberField>(TemkinMinimumX, &fp.lower.x, 9, 5, TemkinXLabel, TemkinXUnit, lnPressure)
                     ->SetRange(lowestLn, highestLn);
    auto* maxX =
        AddField<NumberField>(TemkinMaximumX, &fp.upper.x, 9, 5, 0, 0, lnPressure)->SetRange(lowestLn, highestLn);
    auto* autoY = AddField<CKQCheckField>(TemkinAutoY, &fp.autoY);
    auto* minY = AddField<NumberField>(TemkinMinimumY, &fp.lower.y, 9, 4, TemkinYLabel, 0, logQuantity)
                     ->SetRange(-largestQuantity, largestQuantity);
    auto* maxY = AddField<NumberField>(TemkinMaximumY, &fp.upper.y, 9, 4, 0, TemkinYUnit, logQuantity)
                     ->SetRange(-largestQuantity, largestQuantity);
    new CKQMinMaxSubEditor<double>(this, minY, maxY);
    autoX->EnableWhenUnchecked(minX)->EnableWhenUnchecked(maxX);
    autoY->EnableWhenUnchecked(minY)->EnableWhenUnchecked(maxY);
    temkinPlot->EnableWhenChecked(minX)->EnableWhenChecked(maxX)->EnableWhenChecked(minY)->EnableWhenChecked(maxY);
    temkinPlot->EnableWhenChecked(overlays)->EnableWhenChecked(autoX)->EnableWhenChecked(autoY);

    CPlotData& ip = type.isothermPlot;
    auto* isothermPlot = AddField<CKQCheckField>(IsothermPlotSelected, &type.isothermPlotSelected);
    auto* isothermOverlays = AddField<CKQCheckField>(IsothermOverlays, &ip.overlay);
    auto* isoAutoX = AddField<CKQCheckField>(IsothermAutoX, &ip.autoX);
    const CUnitsList pressure = UnitsOf<GasPressure_T>();
    const CUnitsList quantity = UnitsOf<GasAmountAdsorbed_T>();
    auto* isoMinX =
        AddField<NumberField>(IsothermMinimumX, &ip.lower.x, 11, 6, IsothermXLabel, 0, pressure)->SetRange(0, 1000);
    auto* isoMaxX =
        AddField<NumberField>(IsothermMaximumX, &ip.upper.x, 11, 6, 0, IsothermXUnit, pressure)->SetRange(0, 1000);
    new CKQMinMaxSubEditor<double>(this, isoMinX, isoMaxX);
    auto* isoAutoY = AddField<CKQCheckField>(IsothermAutoY, &ip.autoY);
    auto* isoMinY = AddField<NumberField>(IsothermMinimumY, &ip.lower.y, 10, 4, IsothermYLabel, 0, quantity)
                        ->SetRange(-largestQuantity, largestQuantity);
    auto* isoMaxY = AddField<NumberField>(IsothermMaximumY, &ip.upper.y, 10, 4, 0, IsothermYUnit, quantity)
                        ->SetRange(-largestQuantity, largestQuantity);
    new CKQMinMaxSubEditor<double>(this, isoMinY, isoMaxY);
    isoAutoX->EnableWhenUnchecked(isoMinX)->EnableWhenUnchecked(isoMaxX);
    isoAutoY->EnableWhenUnchecked(isoMinY)->EnableWhenUnchecked(isoMaxY);
    isothermPlot->EnableWhenChecked(isothermOverlays)->EnableWhenChecked(isoAutoX)->EnableWhenChecked(isoAutoY);
    InitView();
    if (!type.GetParent()) EnableField(Pressures, false);
  }
};

}  // namespace

bool CTemkinReportType::Edit(CContainer* window) {
  (new CTemkinEditor(window, *this))->SaveSnapshot();
  return true;
}
