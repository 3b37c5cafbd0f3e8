#include "report_model/report_exchange_table.h"

#include "report_model/report_model.h"

CReportExchangeTable::CReportExchangeTable(CReportTypeData* page, CReportDataItemBase* previous,
                                           const CStr& reportTitle, const CStr& itemTitle, CReportModel& model)
    : CTableBuilderBase(page, previous, itemTitle, kReportLeft, kReportRight), reportTitle_(reportTitle) {
  for (CDataSetColumn*& dataSet : dataSets_) dataSet = model.AddDataSetColumn();
}

void CReportExchangeTable::AddRow(const CStr& label, const CStr& value, const CStr& unit) {
  const std::array cells{reportTitle_, GetItem()->GetTitle(), label, value, unit};
  for (size_t i = 0; i < cells.size(); ++i) dataSets_[i]->AddString(cells[i]);
}

void CReportExchangeTable::BuildColumns() {
  for (CDataSetColumn* dataSet : dataSets_) GetItem()->AppendColumn(CStr(), dataSet);
}
