#include "chemisorption_reports/ui/interactive.h"

#include <QGridLayout>

#include "numerics/range_ends.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_views/windows/report_graph_point_win.h"
#include "report_views/windows/report_type_win.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "texts/chem_reports.h"
#include "ui_framework/views/base_view.h"
#include "units/units_type.h"

namespace {

constexpr int kLeftShare = 64;
constexpr int kRightShare = 36;
constexpr int kLeastRightWidth = 450;
constexpr int kMostRowsWhileDragging = 100;

bool MayEditGraphs() { return !GetDefaults() || !GetDefaults()->IsBorvanCompatible(); }

bool IsUserRestricted() { return GetFileSubsystem() && GetFileSubsystem()->IsUserRestricted(); }

}  // namespace

CInteractive::CInteractive(CKQBaseView& form)
    : form_(form), panes_(new QWidget), grid_(new QGridLayout(panes_)), locked_(IsUserRestricted()) {
  grid_->setContentsMargins({});
  grid_->setColumnStretch(0, kLeftShare);
  grid_->setRowStretch(0, 1);
  grid_->setRowStretch(1, 1);
  form_.Embed(kPanesControl, panes_);
}

// The windows go before the items that they show.
CInteractive::~CInteractive() { delete panes_; }

void CInteractive::AddGraph(int pane, bool autoUpdate) { InitGraphPane(pane, autoUpdate, new CReportGraphRangeWin); }

void CInteractive::AddStaticGraph(int pane, bool autoUpdate) { InitGraphPane(pane, autoUpdate, new CReportGraphWin); }

void CInteractive::AddPointGraph(int pane) { InitGraphPane(pane, true, new CReportGraphPointWin); }

void CInteractive::InitGraphPane(int pane, bool autoUpdate, CReportGraphWin* window) {
  Graph& graph = graphs_.at(pane);
  delete graph.window;
  graph.autoUpdate = autoUpdate;
  graph.item = std::make_unique<CReportGraphData>();
  // The flag gives the graph its own menu, with the page's commands, and lets the markers be dragged.
  graph.item->SetFlagBit3(MayEditGraphs() && !locked_);
  graph.window = window;
  window->SetLocked(locked_);
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  FillGraph(pane, model_, *graph.item);
  window->CreateView(*graph.item, panes_);
  window->AppendToNotifyList(this);
}

void CInteractive::SetGraphRange(int pane, double from, double to) {
  CReportGraphWin* window = GetGraphWindow(pane);
  if (auto* rangeWindow = dynamic_cast<CReportGraphRangeWin*>(window)) rangeWindow->SetRange(from, to, this, pane);
  if (window) window->Update(EReportUpdate::Reload);
}

template <class Builder>
void CInteractive::InitTablePane(Table<Builder>& table, int pane, std::unique_ptr<Builder> builder) {
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  delete table.window;
  table.pane = pane;
  table.builder = std::move(builder);
  if (!table.builder) return;
  table.builder->SetFrame(true);
  table.window = new CReportTypeWin(CReportTypeWin::ELayout::Column, panes_);
  table.window->SetPage(table.builder->GetReportTypeData());
}

void CInteractive::AddValueList(int pane, double labelFraction) {
  AddValueList(pane, labelFraction, text::ResultsTitle);
}

void CInteractive::AddValueList(int pane, double labelFraction, const CStr& title) {
  auto values =
      std::make_unique<CReportOptionsTable>(model_.AddReportTypeData(title), nullptr, title, 0, kTableWidth, model_);
  values->SetLabelFraction(labelFraction);
  InitTablePane(values_, pane, std::move(values));
}

void CInteractive::AddTable(int pane) {
  const WholeSampleLabels wholeSample(ShowsWholeSample());  // The builder heads its columns as it is made.
  InitTablePane(table_, pane, CreateTableBuilder());
}

std::unique_ptr<CReportStdTable> CInteractive::CreateTableBuilder() { return nullptr; }

void CInteractive::LayoutWindows(const PaneWindows& others) {
  PaneWindows windows = others;
  if (!windows[BottomRight]) windows[BottomRight] = GetExtraWindow();
  if (values_.window) windows.at(values_.pane) = values_.window;
  if (table_.window) windows.at(table_.pane) = table_.window;
  for (int pane = 0; pane < kPaneCount; ++pane) {
    if (graphs_[pane].window) windows[pane] = graphs_[pane].window;
  }

  for (int pane = 0; pane < kPaneCount; ++pane) {
    QWidget* window = windows[pane];
    if (!window) continue;
    const bool alone = !windows[(pane + 2) % kPaneCount];
    // The shares decide the sizes, not what the windows would like.
    window->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    grid_->removeWidget(window);
    grid_->addWidget(window, alone ? 0 : pane / 2, pane % 2, alone ? 2 : 1, 1);
    window->show();
  }
  if (!windows[TopRight] && !windows[BottomRight]) return;
  grid_->setColumnStretch(1, kRightShare);
  grid_->setColumnMinimumWidth(1, kLeastRightWidth);
}

void CInteractive::Refresh() {
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  if (values_.window) {
    values_.builder->ClearBoth();
    FillValueList(*values_.builder);
    values_.window->Update(EReportUpdate::Reload);
  }
  if (table_.window && !(dragging_ && table_.builder->GetItem()->GetRowCount() > kMostRowsWhileDragging)) {
    table_.builder->ClearAll();
    FillTable(*table_.builder);
    table_.window->Update(EReportUpdate::Reload);
  }
  for (int pane = 0; pane < kPaneCount; ++pane) {
    const Graph& graph = graphs_[pane];
    if (!graph.window || !HasGraphChanged(pane)) continue;
    UpdateGraph(pane, *graph.item);
    if (!graph.window->IsZoomed()) graph.item->UpdateAxes();
    graph.window->Update(EReportUpdate::Reload);
  }
}

CDataSetList& CInteractive::ClearCurves(int pane) {
  Graph& graph = graphs_.at(pane);
  graph.item->RemoveCurves();
  graph.columns.Clear();
  return graph.columns;
}

bool CInteractive::BuildRangeMask(CRSGraphCurveData& curve, double from, double to, const ExcludedPoints& excluded) {
  const CDataSetColumn* x = curve.GetXDataSet();
  if (!x || x->GetCount() == 0) return false;
  CDataSetColumn* mask = curve.GetDataSet(ECurveSlot::SelectionMask);
  if (!mask) mask = model_.AddDataSetColumn();
  mask->Clear();
  for (size_t i = 0; const double value : x->GetDoubles()) {
    const bool isExcluded = i < excluded.size() && excluded[i];
    mask->AddDouble(IsWithinRangeEnds(value, from, to) && !isExcluded);
    ++i;
  }
  curve.SetDataSet(ECurveSlot::SelectionMask, mask, 0);
  return true;
}

void CInteractive::OnRangeChanged(int pane, bool force, double from, double to) {
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  if (force || graphs_.at(pane).autoUpdate) RangeChanged(pane, from, to);
}
