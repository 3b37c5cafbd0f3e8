#pragma once

#include <vector>

#include "report_model/table_builder_base.h"

/// A short-lived builder that fills a table of several columns. The table and its data stay in the model.
///
///     CReportStdTable table(page, previous, L"Isotherm", 2, kReportLeft, kReportRight, model);
///     table.AddColumn(0, L"Pressure")->SetFixedDecimals(3);
///     table.AddColumn(1, L"Remark");
///     table.AddNumber(0, 760);
///     table.AddString(1, L"Repeat");
///     previous = table.GetItem();
class CReportStdTable final : public CTableBuilderBase {
 public:
  /// `page` and `previous` may be null.
  CReportStdTable(CReportTypeData* page, CReportDataItemBase* previous, const CStr& title, int columnCount, int left,
                  int right, CReportModel& model);
  /// With `show` off the title and the headings are blank and the heading row is hidden.
  CReportStdTable(bool show, CReportTypeData* page, CReportDataItemBase* previous, const CStr& title, int columnCount,
                  int left, int right, CReportModel& model);

  /// Shows builder column `column` under a heading, no wider than its even share of the table. Call it in the order of
  /// the columns. Operations on a column beyond the count do nothing and answer null.
  STableColumnInfo* AddColumn(int column, const CStr& heading);
  /// Null until AddColumn has shown the column.
  STableColumnInfo* GetColumnInfo(int column) const;
  int GetColumnCount() const { return static_cast<int>(dataSets_.size()); }

  /// A column holds texts or numbers, not both. NaN shows as an empty cell.
  void AddString(int column, const CStr& text);
  void AddNumber(int column, double value);
  void AddBlankRow();
  void ClearColumn(int column);
  void ClearAll();

  void HideHeadings() { GetItem()->SetSwitch(ETableSwitch::ShowHeadings, false); }
  /// While set, the title and the headings added are blank.
  void SetSuppressed(bool on);

 private:
  CDataSetColumn* DataSet(int column) const;

  std::vector<CDataSetColumn*> dataSets_;
  bool suppressed_ = false;
};
