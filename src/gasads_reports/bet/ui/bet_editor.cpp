// The option editor of the BET report.

#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/report_editor.h"
#include "texts/bet_report.h"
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

/// The control of the form that the other fit forms lack; the others' numbers are in the shared parts.
enum Control {
  LimitsNote = 11682,  // Shown while the limits reach beyond the report's pressure range.
};

const Template kBetForm{
    CBETReportType::kEditorForm, L"BET Surface Area", [] {
      return Column{
          Group{L"Calculation", Column{Row{Rows{{Label{LimitsLabel, L"BET &limits:"}, Edit{LowerLimit}, Label{L"to"},
                                                 Edit{UpperLimit}, Unit{LimitsUnit}}},
                                           Button{LimitsPressures, L"Press&ures..."}},
                                       Text{LimitsNote}.Chars(60).Hidden()}},
          Group{L"Pages",
                Column{Check{ReportSelected, L"BET &report"}, LinearPlotBlock(L"BET &plot"), IsothermPlotBlock()}},
      };
    }};

class CBETEditor final : public CKQIEditor {
 public:
  CBETEditor(CEditorHost* host, CBETReportType& type)
      : CKQIEditor(type.GetEditorTemplateId(), host, &type, type.GetFileManager(), type.GetFileSpec()), type_(type) {
    const double largestQuantity = DVolumeAds().GetMax();
    const CUnitsList relative = UnitsOf<GasRelativePressure_T>();
    const CUnitsList inverse = UnitsOf<GasAmountAdsorbedInv_T>();
    const CUnitsList quantity = UnitsOf<GasAmountAdsorbed_T>();

    auto* betPlot = Lockable(*this, AddField<CKQCheckField>(linear_plot::Selected, &type.betPlotSelected));
    auto* isothermPlot = Lockable(*this, AddField<CKQCheckField>(isotherm_plot::Selected, &type.isothermPlotSelected));
    Lockable(*this, AddField<CKQCheckField>(ReportSelected, &type.reportSelected));
    auto* betOverlays = Lockable(*this, AddField<CKQCheckField>(linear_plot::Overlays, &type.betOverlays));
    auto* isothermOverlays = Lockable(*this, AddField<CKQCheckField>(isotherm_plot::Overlays, &type.isothermOverlays));

    const auto axis = [this](int automatic, bool& on, int minimumId, double& minimum, int maximumId, double& maximum,
                             int width, int decimals, int label, int unit, const CUnitsList& units, double lower,
                             double upper) {
      auto* from = Lockable(*this, AddField<NumberField>(minimumId, &minimum, width, decimals, label, 0, units))
                       ->SetRange(lower, upper);
      auto* to = Lockable(*this, AddField<NumberField>(maximumId, &maximum, width, decimals, 0, unit, units))
                     ->SetRange(lower, upper);
      new CKQMinMaxSubEditor<double>(this, from, to);
      auto* check = Lockable(*this, AddField<CKQCheckField>(automatic, &on));
      check->EnableWhenUnchecked(from)->EnableWhenUnchecked(to);
      return check;
    };
    auto* betX =
        axis(linear_plot::AutoX, type.betAutoX, linear_plot::MinimumX, type.betMinimum.x, linear_plot::MaximumX,
             type.betMaximum.x, 10, 8, linear_plot::XLabel, linear_plot::XUnit, relative, 0, 1);
    auto* betY =
        axis(linear_plot::AutoY, type.betAutoY, linear_plot::MinimumY, type.betMinimum.y, linear_plot::MaximumY,
             type.betMaximum.y, 9, 6, linear_plot::YLabel, linear_plot::YUnit, inverse, -99.999999, 99.999999);
    auto* isothermX = axis(isotherm_plot::AutoX, type.isothermAutoX, isotherm_plot::MinimumX, type.isothermMinimum.x,
                           isotherm_plot::MaximumX, type.isothermMaximum.x, 11, 9, isotherm_plot::XLabel,
                           isotherm_plot::XUnit, relative, 0, 1);
    auto* isothermY = axis(isotherm_plot::AutoY, type.isothermAutoY, isotherm_plot::MinimumY, type.isothermMinimum.y,
                           isotherm_plot::MaximumY, type.isothermMaximum.y, 9, 4, isotherm_plot::YLabel,
                           isotherm_plot::YUnit, quantity, -largestQuantity, largestQuantity);
    betPlot->EnableWhenChecked(betOverlays)->EnableWhenChecked(betX)->EnableWhenChecked(betY);
    isothermPlot->EnableWhenChecked(isothermOverlays)->EnableWhenChecked(isothermX)->EnableWhenChecked(isothermY);

    auto* lower = Lockable(*this, AddField<NumberField>(LowerLimit, &type.lowerLimit, LimitsLabel, 0));
    auto* upper = Lockable(*this, AddField<NumberField>(UpperLimit, &type.upperLimit, 0, LimitsUnit));
    new CKQMinMaxSubEditor<double>(this, lower, upper);
    AddField<CKQStaticField>(LimitsNote);
    for (CKQField* limit : {static_cast<CKQField*>(lower), static_cast<CKQField*>(upper)})
      limit->On(EEventKind::ValueCommitted, [this] { ShowLimitsNote(); });
    // The range, the points and the interpolation table; their dialog restores them all on Cancel.
    Lockable(*this, AddField<CKQButtonField>(LimitsPressures, [this, &type] {
      if (type.EditPressureRange(*this, &type.interpolationTable, &type.useInterpolationTable)) UpdateControls();
    }));
    InitView();
    ShowLimitsNote();
    if (!type.GetParent()) EnableField(LimitsPressures, false);
    ApplyCurrentLockState();
  }

  /// Also after Cancel has restored the limits and the range.
  void UpdateControls() override {
    CKQIEditor::UpdateControls();
    ShowLimitsNote();
  }

 private:
  /// Limits beyond the report's pressure range take in no more points: the form says so beneath them.
  void ShowLimitsNote() {
    const bool beyond = type_.LimitsReachBeyondRange();
    SetFieldText(LimitsNote, beyond ? type_.RangeNote(text::BetWidenRangeWithPressures) : CStr());
    ShowField(LimitsNote, beyond);
  }

  CBETReportType& type_;
};

}  // namespace

bool CBETReportType::Edit(CContainer* window) { return OpenReportEditor<CBETEditor>(window, *this, kEditorForm); }
