// The option editor of the Freundlich report.

#include "gasads_reports/freundlich/freundlich_report.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/lockable_field.h"
#include "texts/freundlich_report.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/fields/unit_text.h"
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
};

const Template kFreundlichForm{
    CFreundlichReportType::kEditorForm, L"Freundlich", [] {
      return Column{
          Group{L"Calculation", Row{Check{UseMonolayer, L"Relative to a &monolayer capacity of"}, Edit{Monolayer},
                                    Unit{MonolayerUnit}, Button{Pressures, L"Press&ures..."}}},
          Group{L"Pages", Column{Check{ReportSelected, L"Freundlich &report"},
                                 PlotBlock(FreundlichPlotSelected, L"Freundlich &plot", FreundlichOverlays,
                                           {FreundlichAutoX, FreundlichXLabel, FreundlichMinimumX, FreundlichMaximumX,
                                            FreundlichXUnit, FreundlichAutoY, FreundlichYLabel, FreundlichMinimumY,
                                            FreundlichMaximumY, FreundlichYUnit}),
                                 IsothermPlotBlock()}},
          FurtherFlagsBlock(),
      };
    }};

class CFreundlichEditor final : public CKQIEditor {
 public:
  CFreundlichEditor(CEditorHost* host, CFreundlichReportType& type)
      : CKQIEditor(type.GetEditorTemplateId(), host, &type, type.GetFileManager(), type.GetFileSpec()) {
    const auto add = [this](auto* field) { return Lockable(*this, field); };
    auto* use = add(AddField<CKQCheckField>(UseMonolayer, &type.useMonolayerCapacity));
    use->EnableWhenChecked(add(AddField<NumberField>(Monolayer, &type.monolayerCapacity, 0, MonolayerUnit)));
    if (HasControl(Pressures)) {
      AddField<CKQButtonField>(Pressures, [this, &type] {
        if (type.EditPressureRange(*this)) UpdateControls();
      });
    }
    AddFurtherFlagFields(*this, type.furtherFlags);
    add(AddField<CKQCheckField>(ReportSelected, &type.reportSelected));

    CPlotData& fp = type.freundlichPlot;
    auto* freundlichPlot = add(AddField<CKQCheckField>(FreundlichPlotSelected, &type.freundlichPlotSelected));
    auto* overlays = add(AddField<CKQCheckField>(FreundlichOverlays, &fp.overlay));
    auto* autoX = add(AddField<CKQCheckField>(FreundlichAutoX, &fp.autoX));
    const CUnitsList logPressure = UnitsOf<GasLogPressure_T>();
    const CUnitsList logQuantity = UnitsOf<GasLogAmountAdsorbed_T>();
    auto* minX = add(AddField<NumberField>(FreundlichMinimumX, &fp.lower.x, 7, 5, FreundlichXLabel, 0, logPressure))
                     ->SetRange(CFreundlichReportType::kLowestLogPressure, CFreundlichReportType::kHighestLogPressure);
    auto* maxX = add(AddField<NumberField>(FreundlichMaximumX, &fp.upper.x, 7, 5, 0, 0, logPressure))
                     ->SetRange(CFreundlichReportType::kLowestLogPressure, CFreundlichReportType::kHighestLogPressure);
    // The x range is in logarithms of pressure, named by the user's pressure symbol.
    auto* xUnit =
        add(AddField<CUnitText>(FreundlichXUnit, GasPressureSym_T::Instance(),
                                std::vector<CUnitText::Choice>{{EUnit::LowerCaseP, text::FreundlichLogLowerP},
                                                               {EUnit::UpperCaseP, text::FreundlichLogUpperP}}));
    autoX->EnableWhenUnchecked(xUnit);
    auto* autoY = add(AddField<CKQCheckField>(FreundlichAutoY, &fp.autoY));
    auto* minY = add(AddField<NumberField>(FreundlichMinimumY, &fp.lower.y, 6, 4, FreundlichYLabel, 0, logQuantity))
                     ->SetRange(CFreundlichReportType::kLowestLogQuantity, CFreundlichReportType::kHighestLogQuantity);
    auto* maxY = add(AddField<NumberField>(FreundlichMaximumY, &fp.upper.y, 6, 4, 0, FreundlichYUnit, logQuantity))
                     ->SetRange(CFreundlichReportType::kLowestLogQuantity, CFreundlichReportType::kHighestLogQuantity);
    new CKQMinMaxSubEditor<double>(this, minY, maxY);
    LinkPlotFields(freundlichPlot, overlays, autoX, minX, maxX, autoY, minY, maxY);

    AddIsothermPlotFields(*this, type.isothermPlot, type.isothermPlotSelected, 10, true);
    InitView();
    if (!type.GetParent() && HasControl(Pressures)) EnableField(Pressures, false);
    ApplyCurrentLockState();
  }
};

}  // namespace

bool CFreundlichReportType::Edit(CContainer* window) {
  (new CFreundlichEditor(window, *this))->SaveSnapshot();
  return true;
}
