#pragma once

#include <array>

#include "report_model/table_builder_base.h"

/// Builds the table of a data-exchange file. Each row is: report title, item title, label, value, unit.
class CReportExchangeTable final : public CTableBuilderBase {
 public:
  /// The item title is also the table's. `previous` may be null.
  CReportExchangeTable(CReportTypeData* page, CReportDataItemBase* previous, const CStr& reportTitle,
                       const CStr& itemTitle, CReportModel& model);

  void AddRow(const CStr& label, const CStr& value, const CStr& unit);
  /// Gives the table its five untitled columns; call it once.
  void BuildColumns();

 private:
  CStr reportTitle_;
  std::array<CDataSetColumn*, 5> dataSets_;
};
