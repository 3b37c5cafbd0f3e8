#pragma once

#include "report_views/windows/report_data_item_view_base.h"

class CReportTableData;

/// Shows one table item, which need not belong to a page, fitted to the window's width; it scrolls when it is longer.
class CReportTableWin : public CReportDataItemViewBase {
 public:
  CReportTableWin(CReportTableData& table, QWidget* parent);

  void Update(EReportUpdate code) override;

 private:
  class Column;

  Column* column_;
};
