#include "chemisorption_reports/types/log_report.h"

#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/report_subset_types.h"
#include "report_model/export_opts.h"
#include "samples/sample_log.h"
#include "texts/chem_reports.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::ChemisorptionReports, report_id::ChemSampleLog, text::LogReportTitle,
                                    text::ChemLogReportName, false};

}  // namespace

COrdaneLogReport::COrdaneLogReport(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : COrdaneReportType(manager, path, mode, kIdentity) {
  Load();
}

COrdaneLogReport::COrdaneLogReport(CCoordSubset* parent) : COrdaneReportType(parent, kIdentity) { Load(); }

std::unique_ptr<CReportTypeBase> COrdaneLogReport::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<COrdaneLogReport>(parent);
}

SubsetType COrdaneLogReport::GetTypeId() const { return subset_type::ChemLogReport; }

CStr COrdaneLogReport::GetTypeKey() const { return L"SampleLogType"; }

CStr COrdaneLogReport::GetDisplayName() const { return L"Sample Log"; }

CReportDataItemBase* COrdaneLogReport::BuildSubReport(int, COrdaneSample& sample, CReportTypeData* page,
                                                      COrdaneReportGen&, CReportModel& model,
                                                      CReportDataItemBase* previous) {
  return sample.GetSampleLog()->AddToReport(page, model, CExportOpts(), previous);
}
