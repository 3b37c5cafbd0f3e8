// The option editor of the BET report.

#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/ui/lockable_field.h"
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
using NumberField = CKQNumericEditField<double>;

/// The controls of the form; their numbers are those of the form's layout.
enum Control {
  BetPlotSelected = 11014,
  Pressures = 11017,
  IsothermPlotSelected = 11015,
  ReportSelected = 11016,
  BetAutoX = 11032,
  BetAutoY = 11033,
  BetMinimumX = 11034,
  BetMaximumX = 11035,
  BetMinimumY = 11036,
  BetMaximumY = 11037,
  IsothermAutoX = 11040,
  IsothermAutoY = 11041,
  IsothermMinimumX = 11042,
  IsothermMaximumX = 11043,
  IsothermMinimumY = 11044,
  IsothermMaximumY = 11045,
  BetOverlays = 11046,
  IsothermOverlays = 11047,
  BetXUnit = 11051,
  BetYUnit = 11052,
  IsothermXUnit = 11053,
  IsothermYUnit = 11054,
  BetXLabel = 11057,
  BetYLabel = 11060,
  IsothermXLabel = 11061,
  IsothermYLabel = 11062,
  LowerLimit = 11678,
  UpperLimit = 11679,
  LimitsUnit = 11680,
  LimitsLabel = 11681,
  LimitsNote = 11682,  // Shown while the limits reach beyond the report's pressure range.
};

Cells AxisLine(int automatic, const wchar_t* caption, int label, const wchar_t* from, int minimum, int maximum,
               int unit) {
  return {Check{automatic, caption}, Label{label, from}, Edit{minimum}, Label{L"to"}, Edit{maximum}, Unit{unit}};
}

Element PlotBlock(int selected, const wchar_t* caption, int overlays, std::array<int, 10> axes) {
  const auto [autoX, xLabel, minX, maxX, xUnit, autoY, yLabel, minY, maxY, yUnit] = axes;
  return Column{Check{selected, caption},
                Indent{Check{overlays, L"&Overlay samples"},
                       Rows{AxisLine(autoX, L"Autoscale &x-axis", xLabel, L"From", minX, maxX, xUnit),
                            AxisLine(autoY, L"Autoscale &y-axis", yLabel, L"From", minY, maxY, yUnit)}}};
}

const Template kBetForm{
    CBETReportType::kEditorForm, L"BET Surface Area", [] {
      return Column{
          Group{L"Calculation", Column{Row{Rows{{Label{LimitsLabel, L"BET &limits:"}, Edit{LowerLimit}, Label{L"to"},
                                                 Edit{UpperLimit}, Unit{LimitsUnit}}},
                                           Button{Pressures, L"Press&ures..."}},
                                       Text{LimitsNote}.Chars(60).Hidden()}},
          Group{L"Pages",
                Column{Check{ReportSelected, L"BET &report"},
                       PlotBlock(BetPlotSelected, L"BET &plot", BetOverlays,
                                 {BetAutoX, BetXLabel, BetMinimumX, BetMaximumX, BetXUnit, BetAutoY, BetYLabel,
                                  BetMinimumY, BetMaximumY, BetYUnit}),
                       PlotBlock(IsothermPlotSelected, L"&Isotherm plot", IsothermOverlays,
                                 {IsothermAutoX, IsothermXLabel, IsothermMinimumX, IsothermMaximumX, IsothermXUnit,
                                  IsothermAutoY, IsothermYLabel, IsothermMinimumY, IsothermMaximumY, IsothermYUnit})}},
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

    auto* betPlot = Lockable(*this, AddField<CKQCheckField>(BetPlotSelected, &type.betPlotSelected));
    auto* isothermPlot = Lockable(*this, AddField<CKQCheckField>(IsothermPlotSelected, &type.isothermPlotSelected));
    Lockable(*this, AddField<CKQCheckField>(ReportSelected, &type.reportSelected));
    auto* betOverlays = Lockable(*this, AddField<CKQCheckField>(BetOverlays, &type.betOverlays));
    auto* isothermOverlays = Lockable(*this, AddField<CKQCheckField>(IsothermOverlays, &type.isothermOverlays));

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
    auto* betX = axis(BetAutoX, type.betAutoX, BetMinimumX, type.betMinimum.x, BetMaximumX, type.betMaximum.x, 10, 8,
                      BetXLabel, BetXUnit, relative, 0, 1);
    auto* betY = axis(BetAutoY, type.betAutoY, BetMinimumY, type.betMinimum.y, BetMaximumY, type.betMaximum.y, 9, 6,
                      BetYLabel, BetYUnit, inverse, -99.999999, 99.999999);
    auto* isothermX =
        axis(IsothermAutoX, type.isothermAutoX, IsothermMinimumX, type.isothermMinimum.x, IsothermMaximumX,
             type.isothermMaximum.x, 11, 9, IsothermXLabel, IsothermXUnit, relative, 0, 1);
    auto* isothermY =
        axis(IsothermAutoY, type.isothermAutoY, IsothermMinimumY, type.isothermMinimum.y, IsothermMaximumY,
             type.isothermMaximum.y, 9, 4, IsothermYLabel, IsothermYUnit, quantity, -largestQuantity, largestQuantity);
    betPlot->EnableWhenChecked(betOverlays)->EnableWhenChecked(betX)->EnableWhenChecked(betY);
    isothermPlot->EnableWhenChecked(isothermOverlays)->EnableWhenChecked(isothermX)->EnableWhenChecked(isothermY);

    auto* lower = Lockable(*this, AddField<NumberField>(LowerLimit, &type.lowerLimit, LimitsLabel, 0));
    auto* upper = Lockable(*this, AddField<NumberField>(UpperLimit, &type.upperLimit, 0, LimitsUnit));
    new CKQMinMaxSubEditor<double>(this, lower, upper);
    AddField<CKQStaticField>(LimitsNote);
    for (CKQField* limit : {static_cast<CKQField*>(lower), static_cast<CKQField*>(upper)})
      limit->On(EEventKind::ValueCommitted, [this] { ShowLimitsNote(); });
    // The range, the points and the interpolation table; their dialog restores them all on Cancel.
    Lockable(*this, AddField<CKQButtonField>(Pressures, [this, &type] {
      if (type.EditPressureRange(*this, &type.interpolationTable, &type.useInterpolationTable)) UpdateControls();
    }));
    InitView();
    ShowLimitsNote();
    if (!type.GetParent()) EnableField(Pressures, false);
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

bool CBETReportType::Edit(CContainer* window) {
  (new CBETEditor(window, *this))->SaveSnapshot();
  return true;
}
