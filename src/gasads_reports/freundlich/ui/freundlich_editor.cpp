// The option editor of the Freundlich report.

#include "gasads_reports/freundlich/freundlich_report.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/report_editor.h"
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
using namespace fit_form;

const Template kFreundlichForm{
    CFreundlichReportType::kEditorForm, L"Freundlich", [] {
      return Column{
          Group{L"Calculation", Row{Check{UseMonolayer, L"Relative to a &monolayer capacity of"}, Edit{Monolayer},
                                    Unit{MonolayerUnit}, Button{Pressures, L"Press&ures..."}}},
          Group{L"Pages", Column{Check{ReportSelected, L"Freundlich &report"}, LinearPlotBlock(L"Freundlich &plot"),
                                 IsothermPlotBlock()}},
          FurtherFlagsBlock(),
      };
    }};

class CFreundlichEditor final : public CKQIEditor {
 public:
  CFreundlichEditor(CEditorHost* host, CFreundlichReportType& type)
      : CKQIEditor(type.GetEditorTemplateId(), host, &type, type.GetFileManager(), type.GetFileSpec()) {
    const auto add = [this](auto* field) { return Lockable(*this, field); };
    AddMonolayerFields(*this, type.useMonolayerCapacity, type.monolayerCapacity);
    AddPressuresButton(*this, type);
    AddFurtherFlagFields(*this, type.furtherFlags);
    add(AddField<CKQCheckField>(ReportSelected, &type.reportSelected));

    // The x range is in logarithms of pressure, named by the user's pressure symbol.
    AddLogPressurePlotFields(
        *this, type.freundlichPlot, type.freundlichPlotSelected,
        {7, 5, UnitsOf<GasLogPressure_T>(), CFreundlichReportType::kLowestLogPressure,
         CFreundlichReportType::kHighestLogPressure},
        {6, 4, UnitsOf<GasLogAmountAdsorbed_T>(), CFreundlichReportType::kLowestLogQuantity,
         CFreundlichReportType::kHighestLogQuantity},
        {{EUnit::LowerCaseP, text::FreundlichLogLowerP}, {EUnit::UpperCaseP, text::FreundlichLogUpperP}});

    AddIsothermPlotFields(*this, type.isothermPlot, type.isothermPlotSelected, 10, true);
    InitView();
    DisablePressuresOutsideSample(*this, type);
    ApplyCurrentLockState();
  }
};

}  // namespace

bool CFreundlichReportType::Edit(CContainer* window) {
  return OpenReportEditor<CFreundlichEditor>(window, *this, kEditorForm);
}
