// The interactive page of the t-plot report: the t-plot, on which the user drags the thickness range, the results of
// the reported sample, the isotherm and the options that change the results.

#include "gasads_reports/gad_list.h"
#include "gasads_reports/tplot/tplot_report.h"
#include "gasads_reports/tplot/ui/tplot_editor.h"
#include "gasads_reports/ui/interactive_report.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_options_table.h"
#include "report_views/windows/report_graph_range_win.h"
#include "texts/tplot_report.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container.h"
#include "units/base_units.h"
#include "units/units_list.h"

namespace {

using namespace form;
using Editor = CTPlotEditor;

constexpr double kLabelFraction = 0.55;

const Template kTPlotPageForm{
    CTPlotReportType::kInteractiveForm, L"t-Plot", [] {
      return Row{
          Host{CInteractive::kPanesControl}.Chars(100).Lines(34).Wide().Tall(),
          Column{Group{L"Thickness curve",
                       Column{Radios{Editor::FirstEquation,
                                     {L"&Halsey", L"Harkins and &Jura", L"&Carbon Black STSA", L"&Broekhoff-de Boer",
                                      L"&Tabulated curve", L"&Kruk-Jaroniec-Sayari"}},
                              Row{Button{Editor::EditEquation, L"E&dit Curve..."}, Spring{}}}},
                 Group{L"Thickness range", Rows{{Label{Editor::LowerLabel, L"F&rom"}, Edit{Editor::LowerThickness},
                                                 Unit{Editor::LowerUnit}},
                                                {Label{L"to"}, Edit{Editor::UpperThickness}, Unit{Editor::UpperUnit}}}},
                 Group{L"Total surface area",
                       Column{Radios{Editor::FirstAreaSource, {L"B&ET", L"&Langmuir", L"E&ntered:"}},
                              Indent{Rows{{Label{Editor::UserAreaLabel, L"&Area:"}, Edit{Editor::UserArea},
                                           Unit{Editor::UserAreaUnit}}}}}},
                 Rows{{Label{Editor::CorrectionLabel, L"Correction &factor:"}, Edit{Editor::CorrectionFactor}}},
                 Spring{}}};
    }};

/// The t-plot's option fields beside the panes of an interactive page. Every change of the options and every drag of
/// the range calculates the report again and draws it.
class CTPlotInteractiveEditor final : public CTPlotEditor, public CInteractiveReport {
 public:
  static constexpr int kPlotPane = TopLeft;
  static constexpr int kResultsPane = TopRight;

  CTPlotInteractiveEditor(CEditorHost* host, CTPlotReportType& type, CReportType& isotherm,
                          std::shared_ptr<GADList> dataSets)
      : CTPlotEditor(kTPlotPageForm, host, type),
        CInteractiveReport(*this, type, isotherm, std::move(dataSets)),
        tplot_(type) {
    SetTitle(type.GetDefaultName());
    tplot_.ResetErrors();
    tplot_.Calculate(GetDataSets());
    AddValueList(kResultsPane, kLabelFraction, CStr(text::TPlotResultsTitle));
    AddGraph(kPlotPane, true);
    ShowThicknessRange();
    RefreshGraph(true);
    Finish();
  }

 protected:
  void RangeChanged(int pane, double from, double to) override {
    if (pane != kPlotPane) return;
    // The window shows the user's unit of length; the limits are kept in Å.
    const CUnitsList length = UnitsOf<SmallLength_T>();
    tplot_.SetThicknessRange(GetBaseUnits().ToInternal(std::min(from, to), length),
                             GetBaseUnits().ToInternal(std::max(from, to), length));
    limitsMoving_ = true;
    Recalculate();
    limitsMoving_ = false;
    UpdateControls();
    SetModified(true);
  }

  void OptionsChanged() override {
    ShowThicknessRange();
    Recalculate();
  }

  /// The thickness range is not the isotherm's range: moving it leaves the isotherm as it is drawn.
  bool HasGraphChanged(int pane) const override { return !(limitsMoving_ && pane == kRangePane); }

  void FillGraph(int pane, CReportModel& model, CReportGraphData& graph) override {
    if (pane != kPlotPane) return;
    tplot_.SetUpAxes(graph);
    for (int index = 0; index < Shown(); ++index)
      tplot_.AddPlotCurves(graph, model, index, tplot_.CurveName(GetDataSets(), index));
    UpdateGraph(pane, graph);
  }

  void UpdateGraph(int pane, CReportGraphData& graph) override {
    if (pane != kPlotPane) return;
    graph.SetSubtitle(tplot_.GetEquationName());
    for (int index = 0; CRSGraphCurveData* curve = graph.GetCurve(index); ++index) {
      if (index >= Shown()) {
        curve->Hide();
        continue;
      }
      curve->Show();
      tplot_.FillPlotCurves(*curve, *GetDataSets().GetAt(index), index);
    }
  }

  void FillValueList(CReportOptionsTable& values) override {
    const GAD* first = GetDataSets().GetAt(0);
    tplot_.FillResultsList(values, first ? first->GetValue(GAD::DensityFactor) : 0, true);
  }

 private:
  /// How many data sets the page draws: with the overlays off, the sample's alone.
  int Shown() const { return tplot_.GetUsableDataSetCount(GetDataSets()); }

  void ShowThicknessRange() {
    SetGraphRange(kPlotPane, DThickness(tplot_.lowerThickness).GetDisplayValue(),
                  DThickness(tplot_.upperThickness).GetDisplayValue());
  }

  CTPlotReportType& tplot_;
  bool limitsMoving_ = false;
};

}  // namespace

bool CTPlotReportType::OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                                           int page) {
  if (page != 0 || !window || !dataSets || dataSets->GetCount() == 0) return false;
  (new CTPlotInteractiveEditor(window, *this, isotherm, std::move(dataSets)))->SaveSnapshot();
  return true;
}
