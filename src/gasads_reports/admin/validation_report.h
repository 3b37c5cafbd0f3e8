#pragma once

#include "gasads_reports/admin/admin_reports.h"
#include "gasads_reports/editable_report_type.h"

/// The validation report as the catalogue offers it: a form that ticks the report types that it checks, and the list
/// of them in the options report.
class CValidationReport final : public TFormReportType<CValidationReport, CValidationReportType, 11916> {
 public:
  /// The report types that the form and the options list offer, in their order.
  static constexpr ReportId kListed[] = {102, 103, 104, 113, 114, 105, 117, 106,
                                         107, 120, 121, 108, 118, 119, 109, 110};

  using TFormReportType::TFormReportType;

  /// A row for each listed report type that the sample's report list holds: whether it is checked.
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;

  bool Edit(CContainer* window) override;
};
