#include "gasads_sample/collected/po_table.h"

#include "foundation/format.h"
#include "report_model/items/report_rect.h"
#include "report_model/items/table_column_info.h"
#include "report_model/report_std_table.h"
#include "texts/gas_collected_data.h"
#include "units/value_types/adsorption_values.h"

double PoTable::GetValueForGroup(std::uint16_t group) const {
  if (IsEmpty()) return 0;
  const PoPoint& first = GetAt(0);
  const PoPoint& last = GetAt(GetCount() - 1);
  if (group <= first.group) return first.value;
  if (group >= last.group) return last.value;
  for (int i = 1; i < GetCount(); ++i) {
    const PoPoint& above = GetAt(i);
    if (above.group <= group) continue;
    const PoPoint& below = GetAt(i - 1);
    const int span = int{above.group} - int{below.group};
    return below.value + (above.value - below.value) * (int{group} - int{below.group}) / span;
  }
  return last.value;
}

double PoTable::GetMeanNonZero() const {
  double sum = 0;
  int count = 0;
  for (const PoPoint& point : *this) {
    if (point.value == 0) continue;
    sum += point.value;
    ++count;
  }
  return count > 0 ? sum / count : sum;
}

double PoTable::GetMean() const {
  double sum = 0;
  for (const PoPoint& point : *this) sum += point.value;
  return IsEmpty() ? 0 : sum / GetCount();
}

void PoTable::SetEntry(int index, double value, std::uint16_t group) {
  if (index < 0 || index >= kMaxCount) return;
  if (index >= GetCount()) SetCount(index + 1);
  GetAt(index) = PoPoint(value, group);
}

CReportDataItemBase* PoTable::AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                          bool headings) const {
  CReportStdTable table(headings, page, previous, text::PoReadingsTitle, 3, kReportLeft, kReportRight, model);
  table.AddColumn(0, L" ")->SetAlignMode2();
  table.AddColumn(1, text::PoReadingGroupHeading)->SetAlignMode2();
  table.AddColumn(2, LoadFormat(text::PoReadingValueHeading) % DPoPress().GetUnitsLabel())->SetAlignMode2();
  for (int row = 0; row < GetCount(); ++row) {
    table.AddString(0, CStr::FromInt(row + 1));
    table.AddString(1, CStr::FromInt(GetAt(row).group));
    table.AddString(2, DPoPress(GetAt(row).value).GetEditText());
  }
  return table.GetItem();
}
