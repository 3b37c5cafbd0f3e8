#include "gasads_reports/pore_report_type.h"

#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"

CReportDataItemBase* CPoreReportType::BuildReport(int output, CReportModel& model, CReportTypeData* page,
                                                  const GADList& dataSets, CReportDataItemBase* previous) {
  if (!page) return previous;
  if (WarnsAbovePages()) previous = AddValidationWarning(dataSets, page, previous);
  if (IsErrorOutput(output)) return DoError(page, model, previous);
  if (dataSets.GetCount() == 0) {
    ReportNoDataError();
    return previous;
  }
  return BuildOutputPage(output, model, page, dataSets, previous);
}

bool CPoreReportType::FailDataSet(int index, TextId reason, TextId sampleReason) {
  failed_[index] = errorPage_ = true;
  if (reason != TextId::None) AddError(reason);
  if (index != 0) return true;
  if (sampleReason != TextId::None) AddError(sampleReason);
  return false;
}

void CPoreReportType::ReadAdsorptionPoints(const GAD& dataSet, const CPressureRange& range,
                                           std::vector<CKQPoint>& relative, std::vector<CKQPoint>& absolute) const {
  PointTable points;
  dataSet.GetPoints(points, 1, GetOptionCode(), range, GAD::Adsorption, false);
  relative.assign(points.begin(), points.end());
  dataSet.GetPoints(points, 0, GetOptionCode(), range, GAD::Adsorption, false);
  absolute.assign(points.begin(), points.end());
}
