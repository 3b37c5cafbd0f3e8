// The option editor of the Temkin report.

#include "gasads_reports/temkin/temkin_report.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/report_editor.h"
#include "texts/temkin_report.h"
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

/// The controls of the form; their numbers are those of the form's layout.
enum Control {
  UseHeat = 103,
  Heat = 104,
  HeatLabel = 105,
  HeatUnit = 106,
};

const Template kTemkinForm{
    CTemkinReportType::kEditorForm, L"Temkin", [] {
      return Column{
          Group{L"Calculation", Column{Row{Check{UseMonolayer, L"Per &monolayer capacity of"}, Edit{Monolayer},
                                           Unit{MonolayerUnit}, Button{Pressures, L"Press&ures..."}},
                                       Row{Check{UseHeat, L"Per &heat of adsorption"}, Label{HeatLabel, L"Q ="},
                                           Edit{Heat}, Unit{HeatUnit}}}},
          Group{L"Pages", Column{Check{ReportSelected, L"Temkin &report"}, LinearPlotBlock(L"Temkin &plot"),
                                 IsothermPlotBlock()}},
          FurtherFlagsBlock(),
      };
    }};

class CTemkinEditor final : public CKQIEditor {
 public:
  CTemkinEditor(CEditorHost* host, CTemkinReportType& type)
      : CKQIEditor(type.GetEditorTemplateId(), host, &type, type.GetFileManager(), type.GetFileSpec()) {
    const auto add = [this](auto* field) { return Lockable(*this, field); };
    const double largestQuantity = DVolumeAds().GetMax();
    AddMonolayerFields(*this, type.useMonolayerCapacity, type.monolayerCapacity);
    // A stored heat below what the field takes is shown, and kept, at its lowest.
    if (type.heatOfAdsorption.GetValue() < type.heatOfAdsorption.GetMin())
      type.heatOfAdsorption.Value() = type.heatOfAdsorption.GetMin();
    auto* useHeat = add(AddField<CKQCheckField>(UseHeat, &type.useHeatOfAdsorption));
    useHeat->EnableWhenChecked(add(AddField<NumberField>(Heat, &type.heatOfAdsorption, HeatLabel, HeatUnit)));
    AddPressuresButton(*this, type);
    AddFurtherFlagFields(*this, type.furtherFlags);
    add(AddField<CKQCheckField>(ReportSelected, &type.reportSelected));

    // The x range is in natural logarithms of pressure, named by the user's pressure symbol.
    AddLogPressurePlotFields(*this, type.temkinPlot, type.temkinPlotSelected,
                             {9, 5, UnitsOf<GasLnPressure_T>(), DLnPressureAbs().GetMin(), DLnPressureAbs().GetMax()},
                             {9, 4, UnitsOf<GasAmountAdsorbed_T>(), -largestQuantity, largestQuantity},
                             {{EUnit::LowerCaseP, text::TemkinLnLowerP}, {EUnit::UpperCaseP, text::TemkinLnUpperP}});

    // Neither x pair of this form keeps its "from" below its "to".
    AddIsothermPlotFields(*this, type.isothermPlot, type.isothermPlotSelected, 9, false);
    InitView();
    DisablePressuresOutsideSample(*this, type);
    ApplyCurrentLockState();
  }
};

}  // namespace

bool CTemkinReportType::Edit(CContainer* window) { return OpenReportEditor<CTemkinEditor>(window, *this, kEditorForm); }
