#include "chemisorption_reports/report_catalogue.h"

#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/ordane_report_gen.h"
#include "chemisorption_reports/types/difference_report.h"
#include "chemisorption_reports/types/freundlich_report.h"
#include "chemisorption_reports/types/isotherm_report.h"
#include "chemisorption_reports/types/langmuir_report.h"
#include "chemisorption_reports/types/log_report.h"
#include "chemisorption_reports/types/manu_isotherm.h"
#include "chemisorption_reports/types/options_report.h"
#include "chemisorption_reports/types/sinfelt_report.h"
#include "chemisorption_reports/types/temkin_report.h"
#include "foundation/msg_box.h"
#include "foundation/storage/subset_types.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "texts/chem_reports.h"
#include "texts/python_reports.h"

namespace {

void ConnectSamplesToGenerator() {
  SampleReportHooks& hooks = GetSampleReportHooks();
  hooks.generateReports = [](COrdaneSample& sample, CReportModel& model) { COrdaneReportGen run(sample, &model); };
  hooks.prepareReports = [](COrdaneSample& sample) { return std::make_shared<COrdaneReportGen>(sample); };
}

}  // namespace

EAccessMode CatalogueAccessMode() {
  return IsOptionSet(EOption::LogonAndAudit) ? EAccessMode::Inspect : EAccessMode::Read;
}

bool FillReportCatalogue(CReportListBase& catalogue, CFileManager& manager, const CFileSpec& optionsFile,
                         std::span<const SCatalogueRow> rows, EAccessMode mode) {
  catalogue.SetOwning(true);
  catalogue.RemoveAll();
  for (const auto& [create, name] : rows) {
    if (!create) continue;
    std::unique_ptr<CReportTypeBase> type = create(&manager, optionsFile, mode);
    if (!type || !type->IsValid()) {
      CMsgBox::Error(LoadFormat(text::ReportTypeNotCreated) % CStr(name));
      return false;
    }
    catalogue.Adopt(std::move(type));
  }
  return true;
}

bool FillOrdaneReportCatalogue(CReportListBase& catalogue, CFileManager& manager, const CFileSpec& optionsFile,
                               const ReportTypeCreator& userDefined) {
  // The order is that of the reports' pages, and of the bits that exclude a point from them.
  const SCatalogueRow rows[] = {
      {CreateReportType<CLigarIsothermReport>, text::IsothermName},
      {CreateReportType<COrdaneDifferenceReportType>, text::DifferenceReportName},
      {CreateReportType<COrdaneSinfeltReportType>, text::SinfeltReportName},
      {CreateReportType<CLigarLangmuirReportType>, text::LangmuirReportName},
      {CreateReportType<CLigarFreundlichReportType>, text::FreundlichReportName},
      {CreateReportType<CLigarTemkinReportType>, text::TemkinReportName},
      {userDefined, text::ChemUserReportName},
      {CreateReportType<COrdaneOptionsReport>, text::OptionsReportName},
      {CreateReportType<COrdaneLogReport>, text::LogReportName},
      {CreateReportType<CLigarManuIsotherm>, text::ManuIsothermName},
  };
  ConnectSamplesToGenerator();
  return FillReportCatalogue(catalogue, manager, optionsFile, rows);
}

bool CreateOrdaneReportCatalogue(CFileSubsystem& files, const ReportTypeCreator& userDefined,
                                 const CFileSpec& optionsFile) {
  files.RegisterDefaultSubset(subset_type::ChemSample, std::make_unique<CReportListBase>());
  return FillOrdaneReportCatalogue(*files.FindDefaultSubset(subset_type::ChemSample), files.GetFileManager(),
                                   optionsFile.IsEmpty() ? CDefaults::GetDefaultSampleSpec() : optionsFile,
                                   userDefined);
}
