// The interactive page of the BET report: the BET plot and the plot of (1 - x)·Q, on both of which the user drags the
// BET limits, and the results of the reported sample.

#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/ui/limits_interactive_report.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_options_table.h"
#include "report_views/windows/report_graph_range_win.h"
#include "texts/bet_report.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"

namespace {

using namespace form;

const Template kBetPageForm{CBETReportType::kInteractiveForm, L"BET Surface Area", [] {
                              return Column{Host{CInteractive::kPanesControl}.Chars(110).Lines(32).Wide().Tall()};
                            }};

class CBETInteractiveEditor final : public CKQIEditor, public CLimitsInteractiveReport {
 public:
  /// The BET plot and the plot of (1 - x)·Q, left; the results and the isotherm, right.
  static constexpr int kBetPane = TopLeft;
  static constexpr int kRouquerolPane = BottomLeft;

  CBETInteractiveEditor(CEditorHost* host, CBETReportType& type, CReportType& isotherm,
                        std::shared_ptr<GADList> dataSets)
      : CKQIEditor(kBetPageForm, host, &type, type.GetFileManager(), type.GetFileSpec()),
        CLimitsInteractiveReport(*this, type, isotherm, std::move(dataSets)),
        bet_(type) {
    SetTitle(type.GetDefaultName());
    AddLimitsPanes(CStr(text::BetResultsTitle), {kBetPane, kRouquerolPane}, bet_.lowerLimit.GetDisplayValue(),
                   bet_.upperLimit.GetDisplayValue());
    RefreshGraph(true);
    InitView();
  }

 protected:
  void RangeChanged(int pane, double from, double to) override {
    bet_.lowerLimit.SetConverted(from);
    bet_.upperLimit.SetConverted(to);
    // The other graph is drawn again with the results; its window only takes the ends.
    if (auto* other = dynamic_cast<CReportGraphRangeWin*>(GetGraphWindow(pane == kBetPane ? kRouquerolPane : kBetPane)))
      other->SetRange(from, to);
    RecalculateForLimits();
    SetModified(true);
  }

  void FillGraph(int pane, CReportModel& model, CReportGraphData& graph) override {
    if (pane == kBetPane) {
      bet_.SetUpBetAxes(graph);
    } else if (pane == kRouquerolPane) {
      bet_.SetUpRouquerolAxes(graph);
    } else {
      return;
    }
    // A curve for each data set that the type fits; with the overlays off that is the sample's alone.
    for (int index = 0; index < GetDataSets().GetCount() && bet_.WasCalculated(index); ++index) {
      // The plot of (1 - x)·Q has no fit line: a hidden one would be shown again with its curve.
      const bool rouquerol = pane == kRouquerolPane;
      CRSGraphCurveData* curve =
          bet_.AddBetPlotCurves(graph, model, index, bet_.CurveName(GetDataSets(), index), !rouquerol);
      if (rouquerol) bet_.FillRouquerolCurves(*curve, index);
    }
  }

  void UpdateGraph(int pane, CReportGraphData& graph) override {
    if (pane != kBetPane && pane != kRouquerolPane) return;
    for (int index = 0; CRSGraphCurveData* curve = graph.GetCurve(index); ++index) {
      const bool shown = bet_.WasCalculated(index) && !bet_.HasFailed(index);
      if (!shown) {
        curve->Hide();
        continue;
      }
      curve->Show();
      if (pane == kBetPane) {
        bet_.FillBetPlotCurves(*curve, index, true);
      } else {
        bet_.FillRouquerolCurves(*curve, index);
      }
    }
  }

  void FillValueList(CReportOptionsTable& values) override {
    const GAD* first = GetDataSets().GetAt(0);
    CBETReportType::FillResultsList(values, bet_.GetFit(0), first ? first->GetValue(GAD::CrossSection) : 0);
    // Limits dragged beyond the report's range move their line and change nothing: the page says why.
    if (bet_.LeftOutPointsBeyondRange()) {
      values.AddBlankRow();
      values.AddRow(CStr(), bet_.RangeNote(text::BetWidenRangeOnIsotherm));
    }
  }

 private:
  CBETReportType& bet_;
};

}  // namespace

bool CBETReportType::OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                                         int page) {
  if (page != 0 || !window || !dataSets || dataSets->GetCount() == 0) return false;
  new CBETInteractiveEditor(window, *this, isotherm, std::move(dataSets));
  return true;
}
