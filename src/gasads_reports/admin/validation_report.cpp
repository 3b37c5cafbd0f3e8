#include "gasads_reports/admin/validation_report.h"

#include "gasads_reports/report_items.h"
#include "report_model/report_options_base.h"
#include "report_model/report_options_table.h"

CReportDataItemBase* CValidationReport::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                       CReportDataItemBase* previous, bool show) {
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  // The types that it may check are those of the report list that it belongs to.
  const auto* options = dynamic_cast<const CReportOptionsBase*>(GetParent());
  for (const ReportId id : kListed) {
    const CReportTypeBase* type = options ? options->GetReportList().FindReportType(id) : nullptr;
    if (type) list.AddYesNoText(type->GetDisplayName() + L":", IsReportChecked(id - 100));
  }
  return list.GetItem();
}
