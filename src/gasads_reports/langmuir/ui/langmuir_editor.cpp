// The option editor of the Langmuir report.

#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/report_editor.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"
#include "ui_framework/views/min_max_sub_editor.h"

namespace {

using namespace form;
using namespace fit_form;

const Template kLangmuirForm{CLangmuirReportType::kEditorForm, L"Langmuir Surface Area", [] {
                               return Column{
                                   Group{L"Calculation", Row{Rows{{Label{LimitsLabel, L"&Fit range:"}, Edit{LowerLimit},
                                                                   Label{L"to"}, Edit{UpperLimit}, Unit{LimitsUnit}}},
                                                             Button{LimitsPressures, L"Press&ures..."}}},
                                   Group{L"Pages", Column{Check{ReportSelected, L"Langmuir &report"},
                                                          LinearPlotBlock(L"Langmuir &plot"), IsothermPlotBlock()}},
                               };
                             }};

class CLangmuirEditor final : public CKQIEditor {
 public:
  CLangmuirEditor(CEditorHost* host, CLangmuirReportType& type)
      : CKQIEditor(type.GetEditorTemplateId(), host, &type, type.GetFileManager(), type.GetFileSpec()) {
    const auto add = [this](auto* field) { return Lockable(*this, field); };
    const double largestTransform = DLangmuirTransform().GetMax();
    const double largestPressure = 1000;
    const CUnitsList pressure = UnitsOf<GasPressure_T>();
    const CUnitsList transform = UnitsOf<GasPressure_T, GasAmountAdsorbedInv_T>();

    add(AddField<CKQCheckField>(ReportSelected, &type.reportSelected));
    auto* langmuirPlot = add(AddField<CKQCheckField>(linear_plot::Selected, &type.langmuirPlotSelected));
    auto* langmuirOverlays = add(AddField<CKQCheckField>(linear_plot::Overlays, &type.langmuirPlot.overlay));
    const auto axis = [this, &add, langmuirPlot](int automatic, bool& on, int minimumId, double& minimum, int maximumId,
                                                 double& maximum, int width, int decimals, int label, int unit,
                                                 const CUnitsList& units, double lower, double upper) {
      auto* check = add(AddField<CKQCheckField>(automatic, &on));
      auto* from =
          add(AddField<NumberField>(minimumId, &minimum, width, decimals, label, 0, units))->SetRange(lower, upper);
      auto* to =
          add(AddField<NumberField>(maximumId, &maximum, width, decimals, 0, unit, units))->SetRange(lower, upper);
      new CKQMinMaxSubEditor<double>(this, from, to);
      // The range follows its autoscale switch alone, also while the plot is off.
      FollowAutoscale(langmuirPlot, check, on, from, to);
      return check;
    };
    CPlotData& lp = type.langmuirPlot;
    auto* langmuirX = axis(linear_plot::AutoX, lp.autoX, linear_plot::MinimumX, lp.lower.x, linear_plot::MaximumX,
                           lp.upper.x, 10, 5, linear_plot::XLabel, linear_plot::XUnit, pressure, 0, largestPressure);
    auto* langmuirY =
        axis(linear_plot::AutoY, lp.autoY, linear_plot::MinimumY, lp.lower.y, linear_plot::MaximumY, lp.upper.y, 9, 3,
             linear_plot::YLabel, linear_plot::YUnit, transform, -largestTransform, largestTransform);
    langmuirPlot->EnableWhenChecked(langmuirOverlays)->EnableWhenChecked(langmuirX)->EnableWhenChecked(langmuirY);
    AddIsothermPlotFields(*this, type.isothermPlot, type.isothermPlotSelected, 9, true);

    auto* lower =
        add(AddField<NumberField>(LowerLimit, &type.lowerLimit, LimitsLabel, 0))->SetRange(0, largestPressure);
    auto* upper = add(AddField<NumberField>(UpperLimit, &type.upperLimit, 0, LimitsUnit))->SetRange(0, largestPressure);
    new CKQMinMaxSubEditor<double>(this, lower, upper);
    // The range, the points and the interpolation table; their dialog restores them all on Cancel.
    AddField<CKQButtonField>(LimitsPressures, [this, &type] {
      if (type.EditPressureRange(*this, &type.interpolationTable, &type.useInterpolationTable)) UpdateControls();
    });
    InitView();
    if (!type.GetParent()) EnableField(LimitsPressures, false);
    ApplyCurrentLockState();
  }
};

}  // namespace

bool CLangmuirReportType::Edit(CContainer* window) {
  return OpenReportEditor<CLangmuirEditor>(window, *this, kEditorForm);
}
