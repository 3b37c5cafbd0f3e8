#include "script_reports/ui/scr_rpt_view.h"

#include "foundation/format.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/scr_rpt_data.h"
#include "script_reports/scr_rpt_graph.h"
#include "script_reports/scr_rpt_histogram.h"
#include "script_reports/scr_rpt_log.h"
#include "script_reports/scr_rpt_summary.h"
#include "script_reports/scr_rpt_table.h"
#include "script_reports/summary_sub_rpt.h"
#include "script_reports/ui/item_views.h"
#include "script_tests/collected_data.h"
#include "script_tests/record_block_list.h"
#include "texts/script_reports.h"
#include "ui_framework/fields/list_box_base.h"

CScrRptDataView::CScrRptDataView(QWidget* parent, const QRect& rect, CScrRptLog& log, CSampleLog* sampleLog)
    : CScrRptView(parent, rect), log_(&log), sampleLog_(sampleLog) {
  show();
}

CScrRptDataView::CScrRptDataView(QWidget* parent, const QRect& rect, CScrRptData& report, CScrRecordBlockList* blocks,
                                 CScrCollectedData* data, CSampleLog* sampleLog)
    : CScrRptView(parent, rect), report_(&report), blocks_(blocks), data_(data), sampleLog_(sampleLog) {
  show();
}

CScrRptDataView::CScrRptDataView(QWidget* parent, const QRect& rect, CScrRptSummary& summary,
                                 CScrRecordBlockList* blocks, CScrCollectedData* data)
    : CScrRptView(parent, rect), summary_(&summary), blocks_(blocks), data_(data) {
  show();
}

CScrRptDataView::~CScrRptDataView() { ReleaseItemView(); }

std::uint16_t CScrRptDataView::FillItemList(CKQListBoxBase& list, int index) {
  std::uint16_t count = 0;
  if (report_) {
    for (std::size_t i = 0; i < report_->GetItemCount(); ++i, ++count)
      list.InsertItem(count, report_->GetItem(i).GetName());
  } else if (summary_) {
    for (const auto& sub : summary_->SubReports()) list.InsertItem(count++, sub->GetName());
  } else if (log_) {
    list.InsertItem(count++, log_->GetName());
  }
  list.SetCurSel(index, false);
  return count;
}

void CScrRptDataView::ShowItem(CKQListBoxBase& list, QWidget* pane) {
  const int row = list.GetCurSel();
  if (row < 0) return;
  shownRow_ = row;
  shownPane_ = pane;
  ShowRow();
}

void CScrRptDataView::ShowRow() {
  QWidget* pane = shownPane_;
  const int row = shownRow_;
  if (row < 0 || !pane) return;
  QWidget* parent = parentWidget();
  if (report_) {
    if (static_cast<std::size_t>(row) >= report_->GetItemCount()) return;
    ReleaseItemView();
    // A recording that no step makes is a fault of the test, as the report says; one without rows yet may get them.
    const CScrRecordBlock* block = blocks_ ? blocks_->Find(report_->recording) : nullptr;
    if (!block || !data_) {
      itemView_ = new CScrRptNoticeView(parent, pane, report_->GetName(),
                                        ScrErrorLine(text::ScrRptNoRecording, report_->recording), nullptr, {});
      return;
    }
    CScrCollTableData& table = data_->GetTable(blocks_->IndexOf(report_->recording));
    if (table.GetEntryCount() == 0) {
      const CStr empty = MakeFormat(L"%s: %s") % CStr(text::ScrRptRecordingEmpty) % report_->recording;
      itemView_ = new CScrRptNoticeView(parent, pane, report_->GetName(), empty, &table, [this] { ShowRow(); });
      return;
    }
    itemView_ = report_->GetItem(row).CreateView(parent, pane, block, &table, sampleLog_);
  } else if (summary_) {
    if (static_cast<std::size_t>(row) >= summary_->SubReports().size() || !data_) return;
    ReleaseItemView();
    // Also where no variable's recording is made: the result then shows the error in place of its value, as the
    // printed report does, where a blank pane would leave the engineer guessing.
    itemView_ = new CScrSummarySubRptView(parent, pane, *summary_->SubReports()[row], blocks_, data_);
  } else if (log_) {
    ReleaseItemView();
    itemView_ = log_->CreateLogView(parent, pane, sampleLog_);
  }
}

void CScrRptDataView::OnUnitsChanged() {
  // The views head their columns and axes when they are made, so the entry is made anew.
  if (itemView_) ShowRow();
}

void CScrRptDataView::ReleaseItemView() {
  if (!itemView_) return;
  itemView_->Detach();
  // Its window would stay with its model until the result window closes, one for every entry chosen in a run of days.
  if (auto* widget = dynamic_cast<QWidget*>(itemView_)) widget->deleteLater();
  itemView_ = nullptr;
}

void CScrRptDataView::ResizeItemView(int type, int width, int height) {
  if (itemView_) itemView_->OnPaneResized(type, width, height);
}

// The records make their views here, beside the views.

CScrRptView* CScrRptLog::CreateSelectorView(QWidget* parent, const QRect& rect, CScrRecordBlockList* /*blocks*/,
                                            CScrCollectedData* /*data*/, CSampleLog* log) {
  return new CScrRptDataView(parent, rect, *this, log);
}

CScrItemView* CScrRptLog::CreateLogView(QWidget* parent, QWidget* pane, CSampleLog* log) {
  return new CScrRptLogView(parent, pane, *this, log);
}

CScrRptView* CScrRptData::CreateSelectorView(QWidget* parent, const QRect& rect, CScrRecordBlockList* blocks,
                                             CScrCollectedData* data, CSampleLog* log) {
  return new CScrRptDataView(parent, rect, *this, blocks, data, log);
}

CScrRptView* CScrRptSummary::CreateSelectorView(QWidget* parent, const QRect& rect, CScrRecordBlockList* blocks,
                                                CScrCollectedData* data, CSampleLog* /*log*/) {
  return new CScrRptDataView(parent, rect, *this, blocks, data);
}

CScrItemView* CScrRptTable::CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block,
                                       CScrCollTableData* table, CSampleLog* /*log*/) {
  return block && table ? new CScrRptTableView(parent, pane, *this, *block, *table) : nullptr;
}

CScrItemView* CScrRptGraph::CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block,
                                       CScrCollTableData* table, CSampleLog* /*log*/) {
  return block && table ? new CScrRptGraphView(parent, pane, *this, *block, *table) : nullptr;
}

CScrItemView* CScrRptHistogram::CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block,
                                           CScrCollTableData* table, CSampleLog* /*log*/) {
  return block && table ? new CScrRptGraphView(parent, pane, *this, *block, *table) : nullptr;
}

CScrItemView* CScrRpt1DStat::CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block,
                                        CScrCollTableData* table, CSampleLog* /*log*/) {
  return block && table ? new CScrRptStatView(parent, pane, *this, *block, *table) : nullptr;
}

CScrItemView* CScrRpt2DStat::CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block,
                                        CScrCollTableData* table, CSampleLog* /*log*/) {
  return block && table ? new CScrRptStatView(parent, pane, *this, *block, *table) : nullptr;
}

CScrItemView* CScrSummarySubRpt::CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block,
                                            CScrCollTableData* table, CSampleLog* /*log*/) {
  CScrRecordBlockList* blocks = block ? &block->GetList() : nullptr;
  CScrCollectedData* data = table ? table->GetOwner() : nullptr;
  return new CScrSummarySubRptView(parent, pane, *this, blocks, data);
}
