// The option editor of the Langmuir report.

#include "gasads_reports/langmuir/langmuir_report.h"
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
  IsothermPlotSelected = 11015,
  ReportSelected = 11016,
  Pressures = 11017,
  LangmuirAutoX = 11032,
  LangmuirAutoY = 11033,
  LangmuirMinimumX = 11034,
  LangmuirMaximumX = 11035,
  LangmuirMinimumY = 11036,
  LangmuirMaximumY = 11037,
  IsothermAutoX = 11040,
  IsothermAutoY = 11041,
  IsothermMinimumX = 11042,
  IsothermMaximumX = 11043,
  IsothermMinimumY = 11044,
  IsothermMaximumY = 11045,
  LangmuirOverlays = 11046,
  IsothermOverlays = 11047,
  LangmuirXUnit = 11051,
  LangmuirYUnit = 11052,
  IsothermXUnit = 11053,
  IsothermYUnit = 11054,
  LangmuirXLabel = 11057,
  LangmuirYLabel = 11060,
  IsothermXLabel = 11061,
  IsothermYLabel = 11062,
  LowerLimit = 11678,
  UpperLimit = 11679,
  LimitsUnit = 11680,
  LimitsLabel = 11681,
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

const Template kLangmuirForm{
    CLangmuirReportType::kEditorForm, L"Langmuir Surface Area",
    Column{
        Group{L"Calculation", Row{Rows{{Label{LimitsLabel, L"&Fit range:"}, Edit{LowerLimit}, Label{L"to"},
                                        Edit{UpperLimit}, Unit{LimitsUnit}}},
                                  Button{Pressures, L"Press&ures..."}}},
        Group{L"Pages",
              Column{Check{ReportSelected, L"Langmuir &report"},
                     PlotBlock(LangmuirPlotSelected, L"Langmuir &plot", LangmuirOverlays,
                               {LangmuirAutoX, LangmuirXLabel, LangmuirMinimumX, LangmuirMaximumX, LangmuirXUnit,
                                LangmuirAutoY, LangmuirYLabel, LangmuirMinimumY, LangmuirMaximumY, LangmuirYUnit}),
                     PlotBlock(IsothermPlotSelected, L"&Isotherm plot", IsothermOverlays,
                               {IsothermAutoX, IsothermXLabel, IsothermMinimumX, IsothermMaximumX, IsothermXUnit,
                                IsothermAutoY, IsothermYLabel, IsothermMinimumY, IsothermMaximumY, IsothermYUnit})}},
    }};

class CLangmuirEditor final : public CKQIEditor {
 public:
  CLangmuirEditor(CEditorHost* host, CLangmuirReportType& type)
      : CKQIEditor(type.GetEditorTemplateId(), host, &type, type.GetFileManager(), type.GetFileSpec()) {
    const double largestQuantity = DVolumeAds().GetMax();
    const double largestTransform = DLangmuirTransform().GetMax();
    const double largestPressure = 1000;
    const CUnitsList pressure = UnitsOf<GasPressure_T>();
    const CUnitsList transform = UnitsOf<GasPressure_T, GasAmountAdsorbedInv_T>();
    const CUnitsList quantity = UnitsOf<GasAmountAdsorbed_T>();

    auto* langmuirPlot = AddField<CKQCheckField>(LangmuirPlotSelected, &type.langmuirPlotSelected);
    auto* isothermPlot = AddField<CKQCheckField>(IsothermPlotSelected, &type.isothermPlotSelected);
    AddField<CKQCheckField>(ReportSelected, &type.reportSelected);
    auto* langmuirOverlays = AddField<CKQCheckField>(LangmuirOverlays, &type.langmuirPlot.overlay);
    auto* isothermOverlays = AddField<CKQCheckField>(IsothermOverlays, &type.isothermPlot.overlay);

    const auto axis = [this](int automatic, bool& on, int minimumId, double& minimum, int maximumId, double& maximum,
                             int width, int decimals, int label, int unit, const CUnitsList& units, double lower,
                             double upper) {
      auto* from = AddField<NumberField>(minimumId, &minimum, width, decimals, label, 0, units)->SetRange(lower, upper);
      auto* to = AddField<NumberField>(maximumId, &maximum, width, decimals, 0, unit, units)->SetRange(lower, upper);
      new CKQMinMaxSubEditor<double>(this, from, to);
      auto* check = AddField<CKQCheckField>(automatic, &on);
      check->EnableWhenUnchecked(from)->EnableWhenUnchecked(to);
      return check;
    };
    CPlotData& lp = type.langmuirPlot;
    CPlotData& ip = type.isothermPlot;
    auto* langmuirX = axis(LangmuirAutoX, lp.autoX, LangmuirMinimumX, lp.lower.x, LangmuirMaximumX, lp.upper.x, 10, 5,
                           LangmuirXLabel, LangmuirXUnit, pressure, 0, largestPressure);
    auto* langmuirY = axis(LangmuirAutoY, lp.autoY, LangmuirMinimumY, lp.lower.y, LangmuirMaximumY, lp.upper.y, 9, 3,
                           LangmuirYLabel, LangmuirYUnit, transform, -largestTransform, largestTransform);
    auto* isothermX = axis(IsothermAutoX, ip.autoX, IsothermMinimumX, ip.lower.x, IsothermMaximumX, ip.upper.x, 11, 6,
                           IsothermXLabel, IsothermXUnit, pressure, 0, largestPressure);
    auto* isothermY = axis(IsothermAutoY, ip.autoY, IsothermMinimumY, ip.lower.y, IsothermMaximumY, ip.upper.y, 9, 4,
                           IsothermYLabel, IsothermYUnit, quantity, -largestQuantity, largestQuantity);
    langmuirPlot->EnableWhenChecked(langmuirOverlays)->EnableWhenChecked(langmuirX)->EnableWhenChecked(langmuirY);
    isothermPlot->EnableWhenChecked(isothermOverlays)->EnableWhenChecked(isothermX)->EnableWhenChecked(isothermY);

    auto* lower = AddField<NumberField>(LowerLimit, &type.lowerLimit, LimitsLabel, 0);
    auto* upper = AddField<NumberField>(UpperLimit, &type.upperLimit, 0, LimitsUnit);
    new CKQMinMaxSubEditor<double>(this, lower, upper);
    // The range, the points and the interpolation table; their dialog restores them all on Cancel.
    AddField<CKQButtonField>(Pressures, [this, &type] {
      if (type.EditPressureRange(*this, &type.interpolationTable, &type.useInterpolationTable)) UpdateControls();
    });
    InitView();
    if (!type.GetParent()) EnableField(Pressures, false);
  }
};

}  // namespace

bool CLangmuirReportType::Edit(CContainer* window) {
  (new CLangmuirEditor(window, *this))->SaveSnapshot();
  return true;
}
