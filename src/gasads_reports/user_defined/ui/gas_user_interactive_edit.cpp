// The interactive page of one slot of the gas-adsorption user-defined report: the slot's script runs for each range
// that the user drags on the isotherm, and its first two graphs and first summary section are shown beside it.

#include "gasads_reports/gad_list.h"
#include "gasads_reports/ui/interactive_report.h"
#include "gasads_reports/user_defined/gas_user_report.h"
#include "python_reports/udr_report_items.h"
#include "python_reports/ui/udr_interactive_parts.h"
#include "report_model/report_options_table.h"
#include "texts/python_reports.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"

namespace {

constexpr int kGraphPanes[] = {CInteractive::TopLeft, CInteractive::BottomLeft};
constexpr double kLabelFraction = 0.5;

class CGasUserInteractiveEdit final : public CKQIEditor, public CInteractiveReport {
 public:
  CGasUserInteractiveEdit(CEditorHost* host, CGasUserDefReportType& type, CReportType& isotherm, int slot,
                          std::shared_ptr<GADList> dataSets)
      : CKQIEditor(UDRInteractiveForm(), host, &type, type.GetFileManager(), type.GetFileSpec()),
        CInteractiveReport(*this, type, isotherm, std::move(dataSets)),
        type_(type),
        config_(type.GetState()->configs.at(slot)),
        output_(type.GetState()->outputs.at(slot)) {
    SetTitle(type.GetEntryName(slot));
    config_->interactiveSelected = true;
    // The isotherm starts from the slot's range, and the script runs as the range is applied.
    type.GetPressureRange() = config_->range;
    for (int pane : kGraphPanes) messages_.at(pane) = MakeScriptMessage(text::ScriptMadeNoGraph);
    LayoutWindows(messages_);
    for (int pane : kGraphPanes) AddStaticGraph(pane);
    AddValueList(TopRight, kLabelFraction);
    RefreshGraph(false);
    LayoutWindows(messages_);
    ShowResults();
    InitView();
  }
  ~CGasUserInteractiveEdit() override { config_->interactiveSelected = false; }

 protected:
  void ApplyRange(double from, double to, const ExcludedPoints& excluded) override {
    StoreRange(config_->range, from, to, excluded);
  }

  void Recalculate() override {
    type_.ResetErrors();
    type_.RunEditedSlots(GetDataSets());
    ShowResults();
  }

  void FillGraph(int pane, CReportModel&, CReportGraphData& graph) override { UpdateGraph(pane, graph); }

  void UpdateGraph(int pane, CReportGraphData& graph) override {
    const SUDRGraph* declared = FindGraph(pane);
    if (!declared) return;
    SUDRGraphToGraphItem(*declared, ClearCurves(pane), graph);
    SUDRGraphToCurves(*declared, graph);
  }

  void FillValueList(CReportOptionsTable& values) override {
    FillScriptValueList(values, *output_, type_.GetState()->packagesMissing);
  }

 private:
  /// Has each of the two left panes show its graph or its message, whichever the last run calls for.
  void ShowResults() {
    for (int pane : kGraphPanes) {
      const bool made = FindGraph(pane) != nullptr;
      if (CReportGraphWin* window = GetGraphWindow(pane)) window->setVisible(made);
      messages_.at(pane)->setVisible(!made);
    }
    Refresh();
  }

  const SUDRGraph* FindGraph(int pane) const {
    if (pane != TopLeft && pane != BottomLeft) return nullptr;
    return FindScriptGraph(*output_, pane == TopLeft ? 0 : 1);
  }

  CGasUserDefReportType& type_;
  const std::shared_ptr<SUDRGasConfig> config_;
  const std::shared_ptr<SUDROutput> output_;
  PaneWindows messages_{};
};

}  // namespace

bool CGasUserDefReportType::OpenInteractivePage(CContainer* window, CReportType& isotherm,
                                                std::shared_ptr<GADList> dataSets, int page) {
  if (!window || !dataSets || dataSets->GetCount() == 0 || page < 0 || page >= kUDRSlotCount) return false;
  new CGasUserInteractiveEdit(window, *this, isotherm, page, std::move(dataSets));
  return true;
}
