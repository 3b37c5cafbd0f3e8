#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "report_model/report_model.h"
#include "samples/sample_log.h"
#include "script_reports/scr_rpt.h"
#include "script_reports/scr_rpt_table.h"
#include "script_tests/coll_table_data.h"
#include "script_tests/collected_data.h"

class CReportGraphData;
class CReportGraphWin;
class CReportOptionsTable;
class CReportStdTable;
class CReportTypeWin;
class CScrRpt1DStat;
class CScrRpt2DStat;
class CScrRptGraph;
class CScrRptHistogram;
class CScrRptLog;
class CScrSummarySubRpt;

// The live views of the items: each owns a report model with the item built into it, shows it in a report window over
// the pane, and fills it anew from the start whenever its data tells it of new rows.

/// What every item view shares: a window of no size under its parent, which owns the view, and the report window over
/// the pane.
class CScrItemViewBase : public QWidget, public CScrItemView {
 public:
  void OnPaneResized(int type, int width, int height) override;
  void Detach() override;

  CReportModel& GetModel() { return model_; }
  /// Null once detached.
  QWidget* GetReportWindow() const { return window_; }

 protected:
  CScrItemViewBase(QWidget* parent, QWidget* pane, const CStr& modelName);
  ~CScrItemViewBase() override;

  /// The item in the model that the window shows.
  virtual CReportDataItemBase* GetShownItem() const = 0;
  virtual void StopListening() = 0;
  /// Puts the report window over the pane, and gives the item that place.
  void Place(QWidget* window);
  QRect PaneRect() const;

  QWidget* pane_;
  CReportModel model_;
  QPointer<QWidget> window_;
};

/// A table, a statistics list or a sub-report: items of one page.
class CScrTabularItemView : public CScrItemViewBase {
 protected:
  CScrTabularItemView(QWidget* parent, QWidget* pane, const CStr& modelName, const CStr& title);

  /// Shows the page in a report window over the pane.
  void ShowPage();
  /// Has the window read the page again.
  void Reload();

  CReportTypeData* page_;
  CReportTypeWin* pageWindow_ = nullptr;
};

class CScrRptTableView final : public CScrTabularItemView, public CScrCollTableDataNotify {
 public:
  CScrRptTableView(QWidget* parent, QWidget* pane, CScrRptTable& item, const CScrRecordBlock& block,
                   CScrCollTableData& table);
  ~CScrRptTableView() override;
  void OnTableDataChanged() override;
  void OnTableDeleted() override { table_ = nullptr; }

 protected:
  CReportDataItemBase* GetShownItem() const override;
  void StopListening() override;

 private:
  CScrRptTable& item_;
  const CScrRecordBlock& block_;
  CScrCollTableData* table_;
  std::unique_ptr<CReportStdTable> builder_;
  std::vector<CScrRptTable::SColumn> columns_;
};

/// The list of a one- or two-dimensional statistics item.
class CScrRptStatView final : public CScrTabularItemView, public CScrCollTableDataNotify {
 public:
  CScrRptStatView(QWidget* parent, QWidget* pane, CScrRpt1DStat& item, const CScrRecordBlock& block,
                  CScrCollTableData& table);
  CScrRptStatView(QWidget* parent, QWidget* pane, CScrRpt2DStat& item, const CScrRecordBlock& block,
                  CScrCollTableData& table);
  ~CScrRptStatView() override;
  void OnTableDataChanged() override;
  void OnTableDeleted() override { table_ = nullptr; }

 protected:
  CReportDataItemBase* GetShownItem() const override;
  void StopListening() override;

 private:
  CScrRptStatView(QWidget* parent, QWidget* pane, const CStr& modelName, const CStr& title,
                  const CScrRecordBlock& block, CScrCollTableData& table);
  void Start();

  CScrRpt1DStat* one_ = nullptr;
  CScrRpt2DStat* two_ = nullptr;
  const CScrRecordBlock& block_;
  CScrCollTableData* table_;
  std::unique_ptr<CReportOptionsTable> list_;
};

class CScrSummarySubRptView final : public CScrTabularItemView, public CScrCollDataNotify {
 public:
  CScrSummarySubRptView(QWidget* parent, QWidget* pane, CScrSummarySubRpt& item, CScrRecordBlockList* blocks,
                        CScrCollectedData* data);
  ~CScrSummarySubRptView() override;
  void OnCollectedDataChanged() override;

 protected:
  CReportDataItemBase* GetShownItem() const override;
  void StopListening() override;

 private:
  CScrSummarySubRpt& item_;
  CScrRecordBlockList* blocks_;
  CScrCollectedData* data_;
  std::unique_ptr<CReportOptionsTable> list_;
};

class CScrRptLogView final : public CScrTabularItemView, public CScrSampleLogNotify {
 public:
  CScrRptLogView(QWidget* parent, QWidget* pane, CScrRptLog& item, CSampleLog* log);
  ~CScrRptLogView() override;
  void OnSampleLogChanged() override;

 protected:
  CReportDataItemBase* GetShownItem() const override;
  void StopListening() override;

 private:
  CSampleLog* log_;
  std::unique_ptr<CReportStdTable> builder_;
};

/// What a data report shows in place of its items while its recording is missing or holds no rows. Over an empty
/// table it waits for the first rows, and then calls `onRows`, which replaces it.
class CScrRptNoticeView final : public CScrTabularItemView, public CScrCollTableDataNotify {
 public:
  CScrRptNoticeView(QWidget* parent, QWidget* pane, const CStr& title, const CStr& notice, CScrCollTableData* table,
                    std::function<void()> onRows);
  ~CScrRptNoticeView() override;
  void OnTableDataChanged() override;
  void OnTableDeleted() override { table_ = nullptr; }

 protected:
  CReportDataItemBase* GetShownItem() const override { return text_; }
  void StopListening() override;

 private:
  CReportDataItemBase* text_;
  CScrCollTableData* table_;
  std::function<void()> onRows_;
};

/// A graph or a histogram.
class CScrRptGraphView final : public CScrItemViewBase, public CScrCollTableDataNotify {
 public:
  CScrRptGraphView(QWidget* parent, QWidget* pane, CScrRptGraph& item, const CScrRecordBlock& block,
                   CScrCollTableData& table);
  CScrRptGraphView(QWidget* parent, QWidget* pane, CScrRptHistogram& item, const CScrRecordBlock& block,
                   CScrCollTableData& table);
  ~CScrRptGraphView() override;
  void OnTableDataChanged() override;
  void OnTableDeleted() override { table_ = nullptr; }
  void OnPaneResized(int type, int width, int height) override;

  CReportGraphData& GetGraph() { return *graph_; }

 protected:
  CReportDataItemBase* GetShownItem() const override;
  void StopListening() override;

 private:
  CScrRptGraphView(QWidget* parent, QWidget* pane, const CStr& modelName, const CScrRecordBlock& block,
                   CScrCollTableData& table);
  void Start();
  void Fill();

  CScrRptGraph* graphItem_ = nullptr;
  CScrRptHistogram* histogram_ = nullptr;
  const CScrRecordBlock& block_;
  CScrCollTableData* table_;
  std::unique_ptr<CReportGraphData> graph_;
  CReportGraphWin* graphWindow_ = nullptr;
};
