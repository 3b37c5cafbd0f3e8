#include "gasads_reports/ui/interactive_report.h"

#include <QMenu>

#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/report_type.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_options_base.h"
#include "texts/gas_report_editing.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/editor.h"
#include "units/units_type.h"
#include "units/value_types/result_values.h"

namespace {

CImportedPoreDataSetList* ImportedPoreDataOf(CReportOptionsBase* options) {
  auto* gas = dynamic_cast<CReportOptionsSubset*>(options);
  return gas ? &gas->GetImportedPoreData() : nullptr;
}

bool HasImportedPoreData(CReportOptionsBase* options) {
  const CImportedPoreDataSetList* list = ImportedPoreDataOf(options);
  return list && !list->empty();
}

QAction* Check(QAction* action, bool checked) {
  action->setCheckable(true);
  action->setChecked(checked);
  return action;
}

}  // namespace

CInteractiveReport::CInteractiveReport(CKQBaseView& form, CReportType& type, CReportType& isotherm,
                                       std::shared_ptr<GADList> dataSets)
    : CInteractive(form),
      type_(type),
      isotherm_(isotherm),
      dataSets_(std::move(dataSets)),
      desorption_(type.GetOptionCode() == report_id::BjhDesorption || type.GetOptionCode() == report_id::DhDesorption),
      absolute_(type.GetOptionCode() == report_id::Langmuir) {
  type_.SetOptionFlag(true);
  if (dataSets_->GetCount() == 1) type_.SetShowOverlays(0);
  if (!IsPoreSizeReport() || !HasImportedPoreData(GetReportOptions())) type_.SetShowImportedPoreData(0);
}

CInteractiveReport::~CInteractiveReport() { type_.SetOptionFlag(false); }

bool CInteractiveReport::IsPoreSizeReport(ReportId id) {
  using namespace report_id;
  for (const ReportId poreSize :
       {BjhAdsorption, BjhDesorption, HorvathKawazoe, DftPoreSize, DhAdsorption, DhDesorption, DftDualModel}) {
    if (id == poreSize) return true;
  }
  return false;
}

bool CInteractiveReport::IsPoreSizeReport() const { return IsPoreSizeReport(type_.GetOptionCode()); }

CReportOptionsBase* CInteractiveReport::GetReportOptions() const {
  return dynamic_cast<CReportOptionsBase*>(type_.GetParent());
}

CReportGraphRangeWin* CInteractiveReport::GetRangeWindow() const {
  return dynamic_cast<CReportGraphRangeWin*>(GetGraphWindow(kRangePane));
}

bool CInteractiveReport::ShowsWholeSample() const {
  const GAD* sample = dataSets_->GetAt(0);
  return sample && sample->GetValue(GAD::SampleMass) <= 0;
}

void CInteractiveReport::RefreshGraph(bool autoApply) {
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  const CPressureRange& range = type_.GetPressureRange();
  double from = range.GetFrom();
  double to = range.GetTo();
  const GAD* sample = dataSets_->GetAt(0);
  const ExcludedPoints excluded =
      sample ? sample->GetExclusions(!desorption_, type_.GetOptionCode()) : ExcludedPoints();
  if (absolute_) {
    from = DPressureAbs(from).GetDisplayValue();
    to = DPressureAbs(to).GetDisplayValue();
  }

  autoApply_ = autoApply;
  // For a restricted user the graph is locked, as all of the page's are: neither the range nor a point can be
  // changed on it, nor the graph restyled, nor its menu reached.
  AddGraph(kRangePane, autoApply);
  CReportGraphData& graph = *GetGraph(kRangePane);
  DrawIsotherm();

  CReportGraphRangeWin& window = *GetRangeWindow();
  window.setWindowTitle(graph.GetKey().ToQString());
  window.SetRange(from, to, excluded, this, kRangePane);
  LayoutWindows();
  OnRangeSelection(kRangePane, true, from, to, excluded);
  graph.UpdateAxes();
  window.Update(EReportUpdate::Reload);
}

void CInteractiveReport::DrawIsotherm() {
  isotherm_.ResetErrors();
  isotherm_.Calculate(*dataSets_);
  ClearCurves(kRangePane);
  isotherm_.BuildInteractiveGraph(GetReportModel(), *GetGraph(kRangePane), *dataSets_, !desorption_, !absolute_,
                                  type_.GetShowOverlays());
}

void CInteractiveReport::OnRangeSelection(int, bool force, double from, double to, const ExcludedPoints& excluded) {
  if (!force && !autoApply_) return;
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  SetDragging(!force);
  ApplyRange(from, to, excluded);
  MarkRange(from, to, excluded);
}

void CInteractiveReport::MarkRange(double from, double to, const ExcludedPoints& excluded) {
  CReportGraphData* graph = GetGraph(kRangePane);
  if (!graph || !graph->GetCurve(0)) return;
  BuildRangeMask(*graph->GetCurve(0), from, to, excluded);
  GetRangeWindow()->Update(EReportUpdate::Reload);
}

void CInteractiveReport::ApplyRange(double from, double to, const ExcludedPoints& excluded) {
  StoreRange(type_.GetPressureRange(), from, to, excluded);
}

void CInteractiveReport::StoreRange(CPressureRange& range, double from, double to, const ExcludedPoints& excluded) {
  if (absolute_) {
    from = DPressureAbs::Formatter().ToInternal(from);
    to = DPressureAbs::Formatter().ToInternal(to);
  }
  range.Set(from, to, !absolute_);
  if (GAD* sample = dataSets_->GetAt(0)) sample->SetExclusions(!desorption_, type_.GetOptionCode(), excluded);
  Recalculate();
  GetForm().SetModified(true);
}

void CInteractiveReport::Recalculate() {
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  type_.ResetErrors();
  type_.Calculate(*dataSets_);
  Refresh();
}

void CInteractiveReport::Regenerate() {
  const auto* editor = dynamic_cast<const Editor*>(&GetForm());
  if (CContainer* window = editor ? editor->GetHostWindow<CContainer>() : nullptr) window->Regenerate();
}

int CInteractiveReport::AddContextMenuItems(QMenu& menu) {
  const CReportOptionsBase* options = GetReportOptions();
  int count = 0;
  const auto add = [&](TextId caption, Command command) {
    ++count;
    return AddCommand(menu, caption, command);
  };
  Check(add(text::SelectReportForOutput, SelectForOutput), options && options->IsSelectedId(type_.GetOptionCode()))
      ->setEnabled(options != nullptr);
  Check(add(text::ShowOverlaySamples, ShowOverlays), type_.GetShowOverlays());
  add(text::ChooseOverlaySamples, ChooseOverlays)->setEnabled(options != nullptr);
  if (IsPoreSizeReport()) {
    menu.addSeparator();
    add(text::PasteImportedPoreData, PastePoreData);
    Check(add(text::ShowImportedPoreData, ShowPoreData), type_.GetShowImportedPoreData());
  }
  menu.addSeparator();
  return count;
}

bool CInteractiveReport::OnContextMenuCommand(int command) {
  CReportOptionsBase* options = GetReportOptions();
  const ReportId id = type_.GetOptionCode();
  switch (command) {
    case ShowOverlays:
      type_.SetShowOverlays(!type_.GetShowOverlays());
      if (options && !options->AreOverlaysEmpty()) Regenerate();
      return true;
    case SelectForOutput:
      if (!options) return true;
      if (options->IsSelectedId(id)) {
        options->RemoveSelected(id);
      } else {
        options->AddSelected(id);
      }
      GetForm().SetModified(true);
      return true;
    case ChooseOverlays:
      if (!options || !options->ChooseOverlayFiles(GetForm().GetWnd())) return true;
      GetForm().SetModified(true);
      type_.SetShowOverlays(!options->AreOverlaysEmpty());
      Regenerate();
      return true;
    case PastePoreData: {
      CImportedPoreDataSetList* imported = IsPoreSizeReport() ? ImportedPoreDataOf(options) : nullptr;
      if (!imported || !imported->PasteFromClipboard(GetForm().GetWnd())) return true;
      type_.SetShowImportedPoreData(!imported->empty());
      GetForm().SetModified(true);
      Regenerate();
      return true;
    }
    case ShowPoreData:
      type_.SetShowImportedPoreData(!type_.GetShowImportedPoreData());
      if (HasImportedPoreData(options)) Regenerate();
      return true;
    default:
      return false;
  }
}
