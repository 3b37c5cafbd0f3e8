#pragma once

#include <QPointer>

#include "script_tests/ui/scr_rpt_view.h"
#include "units/base_units.h"

class CKQListBoxBase;
class CSampleLog;
class CScrCollectedData;
class CScrItemView;
class CScrRecordBlockList;
class CScrRptData;
class CScrRptLog;
class CScrRptSummary;

/// The view of a log, a data report or a summary. A change of the user's units shows the chosen entry anew in them.
class CScrRptDataView final : public CScrRptView, public CBaseUnitsNotify {
 public:
  CScrRptDataView(QWidget* parent, const QRect& rect, CScrRptLog& log, CSampleLog* sampleLog);
  CScrRptDataView(QWidget* parent, const QRect& rect, CScrRptData& report, CScrRecordBlockList* blocks,
                  CScrCollectedData* data, CSampleLog* sampleLog);
  CScrRptDataView(QWidget* parent, const QRect& rect, CScrRptSummary& summary, CScrRecordBlockList* blocks,
                  CScrCollectedData* data);
  ~CScrRptDataView() override;

  bool HasItemList() const override { return true; }
  std::uint16_t FillItemList(CKQListBoxBase& list, int index) override;
  void ShowItem(CKQListBoxBase& list, QWidget* pane) override;
  void ReleaseItemView() override;
  void ResizeItemView(int type, int width, int height) override;
  void OnUnitsChanged() override;

  /// Null while no entry is shown.
  CScrItemView* GetItemView() const { return itemView_; }

 private:
  CScrRptLog* log_ = nullptr;
  CScrRptData* report_ = nullptr;
  CScrRptSummary* summary_ = nullptr;
  CScrRecordBlockList* blocks_ = nullptr;
  CScrCollectedData* data_ = nullptr;
  CSampleLog* sampleLog_ = nullptr;
  CScrItemView* itemView_ = nullptr;
  int shownRow_ = -1;
  QPointer<QWidget> shownPane_;

  /// Shows entry `shownRow_` over `shownPane_`.
  void ShowRow();
};
