#include "gasads_sample/collected/quasi_bivex_table.h"

#include "foundation/format.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_std_table.h"
#include "texts/gas_collected_data.h"
#include "units/value_types/result_values.h"
#include "units/value_types/sample_values.h"

const CQuasiBivexPoint* CQuasiBivexTable::FindForGroup(std::uint16_t group) const {
  if (IsEmpty()) return nullptr;
  for (const CQuasiBivexPoint& point : *this)
    if (point.group >= group) return &point;
  return &GetAt(GetCount() - 1);
}

double CQuasiBivexTable::GetAmountForGroup(std::uint16_t group) const {
  const CQuasiBivexPoint* point = FindForGroup(group);
  return point ? point->amount : 0;
}

double CQuasiBivexTable::GetPressureForGroup(std::uint16_t group) const {
  const CQuasiBivexPoint* point = FindForGroup(group);
  return point ? point->pressure : 0;
}

CReportDataItemBase* CQuasiBivexTable::AddToReport(CReportTypeData* page, CReportModel& model,
                                                   CReportDataItemBase* previous, bool headings) const {
  if (IsEmpty()) return previous;
  CReportStdTable table(headings, page, previous, text::QuasiEquilibriumTitle, 4, kReportLeft, kReportRight, model);
  // The row and the group are whole numbers.
  table.AddColumn(0, L" ")->SetFixedDecimals(0);
  table.AddColumn(1, text::QuasiEquilibriumGroupHeading)->SetFixedDecimals(0);
  table.AddColumn(2, LoadFormat(text::QuasiEquilibriumPressureHeading) % DPressureAbs().GetUnitsLabel())
      ->SetAlignMode2();
  table.AddColumn(3, text::QuasiEquilibriumAmountHeading)->SetAlignMode2();
  for (int row = 0; row < GetCount(); ++row) {
    const CQuasiBivexPoint& point = GetAt(row);
    table.AddNumber(0, row);
    table.AddNumber(1, point.group);
    table.AddString(2, DPressureAbs(point.pressure).GetDisplayText());
    table.AddString(3, DDoseAmount(point.amount).GetDisplayText());
  }
  return table.GetItem();
}
