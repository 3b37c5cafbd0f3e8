#include "gasads_reports/pore_report_type.h"

void CPoreReportType::ResetErrors() {
  CReportType::ResetErrors();
  headings_.Forget();
}

int CPoreReportType::StartDataSets(int count) { return ::StartDataSets(*this, count, failed_, errorPage_); }
