#include "python_reports/chemisorption/ui/udr_ligar_interactive_edit.h"

#include "chemisorption_reports/ordane_report_gen.h"
#include "python_reports/chemisorption/ligar_user_def_report_type.h"
#include "python_reports/udr_report_items.h"
#include "python_reports/ui/udr_interactive_parts.h"
#include "report_model/report_options_table.h"
#include "report_model/report_wait.h"
#include "texts/python_reports.h"
#include "ui_framework/frames/container.h"
#include "units/units_type.h"

namespace {

constexpr int kGraphPanes[] = {CInteractive::TopLeft, CInteractive::BottomLeft};
constexpr double kLabelFraction = 0.5;

}  // namespace

bool CLigarUserDefReportType::RunEntry(CContainer* window, CReportTypeBase& isotherm, std::shared_ptr<CReportRun> run,
                                       CCoordSubset&, int slot) {
  auto generator = std::dynamic_pointer_cast<COrdaneReportGen>(std::move(run));
  if (!generator || slot < 0 || slot >= kUDRSlotCount) return false;
  new CUDRLigarInteractiveEdit(window, *this, isotherm, slot, std::move(generator));
  return true;
}

CUDRLigarInteractiveEdit::CUDRLigarInteractiveEdit(CEditorHost* host, CLigarUserDefReportType& type,
                                                   CReportTypeBase& isotherm, int slot,
                                                   std::shared_ptr<COrdaneReportGen> generator)
    : CKQIEditor(UDRInteractiveForm(), host, &type, type.GetFileManager(), type.GetFileSpec()),
      COrdaneInteractiveReport(*this, type, isotherm, std::move(generator)),
      type_(type),
      config_(type.GetState()->configs.at(slot)),
      output_(type.GetState()->outputs.at(slot)) {
  SetTitle(type.GetEntryName(slot));
  config_->interactiveSelected = true;
  type.PrepareEditedSlots(GetGenerator());

  // A message lies in the same place as its graph, since a later run may make the graph, or fail to.
  for (int pane : kGraphPanes) messages_.at(pane) = MakeScriptMessage(text::ScriptMadeNoGraph);
  LayoutWindows(messages_);
  for (int pane : kGraphPanes) AddStaticGraph(pane);
  if (const SUDRSummarySection* section = FindSection()) {
    AddValueList(TopRight, kLabelFraction, section->name);
  } else {
    AddValueList(TopRight, kLabelFraction);
  }
  type.GetPressureRange() = config_->range;
  ShowRange();
  LayoutWindows();
  ShowResults();
  InitView();
}

CUDRLigarInteractiveEdit::~CUDRLigarInteractiveEdit() { config_->interactiveSelected = false; }

void CUDRLigarInteractiveEdit::Recalculate() {
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  // New points of a running analysis may arrive while a script runs.
  RunWhenNoReportWaits([self = QPointer(this)] {
    if (self) self->type_.PrepareEditedSlots(self->GetGenerator());
    if (self) self->ShowResults();
  });
}

void CUDRLigarInteractiveEdit::ApplyRange(double lower, double upper, const ExcludedPoints& excluded) {
  ApplyRangeTo(config_->range, lower, upper, excluded);
}

void CUDRLigarInteractiveEdit::ShowResults() {
  for (int pane : kGraphPanes) {
    const bool made = FindGraph(pane) != nullptr;
    GetGraphWindow(pane)->setVisible(made);
    messages_.at(pane)->setVisible(!made);
  }
  Refresh();
}

void CUDRLigarInteractiveEdit::UpdateGraph(int pane, CReportGraphData& graph) {
  const SUDRGraph* declared = FindGraph(pane);
  if (!declared) return;
  SUDRGraphToGraphItem(*declared, ClearCurves(pane), graph);
  SUDRGraphToCurves(*declared, graph);
}

void CUDRLigarInteractiveEdit::FillValueList(CReportOptionsTable& values) {
  FillScriptValueList(values, *output_, type_.GetState()->packagesMissing);
}

const SUDRGraph* CUDRLigarInteractiveEdit::FindGraph(int pane) const {
  if (pane != TopLeft && pane != BottomLeft) return nullptr;
  return FindScriptGraph(*output_, pane == TopLeft ? 0 : 1);
}

const SUDRSummarySection* CUDRLigarInteractiveEdit::FindSection() const { return FindScriptSection(*output_); }
