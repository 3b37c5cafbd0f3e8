// The option editor of the Freundlich report.

#include "gasads_reports/freundlich/freundlich_report.h"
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
  FreundlichPlotSelected = 11014,
  IsothermPlotSelected = 11015,
  ReportSelected = 11016,
  Pressures = 11020,
  FreundlichAutoX = 11032,
  FreundlichAutoY = 11033,
  FreundlichMinimumX = 11034,
  FreundlichMaximumX = 11035,
  FreundlichMinimumY = 11036,
  FreundlichMaximumY = 11037,
  IsothermAutoX = 11040,
  IsothermAutoY = 11041,
  IsothermMinimumX = 11042,
  IsothermMaximumX = 11043,
  IsothermMinimumY = 11044,
  IsothermMaximumY = 11045,
  FreundlichOverlays = 11046,
  IsothermOverlays = 11047,
  FreundlichXUnit = 11051,
  FreundlichYUnit = 11052,
  IsothermXUnit = 11053,
  IsothermYUnit = 11054,
  FreundlichXLabel = 11057,
  FreundlichYLabel = 11060,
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

const Template kFreundlichForm{
    CFreundlichReportType::kEditorForm, L"Freundlich",
    Column{
        Group{L"Calculation", Column{Row{Check{UseMonolayer, L"Relative to a &monolayer capacity of"}, Edit{Monolayer},
                                         Unit{MonolayerUnit}, Button{Pressures, L"Press&ures..."}},
                                     Row{Check{FirstFurtherFlag, L"Flag &1"}, Check{FirstFurtherFlag + 1, L"Flag &2"},
                                         Check{FirstFurtherFlag + 2, L"Flag &3"}}}},
        Group{L"Pages",
              Column{Check{ReportSelected, L"Freundlich &report"},
                     PlotBlock(
                         FreundlichPlotSelected, L"Freundlich &plot", FreundlichOverlays,
                         {FreundlichAutoX, FreundlichXLabel, FreundlichMinimumX, FreundlichMaximumX, FreundlichXUnit,
                          FreundlichAutoY, FreundlichYLabel, FreundlichMinimumY, FreundlichMaximumY, FreundlichYUnit}),
                     PlotBlock(IsothermPlotSelected, L"&Isotherm plot", IsothermOverlays,
                               {IsothermAutoX, IsothermXLabel, IsothermMinimumX, IsothermMaximumX, IsothermXUnit,
                                IsothermAutoY, IsothermYLabel, IsothermMinimumY, IsothermMaximumY, IsothermYUnit})}},
    }};

class CFreundlichEditor final : public CKQIEditor {
 public:
  CFreundlichEditor(CEditorHost* host, CFreundlichReportType& type)
      : CKQIEditor(type.GetEditorTemplateId(), host, &type, type.GetFileManager(), type.GetFileSpec()) {
    const double largestQuantity = DVolumeAds().GetMax();
    auto* use = AddField<CKQCheckField>(UseMonolayer, &type.useMonolayerCapacity);
    use->EnableWhenChecked(AddField<NumberField>(Monolayer, &type.monolayerCapacity, 0, MonolayerUnit));
    AddField<CKQButtonField>(Pressures, [this, &type] {
      if (type.EditPressureRange(*this)) UpdateControls();
    });
    for (int i = 0; i < 3; ++i) AddField<CKQCheckField>(FirstFurtherFlag + i, &type.furtherFlags[i]);
    AddField<CKQCheckField>(ReportSelected, &type.reportSelected);

    CPlotData& fp = type.freundlichPlot;
    auto* freundlichPlot = AddField<CKQCheckField>(FreundlichPlotSelected, &type.freundlichPlotSelected);
    auto* overlays = AddField<CKQCheckField>(FreundlichOverlays, &fp.overlay);
    auto* autoX = AddField<CKQCheckField>(FreundlichAutoX, &fp.autoX);
    const CUnitsList logPressure = UnitsOf<GasLogPressure_T>();
    const CUnitsList logQuantity = UnitsOf<GasLogAmountAdsorbed_T>();
    auto* minX =
        AddField<NumberField>(FreundlichMinimumX, &fp.lower.x, 7, 5, FreundlichXLabel, FreundlichXUnit, logPressure)
            ->SetRange(CFreundlichReportType::kLowestLogPressure, CFreundlichReportType::kHighestLogPressure);
    auto* maxX = AddField<NumberField>(FreundlichMaximumX, &fp.upper.x, 7, 5, 0, 0, logPressure)
                     ->SetRange(CFreundlichReportType::kLowestLogPressure, CFreundlichReportType::kHighestLogPressure);
    auto* autoY = AddField<CKQCheckField>(FreundlichAutoY, &fp.autoY);
    auto* minY = AddField<NumberField>(FreundlichMinimumY, &fp.lower.y, 6, 4, FreundlichYLabel, 0, logQuantity)
                     ->SetRange(CFreundlichReportType::kLowestLogQuantity, CFreundlichReportType::kHighestLogQuantity);
    auto* maxY = AddField<NumberField>(FreundlichMaximumY, &fp.upper.y, 6, 4, 0, FreundlichYUnit, logQuantity)
                     ->SetRange(CFreundlichReportType::kLowestLogQuantity, CFreundlichReportType::kHighestLogQuantity);
    new CKQMinMaxSubEditor<double>(this, minY, maxY);
    autoX->EnableWhenUnchecked(minX)->EnableWhenUnchecked(maxX);
    autoY->EnableWhenUnchecked(minY)->EnableWhenUnchecked(maxY);
    freundlichPlot->EnableWhenChecked(minX)->EnableWhenChecked(maxX)->EnableWhenChecked(minY)->EnableWhenChecked(maxY);
    freundlichPlot->EnableWhenChecked(overlays)->EnableWhenChecked(autoX)->EnableWhenChecked(autoY);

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

bool CFreundlichReportType::Edit(CContainer* window) {
  (new CFreundlichEditor(window, *this))->SaveSnapshot();
  return true;
}
