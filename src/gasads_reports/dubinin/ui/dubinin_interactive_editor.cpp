// The interactive pages of the Dubinin report, one for each method: the transformed plot, on which the user drags the
// method's fit range, the results of the reported sample, and the isotherm on which the pressure range is dragged.

#include "foundation/format.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/dubinin/ui/dubinin_editor.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/pore_pages.h"
#include "gasads_reports/ui/interactive_report.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/user_locale.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_options_table.h"
#include "report_views/windows/report_graph_range_win.h"
#include "texts/pore_reports.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

namespace {

using namespace form;

/// Why an interactive page shows no results of `fit`, a fit of the Astakhov method or of the Radushkevich one; none
/// when it shows them.
TextId WhyNoResults(const SDubininFit& fit, bool astakhov) {
  if (fit.usedCount <= 2 && fit.failure != EDubininFailure::NoAffinity) {
    return astakhov ? text::DubininAstakhovTooFewInRange : text::DubininRadushkevichTooFewInRange;
  }
  return fit.IsValid() ? TextId::None : CDubininReportType::FailureText(fit.failure);
}

constexpr double kLabelFraction = 0.55;

using enum DubininEditor::Control;

// The exponent's line stays hidden on the Radushkevich page, whose exponent is 2.
const Template kDubininPageForm{
    CDubininReportType::kInteractiveForm, L"Dubinin", [] {
      return Column{
          Row{Check{ComputeExponent, L"&Search the Astakhov exponent"}, Label{FixedExponent + 100, L"&Fixed exponent:"},
              Edit{FixedExponent}.Chars(8), Unit{FixedExponentUnit, L" "}, Spring{}},
          Host{CInteractive::kPanesControl}.Chars(110).Lines(31).Wide().Tall()};
    }};

class CDubininInteractiveEditor final : public CKQIEditor, public CInteractiveReport {
 public:
  static constexpr int kPlotPane = TopLeft;
  static constexpr int kResultsPane = TopRight;

  CDubininInteractiveEditor(CEditorHost* host, CDubininReportType& type, int method, CReportType& isotherm,
                            std::shared_ptr<GADList> dataSets)
      : CKQIEditor(kDubininPageForm, host, &type, type.GetFileManager(), type.GetFileSpec()),
        CInteractiveReport(*this, type, isotherm, std::move(dataSets)),
        dubinin_(type),
        method_(method) {
    SetTitle(CDubininReportType::GetInteractiveCaption(method));
    dubinin_.ResetErrors();
    dubinin_.Calculate(GetDataSets());
    AddValueList(kResultsPane, kLabelFraction,
                 Kind() == CDubininReportType::eAstakhovPlot ? CStr(text::DubininAstakhovTableTitle)
                                                             : CStr(text::DubininRadushkevichTableTitle));
    AddGraph(kPlotPane, true);
    if (method_ == CDubininReportType::eAstakhov) {
      // A new exponent is fitted and drawn at once, and the markers move onto the new axis.
      DubininEditor::AddExponentFields(*this, type, [this] {
        SetModified(true);
        Recalculate();
      });
    } else {
      for (int id : {int{ComputeExponent}, FixedExponent + 100, int{FixedExponent}, int{FixedExponentUnit}})
        ShowField(id, false);
    }
    ShowFitRange();
    RefreshGraph(true);
    InitView();
    // Audit mode locks the model's choices here as on the options form.
    ApplyReportFormAccess(*this, GetFields(), true);
  }

 protected:
  /// The markers lie on the transformed axis, which falls as the pressure rises: the upper end is the smaller value.
  void RangeChanged(int pane, double from, double to) override {
    if (pane != kPlotPane) return;
    const double a = std::min(from, to);
    const double b = std::max(from, to);
    dubinin_.SetRange(method_, dubinin_.FromPlotAxis(method_, b), dubinin_.FromPlotAxis(method_, a));
    SetModified(true);
    Recalculate();
  }

  /// A new fit of the Astakhov method may find another exponent, and with it another transformed axis: the markers
  /// move onto it, whatever the fit followed, the range on the isotherm included.
  void Recalculate() override {
    CInteractiveReport::Recalculate();
    if (method_ == CDubininReportType::eAstakhov) ShowFitRange();
  }

  void FillGraph(int pane, CReportModel& model, CReportGraphData& graph) override {
    if (pane != kPlotPane) return;
    graph.SetTitle(dubinin_.MakeTitle(Kind()));
    CRSGraphAxisData* x = graph.AddAxis(XTitle(), EAxisKind::X, kXAxisId);
    SetAxisRange(*x, true, 0, 0, false);
    ApplyAxisSettings(*x, true);
    CRSGraphAxisData* y = graph.AddAxis(CStr(text::DubininLogQuantityAxis), EAxisKind::Y, kYAxisId);
    y->SetTickFlags(true, true);
    ApplyAxisSettings(*y, false);
    const int count = dubinin_.GetUsableDataSetCount(GetDataSets());
    for (int i = 0; i < count; ++i) {
      const GAD& set = *GetDataSets().GetAt(i);
      const CStr name = set.GetSample() ? set.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
      dubinin_.AddPlotCurve(graph, model, name, kXAxisId, kYAxisId, i, 2, false, 0);
    }
  }

  void UpdateGraph(int pane, CReportGraphData& graph) override {
    if (pane != kPlotPane) return;
    if (CRSGraphAxisData* x = graph.FindAxis(kXAxisId)) x->SetTitle(XTitle());
    for (int index = 0; CRSGraphCurveData* curve = graph.GetCurve(index); ++index) {
      const SDubininAnalysis* result = dubinin_.GetResult(index);
      const SDubininFit* fit =
          result ? (method_ == CDubininReportType::eAstakhov ? &result->astakhov : &result->radushkevich) : nullptr;
      // The curve takes the points of the fit, its sub-curve the others.
      CRSGraphCurveData* sub = curve->GetSubCurve();
      for (CRSGraphCurveData* part : {curve, sub}) {
        if (!part) continue;
        part->GetXDataSet()->Clear();
        part->GetYDataSet()->Clear();
      }
      for (size_t k = 0; fit && k < fit->transformedX.size(); ++k) {
        CRSGraphCurveData* part = fit->used[k] ? curve : sub;
        if (!part) continue;
        part->GetXDataSet()->AddDouble(fit->transformedX[k]);
        part->GetYDataSet()->AddDouble(
            GetBaseUnits().ToDisplay(fit->logQuantity[k], GasLogAmountAdsorbed_T::Instance()));
      }
      // The fitted line, or none without a fit.
      const bool fitted = fit && fit->IsValid() && fit->usedCount > 0;
      CRSGraphOverlayData* line = curve->CreateLineOverlay(
          fitted ? fit->slope : 0,
          fitted ? GetBaseUnits().ToDisplay(fit->intercept, GasLogAmountAdsorbed_T::Instance()) : 0);
      line->SetColor(CurveColorForIndex(index));
      line->SetVisible(fitted);
    }
  }

  void FillValueList(CReportOptionsTable& values) override {
    const SDubininAnalysis* analysis = dubinin_.GetAnalysis(0);
    if (!analysis) {
      values.AddRow(CStr(), CStr(text::DubininTooFewPoints));
      return;
    }
    // The page shows the results of three points or more in its method's fit range. Where there are none, it says why:
    // its own fit's failure, or that of the other method, which fails the sample too while that method is reported.
    const bool astakhov = method_ == CDubininReportType::eAstakhov;
    const SDubininFit* fit = astakhov ? &analysis->astakhov : &analysis->radushkevich;
    const SDubininFit& other = astakhov ? analysis->radushkevich : analysis->astakhov;
    if (const TextId reason = WhyNoResults(*fit, astakhov); reason != TextId::None) {
      values.AddRow(CStr(), CStr(reason));
      return;
    }
    if (!dubinin_.GetResult(0)) {
      const TextId reason = WhyNoResults(other, !astakhov);
      values.AddRow(CStr(), CStr(reason != TextId::None ? reason : text::DubininTooFewPoints));
      return;
    }
    const auto number = [](const wchar_t* format) { return Format(format, DecimalPoint()); };
    values.AddLabelIdRow(text::DubininEnergyLabel,
                         number(L"%0.6f %s") % fit->characteristicEnergy % CStr(text::KilojoulePerMole));
    values.AddLabelIdRow(text::DubininCapacityLabel,
                         number(L"%0.6f %s") %
                             GetBaseUnits().ToDisplay(fit->capacity, GasAmountAdsorbed_T::Instance()) %
                             GetBaseUnits().GetUnitsLabel(GasAmountAdsorbed_T::Instance()));
    values.AddFixedPlusMinus(text::DubininVolumeLabel, 6, fit->microporeVolume, fit->ErrorOf(fit->microporeVolumeError),
                             CStr(text::VolumeUnitText));
    values.AddLabelIdRow(text::DubininAreaLabel, number(L"%0.6f %s") % fit->surfaceArea % CStr(text::AreaUnitText));
    if (method_ != CDubininReportType::eAstakhov) return;
    const CStr length = GetBaseUnits().GetUnitsLabel(SmallLength_T::Instance());
    values.AddLabelIdRow(text::DubininExponentLabel, number(L"%0.4f") % fit->exponent);
    values.AddLabelIdRow(
        text::DubininMeanWidthLabel,
        number(L"%0.6f %s") % GetBaseUnits().ToDisplay(fit->meanWidth, SmallLength_T::Instance()) % length);
    values.AddLabelIdRow(
        text::DubininModalWidthLabel,
        number(L"%0.6f %s") % GetBaseUnits().ToDisplay(fit->modalWidth, SmallLength_T::Instance()) % length);
  }

 private:
  CDubininReportType::EKind Kind() const {
    return method_ == CDubininReportType::eAstakhov ? CDubininReportType::eAstakhovPlot
                                                    : CDubininReportType::eRadushkevichPlot;
  }

  CStr XTitle() const {
    const SDubininAnalysis* result = dubinin_.GetResult(0);
    const double n = method_ == CDubininReportType::eAstakhov && result && result->astakhov.IsValid()
                         ? result->astakhov.exponent
                         : 2;
    return LoadFormat(text::DubininTransformedAxis) %
           GetBaseUnits().GetUnitsLabel(GasInvRelativePressure_T::Instance()) % n;
  }

  /// The markers of the method's fit range, on the transformed axis.
  void ShowFitRange() {
    SetGraphRange(kPlotPane, dubinin_.ToPlotAxis(method_, dubinin_.GetRangeHigh(method_)),
                  dubinin_.ToPlotAxis(method_, dubinin_.GetRangeLow(method_)));
  }

  CDubininReportType& dubinin_;
  int method_;
};

}  // namespace

bool CDubininReportType::OpenInteractivePage(CContainer* window, CReportType& isotherm,
                                             std::shared_ptr<GADList> dataSets, int page) {
  if (page < 0 || page > 1 || !window || !dataSets || dataSets->GetCount() == 0) return false;
  if (!CDialogSizeProbe(kInteractiveForm).IsValid()) return false;
  new CDubininInteractiveEditor(window, *this, page, isotherm, std::move(dataSets));
  return true;
}
