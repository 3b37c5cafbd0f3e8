// The option editor of the Temkin report.

#include "gasads_reports/temkin/temkin_report.h"
#include "gasads_reports/ui/fit_editor_parts.h"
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
  ReportSelected = 11016,
  Pressures = 11020,
  TemkinAutoX = 11032,
  TemkinAutoY = 11033,
  TemkinMinimumX = 11034,
  TemkinMaximumX = 11035,
  TemkinMinimumY = 11036,
  TemkinMaximumY = 11037,
  TemkinOverlays = 11046,
  TemkinXUnit = 11051,
  TemkinYUnit = 11052,
  TemkinXLabel = 11057,
  TemkinYLabel = 11060,
  FirstFurtherFlag = 11930,
};

const Template kTemkinForm{
    CTemkinReportType::kEditorForm, L"Temkin",
    Column{
        Group{L"Calculation", Column{Row{Check{UseMonolayer, L"Per &monolayer capacity of"}, Edit{Monolayer},
                                         Unit{MonolayerUnit}, Button{Pressures, L"Press&ures..."}},
                                     Row{Check{UseHeat, L"Per &heat of adsorption"}, Label{HeatLabel, L"Q ="},
                                         Edit{Heat}, Unit{HeatUnit}},
                                     Row{Check{FirstFurtherFlag, L"Flag &1"}, Check{FirstFurtherFlag + 1, L"Flag &2"},
                                         Check{FirstFurtherFlag + 2, L"Flag &3"}}}},
        Group{L"Pages", Column{Check{ReportSelected, L"Temkin &report"},
                               PlotBlock(TemkinPlotSelected, L"Temkin &plot", TemkinOverlays,
                                         {TemkinAutoX, TemkinXLabel, TemkinMinimumX, TemkinMaximumX, TemkinXUnit,
                                          TemkinAutoY, TemkinYLabel, TemkinMinimumY, TemkinMaximumY, TemkinYUnit}),
                               IsothermPlotBlock()}},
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
    LinkPlotFields(temkinPlot, overlays, autoX, minX, maxX, autoY, minY, maxY);

    AddIsothermPlotFields(this, type.isothermPlot, type.isothermPlotSelected);
    InitView();
    if (!type.GetParent()) EnableField(Pressures, false);
  }
};

}  // namespace

bool CTemkinReportType::Edit(CContainer* window) {
  (new CTemkinEditor(window, *this))->SaveSnapshot();
  return true;
}
