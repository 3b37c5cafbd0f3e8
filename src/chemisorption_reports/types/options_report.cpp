#include "chemisorption_reports/types/options_report.h"

#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/report_subset_types.h"
#include "report_model/export_opts.h"
#include "texts/chem_reports.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::ChemisorptionReports, report_id::ChemOptions, text::OptionsReportTitle,
                                    text::ChemOptionsReportName, false};

}  // namespace

COrdaneOptionsReport::COrdaneOptionsReport(CFileManager* manager, const CFileSpec& path, EAccessMode mode)
    : COrdaneReportType(manager, path, mode, kIdentity) {
  Load();
}

COrdaneOptionsReport::COrdaneOptionsReport(CCoordSubset* parent) : COrdaneReportType(parent, kIdentity) { Load(); }

std::unique_ptr<CReportTypeBase> COrdaneOptionsReport::CreateInstance(CCoordSubset* parent) const {
  return std::make_unique<COrdaneOptionsReport>(parent);
}

SubsetType COrdaneOptionsReport::GetTypeId() const { return subset_type::ChemOptionsReport; }

CStr COrdaneOptionsReport::GetTypeKey() const { return L"OptionsReportType"; }

CStr COrdaneOptionsReport::GetDisplayName() const { return L"Options Report"; }

CReportDataItemBase* COrdaneOptionsReport::BuildSubReport(int, COrdaneSample& sample, CReportTypeData* page,
                                                          COrdaneReportGen&, CReportModel& model,
                                                          CReportDataItemBase* previous) {
  CExportOpts options;
  options.quantities = options.codes = true;
  previous = sample.AddToReport(page, model, options, previous);
  // The listing has the events only once the analysis is over.
  const bool running = sample.GetTypeWord() == sample_status::Analyzing;
  return running ? sample.AddCollectedSummary(page, model, previous) : previous;
}
