// The interactive page of the alpha-S report: the option form beside the alpha-S plot, on which the user drags the
// fit interval, the results of the reported sample and the isotherm.

#include "gasads_reports/alphas/alphas_report.h"
#include "gasads_reports/alphas/ui/alphas_editor.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "gasads_reports/ui/limits_interactive_report.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_options_table.h"
#include "texts/alphas_report.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"

namespace {

using namespace form;

const Template kAlphaSPageForm{CAlphaSReportType::kInteractiveForm, L"Alpha-S Method", [] {
                                 return Row{CAlphaSEditor::OptionControls().Wide(0),
                                            Host{CInteractive::kPanesControl}.Chars(84).Lines(36).Wide().Tall()};
                               }};

class CAlphaSInteractiveEditor final : public CAlphaSEditor, public CLimitsInteractiveReport {
 public:
  static constexpr int kPlotPane = TopLeft;

  CAlphaSInteractiveEditor(CEditorHost* host, CAlphaSReportType& type, CReportType& isotherm,
                           std::shared_ptr<GADList> dataSets)
      : CAlphaSEditor(kAlphaSPageForm, host, type),
        CLimitsInteractiveReport(*this, type, isotherm, std::move(dataSets)),
        alphaS_(type) {
    SetTitle(type.GetDefaultName());
    AddLimitsPanes(CStr(text::AlphaSResultsTitle), {kPlotPane}, alphaS_.lowerLimit.GetDisplayValue(),
                   alphaS_.upperLimit.GetDisplayValue());
    RefreshGraph(true);
    FollowPlotScaling();
  }

  void ReferenceChanged() override { Recalculate(); }
  void LimitsChanged() override {
    SetGraphRange(kPlotPane, alphaS_.lowerLimit.GetDisplayValue(), alphaS_.upperLimit.GetDisplayValue());
    Recalculate();
  }

 protected:
  void RangeChanged(int pane, double from, double to) override {
    if (pane != kPlotPane) return;
    alphaS_.lowerLimit.SetConverted(from);
    alphaS_.upperLimit.SetConverted(to);
    UpdateControls();
    RecalculateForLimits();
    SetModified(true);
  }

  void FillGraph(int pane, CReportModel& model, CReportGraphData& graph) override {
    if (pane != kPlotPane) return;
    alphaS_.SetUpAxes(graph);
    for (int index = 0; index < Shown(); ++index)
      alphaS_.AddAlphaSCurves(graph, model, index, alphaS_.CurveName(GetDataSets(), index));
    UpdateGraph(pane, graph);
  }

  void UpdateGraph(int pane, CReportGraphData& graph) override {
    if (pane != kPlotPane) return;
    alphaS_.ApplyAxisRanges(graph);
    const bool collecting = alphaS_.IsCollectingErrors();
    alphaS_.SetCollectErrors(false);
    for (int index = 0; CRSGraphCurveData* curve = graph.GetCurve(index); ++index) {
      if (index >= Shown()) {
        curve->Hide();
        continue;
      }
      curve->Show();
      alphaS_.CalculateDataSet(*GetDataSets().GetAt(index));
      alphaS_.FillAlphaSCurves(*curve, index, true);
    }
    // The list and the other reports read the sample's own results.
    if (Shown() > 1) alphaS_.CalculateDataSet(*GetDataSets().GetAt(0));
    alphaS_.SetCollectErrors(collecting);
  }

  void FillValueList(CReportOptionsTable& values) override {
    const bool collecting = alphaS_.IsCollectingErrors();
    alphaS_.SetCollectErrors(false);
    if (const GAD* first = GetDataSets().GetAt(0)) alphaS_.CalculateDataSet(*first);
    alphaS_.SetCollectErrors(collecting);
    alphaS_.FillResultsList(values);
  }

 private:
  /// A change of the plot's scaling is drawn at once.
  void FollowPlotScaling() {
    using namespace linear_plot;
    for (const int id : {AutoX, AutoY}) {
      if (CKQField* field = FindField(id)) field->On(EEventKind::ButtonClicked, [this] { Recalculate(); });
    }
    for (const int id : {MinimumX, MaximumX, MinimumY, MaximumY}) {
      if (CKQField* field = FindField(id)) field->On(EEventKind::ValueCommitted, [this] { Recalculate(); });
    }
  }

  /// How many data sets the page draws: with the overlays off, the sample's alone.
  int Shown() const { return alphaS_.GetUsableDataSetCount(GetDataSets()); }

  CAlphaSReportType& alphaS_;
};

}  // namespace

bool CAlphaSReportType::OpenInteractivePage(CContainer* window, CReportType& isotherm,
                                            std::shared_ptr<GADList> dataSets, int page) {
  if (page != 0 || !window || !dataSets || dataSets->GetCount() == 0) return false;
  if (!CDialogSizeProbe(kInteractiveForm).IsValid()) return false;
  (new CAlphaSInteractiveEditor(window, *this, isotherm, std::move(dataSets)))->SaveSnapshot();
  return true;
}
