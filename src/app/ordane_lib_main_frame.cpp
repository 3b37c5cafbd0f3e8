#include "app/ordane_lib_main_frame.h"

#include "app/audit_mode.h"
#include "app/file_commands/convert_files.h"
#include "app/file_commands/document_commands.h"
#include "app/file_commands/report_commands.h"
#include "app/file_commands/save_as.h"
#include "app/file_commands/thickness_export.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "instrument/calibration/calibration_file_keeper.h"
#include "instrument/startup/init_startup_type.h"
#include "report_model/report_dest.h"
#include "samples/sample_base.h"
#include "samples/sample_reports.h"
#include "script_tests/step_library.h"
#include "shell/commands.h"
#include "shell/file_subsystem.h"
#include "ui_framework/menus/icons.h"
#include "ui_framework/menus/menu.h"

namespace {
constexpr auto kThermalTranspirationKey = L"ThermalTransp";
}

COrdaneLibMainFrame::COrdaneLibMainFrame()
    : thermalTranspiration_(
          ReadProfileValueAt(GetSettingsFile(), EProfileSection::Private, kThermalTranspirationKey, 1) != 0) {
  setWindowIcon(LoadIcon(icon::Product));
  if (IsOptionSet(EOption::LogonAndAudit)) auditMode_ = std::make_unique<AuditMode>(*this);
}

COrdaneLibMainFrame::~COrdaneLibMainFrame() {
  UpdateProfileIntAt(GetSettingsFile(), EProfileSection::Private, kThermalTranspirationKey, thermalTranspiration_, 1);
  DeleteWindows();
  CInitStartupType::CloseAllUnitSystems();
}

void COrdaneLibMainFrame::InitFrame() {
  CMainFrameBase::InitFrame();
  if (auditMode_) auditMode_->BindCommands();
  Subscribe(
      EEventKind::FrameMessage, this, [] { CInitStartupType::NotifyAllControllers(); }, frame_message::UserChanged);
  documentCommands_ = std::make_unique<DocumentCommands>(*this, *GetFileSubsystem());
  reportCommands_ = std::make_unique<ReportCommands>(*this, *GetFileSubsystem());
  MainMenu().OnCommand(command::ConvertFiles, this, [this] { ConvertFiles(*this, *GetFileSubsystem()); });
  MainMenu().OnCommand(command::ExportThicknessCurve, this, [this] { ExportThicknessCurve(*this); });
  MainMenu().OnCommand(command::ThermalTranspiration, this, &COrdaneLibMainFrame::ToggleThermalTranspiration);
}

void COrdaneLibMainFrame::UpdateMenus() {
  CMainFrameBase::UpdateMenus();
  for (const CommandId option : {command::DefaultMethod, command::SampleNaming, command::FirstAuditOption,
                                 command::SecondAuditOption, command::ActiveMetals, command::MaterialProperties})
    MainMenu().EnableMenuItem(option, !IsUserRestricted());
  MainMenu().CheckMenuItem(command::ThermalTranspiration, thermalTranspiration_);
  MainMenu().EnableMenuItem(command::ExportThicknessCurve, FindActiveGasAdsSample(*this) != nullptr);
}

void COrdaneLibMainFrame::ToggleThermalTranspiration() {
  thermalTranspiration_ = !thermalTranspiration_;
  PostMessage(frame_message::GraphSettingsChanged);
}

CContainer* COrdaneLibMainFrame::NewDocument(SubsetType type) { return documentCommands_->NewDocument(type); }

bool COrdaneLibMainFrame::SaveDocumentAsChecked(CContainer& window, bool reopen) {
  return SaveDocumentAs(*this, *GetFileSubsystem(), window, reopen);
}

bool COrdaneLibMainFrame::IsSample(const CCoordSubset& subset) const {
  return dynamic_cast<const CSampleBase*>(&subset) != nullptr;
}

bool COrdaneLibMainFrame::CanReport(const CCoordSubset& subset) const {
  const auto* sample = dynamic_cast<const CSampleBase*>(&subset);
  return sample && !sample->IsDefaultSubset() && sample->IsTypeEnabled();
}

void COrdaneLibMainFrame::ShowReports(CCoordSubset& subset) {
  if (auto* sample = dynamic_cast<CSampleBase*>(&subset)) OpenSampleReport(*sample, CReportDest());
}

void COrdaneLibMainFrame::StartUnits(int kind) { CInitStartupType::RunStart(static_cast<EUnitKind>(kind)); }

bool COrdaneLibMainFrame::QueryCloseInstruments() {
  return CInitStartupType::QueryCloseAllKinds() && QueryEndWithUnsavedCalibrations();
}

void COrdaneLibMainFrame::CloseInstruments() {
  CInitStartupType::CloseAllUnitSystems();
  // The units' scripts have gone with them; the step prototypes follow.
  ReleaseScriptStepTables();
}
