#include "script_reports/ui/item_views.h"

#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_rect.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "report_views/windows/report_graph_win.h"
#include "report_views/windows/report_type_win.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/scr_rpt_graph.h"
#include "script_reports/scr_rpt_histogram.h"
#include "script_reports/scr_rpt_log.h"
#include "script_reports/scr_rpt_table.h"
#include "script_reports/summary_sub_rpt.h"
#include "script_tests/record_block_list.h"

// The base.

CScrItemViewBase::CScrItemViewBase(QWidget* parent, QWidget* pane, const CStr& modelName)
    : QWidget(parent), pane_(pane) {
  setGeometry(0, 0, 0, 0);  // Owns the parts; shows nothing itself.
  model_.SetTitle(modelName);
}

CScrItemViewBase::~CScrItemViewBase() { delete window_.data(); }

QRect CScrItemViewBase::PaneRect() const { return pane_ ? pane_->rect() : QRect(); }

void CScrItemViewBase::Place(QWidget* window) {
  window_ = window;
  const QRect rect = PaneRect();
  window->setGeometry(rect);
  if (CReportDataItemBase* item = GetShownItem()) item->SetRect(MakeRect(0, 0, rect.width(), rect.height()), false);
  window->show();
}

void CScrItemViewBase::OnPaneResized(int /*type*/, int /*width*/, int /*height*/) {
  if (!window_) return;
  const QRect rect = PaneRect();
  if (CReportDataItemBase* item = GetShownItem()) item->SetRect(MakeRect(0, 0, rect.width(), rect.height()), false);
  window_->setGeometry(rect);
  window_->update();
}

void CScrItemViewBase::Detach() {
  StopListening();
  delete window_.data();
}

CScrTabularItemView::CScrTabularItemView(QWidget* parent, QWidget* pane, const CStr& modelName, const CStr& title)
    : CScrItemViewBase(parent, pane, modelName), page_(model_.AddReportTypeData(title)) {}

void CScrTabularItemView::ShowPage() {
  pageWindow_ = new CReportTypeWin(CReportTypeWin::ELayout::Column, pane_);
  pageWindow_->SetPage(page_);
  Place(pageWindow_);
}

void CScrTabularItemView::Reload() {
  if (!window_) return;
  pageWindow_->Update(EReportUpdate::Reload);
  pageWindow_->Update(EReportUpdate::All);
}

// The table.

CScrRptTableView::CScrRptTableView(QWidget* parent, QWidget* pane, CScrRptTable& item, const CScrRecordBlock& block,
                                   CScrCollTableData& table)
    : CScrTabularItemView(parent, pane, L"DAV Table Report Model", item.GetName()),
      item_(item),
      block_(block),
      table_(&table) {
  builder_.reset(item.NewTable(page_, nullptr, model_, columns_ = item.ResolveColumns(block, table), 1));
  builder_->SetFrame(false);
  ShowPage();
  table.AddTableNotify(this);
  OnTableDataChanged();
}

CScrRptTableView::~CScrRptTableView() { StopListening(); }

CReportDataItemBase* CScrRptTableView::GetShownItem() const { return builder_ ? builder_->GetItem() : nullptr; }

void CScrRptTableView::StopListening() {
  if (table_) table_->RemoveTableNotify(this);
  table_ = nullptr;
}

void CScrRptTableView::OnTableDataChanged() {
  if (!table_ || table_->GetEntryCount() == 0) return;
  item_.FillRows(*builder_, columns_, *table_);  // Under the headings that the table has.
  Reload();
}

// The statistics.

CScrRptStatView::CScrRptStatView(QWidget* parent, QWidget* pane, const CStr& modelName, const CStr& title,
                                 const CScrRecordBlock& block, CScrCollTableData& table)
    : CScrTabularItemView(parent, pane, modelName, title), block_(block), table_(&table) {
  list_ = std::make_unique<CReportOptionsTable>(page_, nullptr, title, kReportLeft, kReportRight, model_);
  list_->SetLabelFraction(0.33);
  list_->SetFrame(false);
}

CScrRptStatView::CScrRptStatView(QWidget* parent, QWidget* pane, CScrRpt1DStat& item, const CScrRecordBlock& block,
                                 CScrCollTableData& table)
    : CScrRptStatView(parent, pane, L"DAV 1-D Stat Report Model", item.GetName(), block, table) {
  one_ = &item;
  Start();
}

CScrRptStatView::CScrRptStatView(QWidget* parent, QWidget* pane, CScrRpt2DStat& item, const CScrRecordBlock& block,
                                 CScrCollTableData& table)
    : CScrRptStatView(parent, pane, L"DAV 2-D Stat Report Model", item.GetName(), block, table) {
  two_ = &item;
  Start();
}

void CScrRptStatView::Start() {
  ShowPage();
  table_->AddTableNotify(this);
  OnTableDataChanged();
}

CScrRptStatView::~CScrRptStatView() { StopListening(); }

CReportDataItemBase* CScrRptStatView::GetShownItem() const { return list_ ? list_->GetItem() : nullptr; }

void CScrRptStatView::StopListening() {
  if (table_) table_->RemoveTableNotify(this);
  table_ = nullptr;
}

void CScrRptStatView::OnTableDataChanged() {
  if (!table_ || table_->GetEntryCount() == 0) return;
  if (one_) one_->FillList(*list_, &block_, table_);
  if (two_) two_->FillList(*list_, &block_, table_);
  Reload();
}

// The sub-report.

CScrSummarySubRptView::CScrSummarySubRptView(QWidget* parent, QWidget* pane, CScrSummarySubRpt& item,
                                             CScrRecordBlockList* blocks, CScrCollectedData* data)
    : CScrTabularItemView(parent, pane, L"DAV 1-D Stat Report Model", item.GetName()),
      item_(item),
      blocks_(blocks),
      data_(data) {
  list_ = std::make_unique<CReportOptionsTable>(page_, nullptr, item.GetName(), kReportLeft, kReportRight, model_);
  list_->SetLabelFraction(0.33);
  list_->SetFrame(false);
  ShowPage();
  if (data_) data_->AddDataNotify(this);
  OnCollectedDataChanged();
}

CScrSummarySubRptView::~CScrSummarySubRptView() { StopListening(); }

CReportDataItemBase* CScrSummarySubRptView::GetShownItem() const { return list_ ? list_->GetItem() : nullptr; }

void CScrSummarySubRptView::StopListening() {
  if (data_) data_->RemoveDataNotify(this);
  data_ = nullptr;
}

void CScrSummarySubRptView::OnCollectedDataChanged() {
  if (!data_) return;
  // Before the first rows the result says why it has no value, as the printed report does.
  item_.FillList(*list_, blocks_, data_);
  Reload();
}

// The log.

CScrRptLogView::CScrRptLogView(QWidget* parent, QWidget* pane, CScrRptLog& item, CSampleLog* log)
    : CScrTabularItemView(parent, pane, L"DAV Log Report Model", item.GetName()), log_(log) {
  builder_ = CSampleLog::CreateReportTable(page_, model_, true, nullptr);
  builder_->SetFrame(false);
  ShowPage();
  if (log_) log_->AddListener(this);
  OnSampleLogChanged();
}

CScrRptLogView::~CScrRptLogView() { StopListening(); }

CReportDataItemBase* CScrRptLogView::GetShownItem() const { return builder_ ? builder_->GetItem() : nullptr; }

void CScrRptLogView::StopListening() {
  if (log_) log_->RemoveListener(this);
  log_ = nullptr;
}

void CScrRptLogView::OnSampleLogChanged() {
  if (!log_ || log_->GetEntryCount() == 0) return;
  log_->FillReportTable(*builder_);
  Reload();
  if (pageWindow_ && window_) pageWindow_->ScrollToEnd();
}

// The notice.

CScrRptNoticeView::CScrRptNoticeView(QWidget* parent, QWidget* pane, const CStr& title, const CStr& notice,
                                     CScrCollTableData* table, std::function<void()> onRows)
    : CScrTabularItemView(parent, pane, L"DAV Data Report Model", title),
      text_(page_->AddTextItem()),
      table_(table),
      onRows_(std::move(onRows)) {
  auto* text = static_cast<CReportTextData*>(text_);
  text->SetText(notice);
  text->SetRect(MakeRect(kReportLeft, 0, kReportRight, 20));
  ShowPage();
  if (table_) table_->AddTableNotify(this);
}

CScrRptNoticeView::~CScrRptNoticeView() { StopListening(); }

void CScrRptNoticeView::StopListening() {
  if (table_) table_->RemoveTableNotify(this);
  table_ = nullptr;
}

void CScrRptNoticeView::OnTableDataChanged() {
  if (!table_ || table_->GetEntryCount() == 0 || !onRows_) return;
  StopListening();
  onRows_();  // Replaces this view, which is deleted later.
}

// The graphs.

CScrRptGraphView::CScrRptGraphView(QWidget* parent, QWidget* pane, const CStr& modelName, const CScrRecordBlock& block,
                                   CScrCollTableData& table)
    : CScrItemViewBase(parent, pane, modelName),
      block_(block),
      table_(&table),
      graph_(std::make_unique<CReportGraphData>()) {
  graph_->ClearLinks();
}

CScrRptGraphView::CScrRptGraphView(QWidget* parent, QWidget* pane, CScrRptGraph& item, const CScrRecordBlock& block,
                                   CScrCollTableData& table)
    : CScrRptGraphView(parent, pane, L"DAV Graph Report Model", block, table) {
  graphItem_ = &item;
  item.BuildGraph(*graph_, model_);
  Start();
}

CScrRptGraphView::CScrRptGraphView(QWidget* parent, QWidget* pane, CScrRptHistogram& item, const CScrRecordBlock& block,
                                   CScrCollTableData& table)
    : CScrRptGraphView(parent, pane, L"DAV Histogram Report Model", block, table) {
  histogram_ = &item;
  item.BuildGraph(*graph_, model_);
  Start();
}

void CScrRptGraphView::Start() {
  graph_->UpdateAxes();
  graph_->SetFlagBit3(false);
  graphWindow_ = new CReportGraphWin(*graph_, pane_);
  Place(graphWindow_);
  table_->AddTableNotify(this);
  OnTableDataChanged();
}

CScrRptGraphView::~CScrRptGraphView() {
  StopListening();
  delete window_.data();  // Before the graph that it shows.
}

CReportDataItemBase* CScrRptGraphView::GetShownItem() const { return graph_.get(); }

void CScrRptGraphView::StopListening() {
  if (table_) table_->RemoveTableNotify(this);
  table_ = nullptr;
}

void CScrRptGraphView::Fill() {
  if (!table_) return;
  if (graphItem_) graphItem_->FillGraph(*graph_, block_, *table_);
  if (histogram_) histogram_->FillGraph(*graph_, block_, *table_);
}

void CScrRptGraphView::OnTableDataChanged() {
  if (!table_ || table_->GetEntryCount() == 0) return;
  Fill();
  if (window_) graphWindow_->Update(EReportUpdate::Reload);
}

void CScrRptGraphView::OnPaneResized(int type, int width, int height) {
  CScrItemViewBase::OnPaneResized(type, width, height);
  if (window_) graphWindow_->Update(EReportUpdate::All);
}
