#include "chemisorption_reports/ordane_report_type.h"

#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/report_drawing.h"

CReportDataItemBase* COrdaneReportType::DoError(CReportTypeData* page, CReportModel& model,
                                                CReportDataItemBase* previous) const {
  if (HasErrors()) return AddNotes(CStr(), GetErrors(), page, model, previous);
  const CStr mistake[] = {L"9997- (INTERNAL) ::DoError called with no errors."};
  return AddNotes(CStr(), mistake, page, model, previous);
}

COrdaneSample* COrdaneReportType::GetSample() { return dynamic_cast<COrdaneSample*>(GetRoot()); }
