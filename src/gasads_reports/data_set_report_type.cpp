#include "gasads_reports/data_set_report_type.h"

void CDataSetReportType::ResetErrors() {
  CReportType::ResetErrors();
  headings_.Forget();
}

int CDataSetReportType::StartDataSets(int count) { return ::StartDataSets(*this, count, failed_, errorPage_); }
