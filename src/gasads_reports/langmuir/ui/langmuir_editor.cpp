// The option editor of the Langmuir report.

#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/lockable_field.h"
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
  LangmuirPlotSelected = 11014,
  ReportSelected = 11016,
  Pressures = 11017,
  LangmuirAutoX = 11032,
  LangmuirAutoY = 11033,
  LangmuirMinimumX = 11034,
  LangmuirMaximumX = 11035,
  LangmuirMinimumY = 11036,
  LangmuirMaximumY = 11037,
  LangmuirOverlays = 11046,
  LangmuirXUnit = 11051,
  LangmuirYUnit = 11052,
  LangmuirXLabel = 11057,
  LangmuirYLabel = 11060,
  LowerLimit = 11678,
  UpperLimit = 11679,
  LimitsUnit = 11680,
  LimitsLabel = 11681,
};

const Template kLangmuirForm{
    CLangmuirReportType::kEditorForm, L"Langmuir Surface Area", [] {
      return Column{
          Group{L"Calculation", Row{Rows{{Label{LimitsLabel, L"&Fit range:"}, Edit{LowerLimit}, Label{L"to"},
                                          Edit{UpperLimit}, Unit{LimitsUnit}}},
                                    Button{Pressures, L"Press&ures..."}}},
          Group{L"Pages",
                Column{Check{ReportSelected, L"Langmuir &report"},
                       PlotBlock(LangmuirPlotSelected, L"Langmuir &plot", LangmuirOverlays,
                                 {LangmuirAutoX, LangmuirXLabel, LangmuirMinimumX, LangmuirMaximumX, LangmuirXUnit,
                                  LangmuirAutoY, LangmuirYLabel, LangmuirMinimumY, LangmuirMaximumY, LangmuirYUnit}),
                       IsothermPlotBlock()}},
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
    auto* langmuirPlot = add(AddField<CKQCheckField>(LangmuirPlotSelected, &type.langmuirPlotSelected));
    auto* langmuirOverlays = add(AddField<CKQCheckField>(LangmuirOverlays, &type.langmuirPlot.overlay));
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
    auto* langmuirX = axis(LangmuirAutoX, lp.autoX, LangmuirMinimumX, lp.lower.x, LangmuirMaximumX, lp.upper.x, 10, 5,
                           LangmuirXLabel, LangmuirXUnit, pressure, 0, largestPressure);
    auto* langmuirY = axis(LangmuirAutoY, lp.autoY, LangmuirMinimumY, lp.lower.y, LangmuirMaximumY, lp.upper.y, 9, 3,
                           LangmuirYLabel, LangmuirYUnit, transform, -largestTransform, largestTransform);
    langmuirPlot->EnableWhenChecked(langmuirOverlays)->EnableWhenChecked(langmuirX)->EnableWhenChecked(langmuirY);
    AddIsothermPlotFields(*this, type.isothermPlot, type.isothermPlotSelected, 9, true);

    auto* lower =
        add(AddField<NumberField>(LowerLimit, &type.lowerLimit, LimitsLabel, 0))->SetRange(0, largestPressure);
    auto* upper = add(AddField<NumberField>(UpperLimit, &type.upperLimit, 0, LimitsUnit))->SetRange(0, largestPressure);
    new CKQMinMaxSubEditor<double>(this, lower, upper);
    // The range, the points and the interpolation table; their dialog restores them all on Cancel.
    AddField<CKQButtonField>(Pressures, [this, &type] {
      if (type.EditPressureRange(*this, &type.interpolationTable, &type.useInterpolationTable)) UpdateControls();
    });
    InitView();
    if (!type.GetParent()) EnableField(Pressures, false);
    ApplyCurrentLockState();
  }
};

}  // namespace

bool CLangmuirReportType::Edit(CContainer* window) {
  (new CLangmuirEditor(window, *this))->SaveSnapshot();
  return true;
}
