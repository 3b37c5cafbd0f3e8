#include "report_model/report_std_table.h"

#include "report_model/report_model.h"

namespace {

constexpr const wchar_t* kBlank = L" ";

}  // namespace

CReportStdTable::CReportStdTable(CReportTypeData* page, CReportDataItemBase* previous, const CStr& title,
                                 int columnCount, int left, int right, CReportModel& model)
    : CReportStdTable(true, page, previous, title, columnCount, left, right, model) {}

CReportStdTable::CReportStdTable(bool show, CReportTypeData* page, CReportDataItemBase* previous, const CStr& title,
                                 int columnCount, int left, int right, CReportModel& model)
    : CTableBuilderBase(page, previous, title, left, right) {
  for (int i = 0; i < columnCount; ++i) dataSets_.push_back(model.AddDataSetColumn());
  GetItem()->SetSwitch(ETableSwitch::ShowHeadings, show);
  SetSuppressed(!show);
}

CDataSetColumn* CReportStdTable::DataSet(int column) const {
  return column >= 0 && column < GetColumnCount() ? dataSets_[column] : nullptr;
}

STableColumnInfo* CReportStdTable::AddColumn(int column, const CStr& heading) {
  CDataSetColumn* dataSet = DataSet(column);
  if (!dataSet) return nullptr;
  STableColumnInfo* info =
      GetItem()->AddColumn(static_cast<int>(dataSet->GetNumber()), suppressed_ ? CStr(kBlank) : heading, dataSet);
  info->displayWidth = std::min(info->displayWidth, GetItem()->GetRect().Width() / GetColumnCount());
  return info;
}

STableColumnInfo* CReportStdTable::GetColumnInfo(int column) const {
  const CDataSetColumn* dataSet = DataSet(column);
  return dataSet ? GetItem()->FindRecordedColumn(dataSet->GetNumber()) : nullptr;
}

void CReportStdTable::AddString(int column, const CStr& text) {
  if (CDataSetColumn* dataSet = DataSet(column)) dataSet->AddString(text);
}

void CReportStdTable::AddNumber(int column, double value) {
  if (CDataSetColumn* dataSet = DataSet(column)) dataSet->AddDouble(value);
}

void CReportStdTable::AddBlankRow() {
  for (CDataSetColumn* dataSet : dataSets_) {
    if (dataSet->GetKind() == EDataSetKind::Doubles) {
      dataSet->AddMissing();
    } else {
      dataSet->AddString(CStr());
    }
  }
}

void CReportStdTable::ClearColumn(int column) {
  if (CDataSetColumn* dataSet = DataSet(column)) dataSet->Clear();
}

void CReportStdTable::ClearAll() {
  for (CDataSetColumn* dataSet : dataSets_) dataSet->Clear();
}

void CReportStdTable::SetSuppressed(bool on) {
  suppressed_ = on;
  if (on) GetItem()->SetTitle(kBlank);
}
