#include "gasads_reports/pore_validation.h"

#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"
#include "texts/units.h"

CReportDataItemBase* AddValidationRows(CReportTypeData* page, CReportModel& model, const CStr& title,
                                       const std::vector<SValidationRow>& rows, CReportDataItemBase* previous) {
  if (!page) return previous;
  CReportOptionsTable list(page, previous, title, kReportLeft, kReportRight, model);
  for (const SValidationRow& row : rows) {
    if (row.warns) {
      list.AddRowAndBlank(row.check, row.verdict, row.comment);
    } else {
      list.AddRow(row.check, CStr(text::Pass));
    }
  }
  list.AddBlankRow();
  return list.GetItem();
}
