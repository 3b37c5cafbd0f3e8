#include "app/app_5917.h"

#include "app/analyzer_unit.h"
#include "app/degas_unit.h"
#include "app/ordane_lib_main_frame.h"
#include "chemisorption_method/metals/material.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/heat/ui/hoa_report_editor_ordane.h"
#include "chemisorption_reports/report_catalogue.h"
#include "degas/startup/inst_init_529.h"
#include "degas/unit/inst_config_529.h"
#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "foundation/storage/subset_types.h"
#include "gasads_reports/interactive_pages.h"
#include "gasads_reports/kernels/model_id.h"
#include "gasads_reports/report_catalogue.h"
#include "gasads_reports/sample_reports.h"
#include "gasads_reports/thickness/ui/surface_area_selector.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "instrument/config/inst_config_base.h"
#include "instrument/startup/inst_init_5917.h"
#include "instrument/startup/start_settings.h"
#include "instrument/unit/analyzer_menu.h"
#include "python_reports/chemisorption/ligar_user_def_report_type.h"
#include "python_reports/ui/script_wait_dialog.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_views/report_presenter.h"
#include "samples/repository/repository_map.h"
#include "samples/sample_base.h"
#include "script_tests/anl_script.h"
#include "script_tests/step_library.h"
#include "script_tests/ui/script_test_commands.h"
#include "script_tests/ui/step_editor.h"
#include "shell/commands.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "shell/ui/unit_selection_dialog.h"
#include "texts/file_selector.h"
#include "texts/shell.h"
#include "ui_framework/files/file_status.h"
#include "ui_framework/menus/menu.h"
#include "units/base_units.h"

namespace {

constexpr auto kProductCode = L"5917";
/// The mode under which the file manager lists the creators of chemisorption files.
constexpr int kChemisorptionCreator = 1;
constexpr unsigned kReportableStatuses = sample_status::Complete | sample_status::Analyzing | sample_status::Entered;

void RegisterDocumentTypes(DocumentTypes& types) {
  using namespace subset_type;
  types.Register(ChemSample,
                 {.pattern = CDefaults::GetExtension(ChemSample), .isNewDocumentType = true, .hasStatus = true});
  types.Register(ChemMethod, {.pattern = CDefaults::GetExtension(ChemMethod), .hasStatus = true});
  for (const SubsetType type : {ChemConditions, Adsorptive, ChemReportOptions})
    types.Register(type, {.pattern = CDefaults::GetExtension(type)});
  types.RegisterReportTypes(ChemSample, kReportableStatuses);
  // Gas-adsorption samples share the extensions, which keep meaning the chemisorption documents.
  types.Register(GasAdsSample,
                 {.pattern = CDefaults::GetExtension(GasAdsSample), .hasStatus = true, .ownsPattern = false});
  types.Register(GasAdsConditions, {.pattern = CDefaults::GetExtension(GasAdsConditions), .ownsPattern = false});
  types.Register(GasAdsReportOptions, {.pattern = CDefaults::GetExtension(GasAdsReportOptions), .ownsPattern = false});
  types.RegisterReportTypes(GasAdsSample, kReportableStatuses);
  CSampleBase::SetReportMask(types.GetReportMask());
}

void CheckRepository(CFileSubsystem& files) {
  CRepositoryMap map(CRepositoryMap::RootIn(files.GetDirectory(EDirectoryKind::Repository).GetFolderText()));
  if (map.IsValid()) return;
  CMsgBox::Error(text::RepositoryMapRebuilding);
  map.Generate();
}

}  // namespace

/// Keeps the temperatures of an analysis in the same scale as all other temperatures.
class C5917App::CTieUnits5917 final : public CBaseUnitsNotify {
 public:
  CTieUnits5917() { OnUnitChanged(AbsTemp_T::Instance(), GetBaseUnits().GetActiveUnitId(AbsTemp_T::Instance())); }

  void OnUnitChanged(CUnitsType kind, EUnit unit) override {
    if (kind != AbsTemp_T::Instance()) return;
    if (unit == EUnit::Kelvin) GetBaseUnits().SetActiveUnit(AbsAnlTemp_T::Instance(), EUnit::AnalysisKelvin);
    if (unit == EUnit::Celsius) GetBaseUnits().SetActiveUnit(AbsAnlTemp_T::Instance(), EUnit::AnalysisCelsius);
  }
};

C5917App::C5917App() = default;

C5917App::~C5917App() = default;

void C5917App::SetupProduct() {
  BuildProductFeatureTable(kProductCode);
  RegisterChemisorptionSubsetTypes();
  RegisterGasAdsSubsetCreators();
  RegisterGasAdsReports();
  RegisterGasAdsInteractivePages();
  RegisterThicknessCurveExport();
  SetOption(EOption::ChemisorptionReports);
  SetOption(EOption::GasAdsReports);
  SetOption(EOption::MicroporeReports);
  GetReportHooks().openReportWindow = PresentReport;
  GetReportHooks().getReportFile = GetReportFile;
}

std::unique_ptr<CMainFrameBase> C5917App::CreateMainFrame() { return std::make_unique<COrdaneLibMainFrame>(); }

std::unique_ptr<CFileSubsystem> C5917App::CreateFileSubsystem() {
  auto files = std::make_unique<CFileSubsystem>(kProductCode);
  files->GetFileManager().SetAcceptedFileIds({{attribute::Creator, kProductCode, kChemisorptionCreator},
                                              {attribute::Creator, L"6143", kChemisorptionCreator}});
  files->GetFileManager().SetSecondFileIds({{attribute::Creator, L"6190Ligar", kChemisorptionCreator}});
  if (IsOptionSet(EOption::LogonAndAudit)) CheckRepository(*files);
  return files;
}

bool C5917App::RegisterReportCatalogues(CFileSubsystem& files) {
  // After a failure the user has been told, and goes on with the reports that there are.
  const bool made = CreateOrdaneReportCatalogue(files, CreateReportType<CLigarUserDefReportType>);
  CreateGasAdsReportCatalogue(files);
  // The gas-adsorption types read the same options file, so the user hears at once whether that fails them too.
  if (!made) files.FindDefaultSubset(subset_type::GasAdsSample);
  return true;
}

void C5917App::InitFileTypes(CMainFrameBase& frame) {
  RegisterDocumentTypes(frame.GetDocumentTypes());
  // The degas units decide how samples degas; the count that the settings give holds until the units start.
  FollowDegasUnitCount(ReadProfileValueAt(GetSettingsFile(), EProfileSection::Private, L"Drystages"));
  // The Degas menu stands in the window from its first paint; the units start after the analyzers.
  PrepareDegasChain();
  frame.MainMenu().OnCommand(command::NewGasAdsSample, this,
                             [&frame] { frame.NewDocument(subset_type::GasAdsSample); });
  frame.MainMenu().OnCommand(command::Units, this, [&frame] { ShowUnitSelectionDialog(&frame); });
  RegisterHOACommand(frame);
  SetScriptTestFileTypesRegistrar([&frame](int kind) { RegisterScriptTestFileTypes(kind, frame.GetDocumentTypes()); });
  SetScriptSubEditorMaker(CreateScriptStepEditor);
  SetJobWaitMaker(OpenScriptWait);
  tiedUnits_ = std::make_unique<CTieUnits5917>();
  materials_ = CMaterial::OpenMaterialDatabase(&GetFileSubsystem()->GetFileManager());
  frame.MainMenu().OnCommand(command::ActiveMetals, this, [this] { materials_->OpenMetalsWindow(); });
}

std::unique_ptr<CCoordSubset> C5917App::CreateDefaultSample(CFileManager* manager, const CFileSpec& path,
                                                            EAccessMode mode) {
  return std::make_unique<COrdaneDefaultSample>(manager, path, mode);
}

std::vector<CFileSpec> C5917App::GetFoldersReadAtStart() const {
  std::vector<CFileSpec> folders = CBaseApp::GetFoldersReadAtStart();
  for (const CStr& unitFolder : {CStr(), CStr(CInstConfig529::kFolder)}) {
    const auto [settings, calibration] = CInstConfigBase::GetUnitFolders(unitFolder);
    folders.push_back(settings);
    if (calibration.GetPath() != settings.GetPath()) folders.push_back(calibration);
  }
  return folders;
}

void C5917App::PostStartup() {
  CDFTModelID::Init();
  PostAnalyzerStart(EquipAnalyzer);
  StartDegasChain();
  // After the degas chain has counted its units anew from their sections, which it starts by.
  TellUnreadableStartSettings({{EUnitKind::Analyzer, kMaxAnalyzers}, {EUnitKind::Degas, kMaxDegasUnits}});
}

void C5917App::CloseProductDocuments() { materials_.reset(); }

void C5917App::ExitInstance() {
  tiedUnits_.reset();
  EndDegasChain();
  CBaseApp::ExitInstance();
}
