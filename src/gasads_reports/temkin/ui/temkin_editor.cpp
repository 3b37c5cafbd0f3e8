// The option editor of the Temkin report.

#include "gasads_reports/temkin/temkin_report.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/lockable_field.h"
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
};

const Template kTemkinForm{
    CTemkinReportType::kEditorForm, L"Temkin", [] {
      return Column{
          Group{L"Calculation", Column{Row{Check{UseMonolayer, L"Per &monolayer capacity of"}, Edit{Monolayer},
                                           Unit{MonolayerUnit}, Button{Pressures, L"Press&ures..."}},
                                       Row{Check{UseHeat, L"Per &heat of adsorption"}, Label{HeatLabel, L"Q ="},
                                           Edit{Heat}, Unit{HeatUnit}}}},
          Group{L"Pages", Column{Check{ReportSelected, L"Temkin &report"},
                                 PlotBlock(TemkinPlotSelected, L"Temkin &plot", TemkinOverlays,
                                           {TemkinAutoX, TemkinXLabel, TemkinMinimumX, TemkinMaximumX, TemkinXUnit,
                                            TemkinAutoY, TemkinYLabel, TemkinMinimumY, TemkinMaximumY, TemkinYUnit}),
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
    auto* use = add(AddField<CKQCheckField>(UseMonolayer, &type.useMonolayerCapacity));
    use->EnableWhenChecked(add(AddField<NumberField>(Monolayer, &type.monolayerCapacity, 0, MonolayerUnit)));
    // A stored heat below what the field takes is shown, and kept, at its lowest.
    if (type.heatOfAdsorption.GetValue() < type.heatOfAdsorption.GetMin())
      type.heatOfAdsorption.Value() = type.heatOfAdsorption.GetMin();
    auto* useHeat = add(AddField<CKQCheckField>(UseHeat, &type.useHeatOfAdsorption));
    useHeat->EnableWhenChecked(add(AddField<NumberField>(Heat, &type.heatOfAdsorption, HeatLabel, HeatUnit)));
    if (HasControl(Pressures)) {
      AddField<CKQButtonField>(Pressures, [this, &type] {
        if (type.EditPressureRange(*this)) UpdateControls();
      });
    }
    AddFurtherFlagFields(*this, type.furtherFlags);
    add(AddField<CKQCheckField>(ReportSelected, &type.reportSelected));

    CPlotData& tp = type.temkinPlot;
    auto* temkinPlot = add(AddField<CKQCheckField>(TemkinPlotSelected, &type.temkinPlotSelected));
    auto* overlays = add(AddField<CKQCheckField>(TemkinOverlays, &tp.overlay));
    auto* autoX = add(AddField<CKQCheckField>(TemkinAutoX, &tp.autoX));
    const CUnitsList lnPressure = UnitsOf<GasLnPressure_T>();
    const CUnitsList quantity = UnitsOf<GasAmountAdsorbed_T>();
    const double lowestLn = DLnPressureAbs().GetMin();
    const double highestLn = DLnPressureAbs().GetMax();
    auto* minX = add(AddField<NumberField>(TemkinMinimumX, &tp.lower.x, 9, 5, TemkinXLabel, 0, lnPressure))
                     ->SetRange(lowestLn, highestLn);
    auto* maxX =
        add(AddField<NumberField>(TemkinMaximumX, &tp.upper.x, 9, 5, 0, 0, lnPressure))->SetRange(lowestLn, highestLn);
    // The x range is in natural logarithms of pressure, named by the user's pressure symbol.
    auto* xUnit = add(AddField<CUnitText>(TemkinXUnit, GasPressureSym_T::Instance(),
                                          std::vector<CUnitText::Choice>{{EUnit::LowerCaseP, text::TemkinLnLowerP},
                                                                         {EUnit::UpperCaseP, text::TemkinLnUpperP}}));
    autoX->EnableWhenUnchecked(xUnit);
    auto* autoY = add(AddField<CKQCheckField>(TemkinAutoY, &tp.autoY));
    auto* minY = add(AddField<NumberField>(TemkinMinimumY, &tp.lower.y, 9, 4, TemkinYLabel, 0, quantity))
                     ->SetRange(-largestQuantity, largestQuantity);
    auto* maxY = add(AddField<NumberField>(TemkinMaximumY, &tp.upper.y, 9, 4, 0, TemkinYUnit, quantity))
                     ->SetRange(-largestQuantity, largestQuantity);
    new CKQMinMaxSubEditor<double>(this, minY, maxY);
    LinkPlotFields(temkinPlot, overlays, autoX, minX, maxX, autoY, minY, maxY);

    // Neither x pair of this form keeps its "from" below its "to".
    AddIsothermPlotFields(*this, type.isothermPlot, type.isothermPlotSelected, 9, false);
    InitView();
    if (!type.GetParent() && HasControl(Pressures)) EnableField(Pressures, false);
    ApplyCurrentLockState();
  }
};

}  // namespace

bool CTemkinReportType::Edit(CContainer* window) {
  (new CTemkinEditor(window, *this))->SaveSnapshot();
  return true;
}
