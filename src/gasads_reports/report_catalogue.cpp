#include "gasads_reports/report_catalogue.h"

#include "foundation/storage/subset_types.h"
#include "gasads_reports/admin/admin_reports.h"
#include "gasads_reports/admin/validation_report.h"
#include "gasads_reports/alphas/alphas_report.h"
#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/fratio/fratio_report.h"
#include "gasads_reports/freundlich/freundlich_report.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/isotherm/isotherm.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/manufacturing/manu_isotherm.h"
#include "gasads_reports/mp/mp_report_type.h"
#include "gasads_reports/report_list.h"
#include "gasads_reports/summary/summary_report.h"
#include "gasads_reports/temkin/temkin_report.h"
#include "gasads_reports/tplot/tplot_report.h"
#include "gasads_reports/user_defined/gas_user_report.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/python_reports.h"

std::vector<SGasCatalogueRow> GasAdsCatalogueRows() {
  // Each report type takes its place here: the summary, the isotherm, BET, Langmuir, Freundlich, Temkin, t-plot,
  // alpha-s, f-ratio, BJH and D-H adsorption and desorption, Horvath-Kawazoe, the DFT dual model (optional), DFT pore
  // size and surface energy, Dubinin, MP, the user's own (optional), then options, sample log, validation and the
  // manufacturing isotherm.
  return {
      {{CreateReportType<CSummaryReport>, text::SummaryTitle}},
      {{CreateReportType<Isotherm>, text::GasIsothermReportName}},
      {{CreateReportType<CBETReportType>, text::BetReportName}},
      {{CreateReportType<CLangmuirReportType>, text::LangmuirReportTitle}},
      {{CreateReportType<CFreundlichReportType>, text::FreundlichReportTitle}},
      {{CreateReportType<CTemkinReportType>, text::TemkinReportTitle}},
      {{CreateReportType<CTPlotReportType>, text::TPlotTitle}},
      {{CreateReportType<CAlphaSReportType>, text::AlphaSTitle}},
      {{CreateReportType<CFPlotReportType>, text::FRatioTitle}},
      {{CreateReportType<CBJHAdReportType>, text::BjhAdsorptionTitle}},
      {{CreateReportType<CBJHDesReportType>, text::BjhDesorptionTitle}},
      {{CreateReportType<CDHAdReportType>, text::DhAdsorptionTitle}},
      {{CreateReportType<CDHDesReportType>, text::DhDesorptionTitle}},
      {{CreateReportType<CHorvathKawazoe>, text::HorvathKawazoeTitle}},
      {{CreateReportType<CDFTDualModelReportType>, text::DftDualModelTitle}, true},
      {{CreateReportType<CDFTPoreSizeReportType>, text::DftPoreSizeTitle}},
      {{CreateReportType<CDFTSurfaceEnergyReportType>, text::DftSurfaceEnergyTitle}},
      {{CreateReportType<CDubininReportType>, text::DubininTitle}},
      {{CreateReportType<CMPMethod>, text::MpMethodTitle}},
      {{CreateReportType<CGasUserDefReportType>, text::GasUserReportTitle}, true},
      {{CreateReportType<COptionsReportType>, text::GasOptionsReportName}},
      {{CreateReportType<CSmpLogReportType>, text::SampleLogReportName}},
      {{CreateReportType<CValidationReport>, text::ValidationReportName}},
      {{CreateReportType<CManuIsotherm>, text::ManuIsothermName}},
  };
}

namespace {

std::vector<SCatalogueRow> KeptRows(const std::vector<SGasCatalogueRow>& rows) {
  std::vector<SCatalogueRow> kept;
  for (const SGasCatalogueRow& row : rows) {
    if (!row.optional || !IsOptionSet(EOption::BasicGasReports)) kept.push_back(row.row);
  }
  return kept;
}

}  // namespace

bool FillGasAdsReportCatalogue(CReportListBase& catalogue, CFileManager& manager, const CFileSpec& optionsFile,
                               const std::vector<SGasCatalogueRow>& rows) {
  return FillReportCatalogue(catalogue, manager, optionsFile, KeptRows(rows));
}

bool CreateGasAdsReportCatalogue(CFileSubsystem& files) {
  // Nothing of a start needs the gas-adsorption report types, so they are made when they are first asked for, as the
  // options of this moment choose them.
  return files.RegisterDefaultSubset(
      subset_type::GasAdsSample, std::make_unique<ReportList>(),
      [&manager = files.GetFileManager(), optionsFile = CDefaults::GetDefaultSampleSpec(),
       rows = KeptRows(GasAdsCatalogueRows()), mode = CatalogueAccessMode()](CReportListBase& catalogue) {
        FillReportCatalogue(catalogue, manager, optionsFile, rows, mode);
      });
}
