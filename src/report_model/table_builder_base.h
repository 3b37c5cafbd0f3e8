#pragma once

#include <memory>

#include "report_model/items/report_table_data.h"

class CReportModel;
class CReportTypeData;

/// What the builders of tables share: a new table item on a page, placed below the previous item.
class CTableBuilderBase {
 public:
  CReportTableData* GetItem() const { return table_; }
  /// Null for a builder that was given no page.
  CReportTypeData* GetReportTypeData() const { return page_; }
  /// A table made without a page dies with its builder, unless it is taken over here. Null for a table on a page.
  std::unique_ptr<CReportTableData> ReleaseItem() { return std::move(freeTable_); }

  void SetRect(const SReportRect& rect) { table_->SetRect(rect); }
  void SetFrame(bool on) { table_->SetFlagBit3(on); }

 protected:
  CTableBuilderBase(CReportTypeData* page, CReportDataItemBase* previous, const CStr& title, int left, int right);
  ~CTableBuilderBase() = default;

 private:
  CReportTypeData* page_;
  std::unique_ptr<CReportTableData> freeTable_;
  CReportTableData* table_;
};
