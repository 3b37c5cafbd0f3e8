// The option editor of the Freundlich report.

#include "gasads_reports/freundlich/freundlich_report.h"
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
  FreundlichPlotSelected = 11014,
  ReportSelected = 11016,
  Pressures = 11020,
  FreundlichAutoX = 11032,
  FreundlichAutoY = 11033,
  FreundlichMinimumX = 11034,
  FreundlichMaximumX = 11035,
  FreundlichMinimumY = 11036,
  FreundlichMaximumY = 11037,
  FreundlichOverlays = 11046,
  FreundlichXUnit = 11051,
  FreundlichYUnit = 11052,
  FreundlichXLabel = 11057,
  FreundlichYLabel = 11060,
  FirstFurtherFlag = 11930,
};

const Template kFreundlichForm{
    CFreundlichReportType::kEditorForm, L"Freundlich",
    Column{
        Group{L"Calculation", Column{Row{Check{UseMonolayer, L"Relative to a &monolayer capacity of"}, Edit{Monolayer},
                                         Unit{MonolayerUnit}, Button{Pressures, L"Press&ures..."}},
                                     Row{Check{FirstFurtherFlag, L"Flag &1"}, Check{FirstFurtherFlag + 1, L"Flag &2"},
                                         Check{FirstFurtherFlag + 2, L"Flag &3"}}}},
        Group{L"Pages", Column{Check{ReportSelected, L"Freundlich &report"},
                               PlotBlock(FreundlichPlotSelected, L"Freundlich &plot", FreundlichOverlays,
                                         {FreundlichAutoX, FreundlichXLabel, FreundlichMinimumX, FreundlichMaximumX,
                                          FreundlichXUnit, FreundlichAutoY, FreundlichYLabel, FreundlichMinimumY,
                                          FreundlichMaximumY, FreundlichYUnit}),
                               IsothermPlotBlock()}},
    }};

class CFreundlichEditor final : public CKQIEditor {
 public:
  CFreundlichEditor(CEditorHost* host, CFreundlichReportType& type)
      : CKQIEditor(type.GetEditorTemplateId(), host, &type, type.GetFileManager(), type.GetFileSpec()) {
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
    LinkPlotFields(freundlichPlot, overlays, autoX, minX, maxX, autoY, minY, maxY);

    AddIsothermPlotFields(this, type.isothermPlot, type.isothermPlotSelected);
    InitView();
    if (!type.GetParent()) EnableField(Pressures, false);
  }
};

}  // namespace

bool CFreundlichReportType::Edit(CContainer* window) {
  (new CFreundlichEditor(window, *this))->SaveSnapshot();
  return true;
}
