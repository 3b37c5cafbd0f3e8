// What gas-adsorption samples and report-options files take from the report types.

#include "gasads_reports/sample_reports.h"

#include "foundation/storage/subset_registry.h"
#include "foundation/storage/subset_types.h"
#include "gasads_reports/admin/admin_reports.h"
#include "gasads_reports/gas_ads_report_gen.h"
#include "gasads_reports/isotherm/isotherm_report.h"
#include "gasads_reports/legacy_files.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/summary/summary_report.h"
#include "gasads_sample/catalogue.h"
#include "gasads_sample/sample/gas_ads_sample.h"

void RegisterGasAdsReports() {
  const auto createOptionsFile = [](CFileManager* manager, const CFileSpec& path, EAccessMode mode) {
    return std::make_unique<CGasAdsReportOpt>(GetGasAdsCatalogue(), manager, path, mode);
  };
  RegisterSubsetCreator(subset_type::GasAdsReportOptions, createOptionsFile, ESubsetPriority::Part);

  // The interactive isotherm sets the summary's single-point results, and opens only where there is a summary.
  SetSinglePointSummaryFinder(FindSinglePointSummaryOf);

  GasAdsSampleReportHooks& hooks = GetGasAdsSampleReportHooks();
  hooks.createReportOptions = [](CGasAdsSample& sample) {
    return std::make_unique<CGasAdsReportOpt>(GetGasAdsCatalogue(), &sample);
  };
  hooks.generateReports = [](CGasAdsSample& sample, CReportModel& model) {
    if (CReportOptionsBase* options = sample.GetReportOptions()) CGasAdsReportGen run(sample, *options, &model);
  };
  hooks.importLegacyFile = ImportLegacySampleFile;
  hooks.upgradeVersion1Flags = [](CGasAdsSample& sample) { UpgradeVersion1Flags(sample); };
  RegisterLegacyFileTypes();
  hooks.reportOptionsRead = [](CGasAdsSample& sample, CReportOptionsBase& options) {
    // The adsorptive of older files did not hold the molar mass; the isotherm report did.
    const auto* isotherm =
        dynamic_cast<const CIsothermReportType*>(options.GetReportList().FindById(report_id::Isotherm));
    if (isotherm && isotherm->WasOlderThanVersion6()) sample.GetAdsorptive().MolecularWeight = isotherm->molarMass;
  };
  hooks.adsorptiveChanged = [](CReportOptionsBase& options, const CAnalysisCondAdsorptiveData& adsorptive) {
    if (auto* gas = dynamic_cast<CReportOptionsSubset*>(&options)) gas->SelectHKAdsorptive(adsorptive);
  };
  hooks.buildValidationSection = [](CGasAdsSample& sample, CReportTypeData* page, CReportModel& model,
                                    const GADList& dataSets, CReportDataItemBase* previous) {
    const auto* options = dynamic_cast<CReportOptionsSubset*>(sample.GetReportOptions());
    const auto* validation =
        options ? dynamic_cast<CValidationReportType*>(options->GetReports().FindGasReportType(report_id::Validation))
                : nullptr;
    return validation ? validation->BuildValidationSection(page, model, dataSets, previous) : previous;
  };
}
