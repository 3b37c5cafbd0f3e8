#include "shell/defaults.h"

#include <chrono>

#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "foundation/storage/file_type_data.h"
#include "foundation/storage/subset_types.h"
#include "foundation/storage/write_failure.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "shell/commands.h"
#include "shell/main_frame.h"
#include "shell/passwords.h"
#include "texts/shell.h"
#include "ui_framework/menus/menu.h"
#include "units/base_units.h"

namespace {

CDefaults* instance = nullptr;

constexpr auto kFillHistogramKey = L"FillHist";
constexpr auto kStartServiceModeKey = L"StartServiceMode";

constexpr std::chrono::hours kLongestServiceMode{72};
constexpr std::uint32_t kServiceModeCheckMilliseconds = 60'000;

struct DocumentFileType {
  EFileType fileType;
  std::vector<SubsetType> subsetTypes;
};

/// The types without a name are the documents of sister products.
const std::vector<DocumentFileType>& DocumentFileTypes() {
  using namespace subset_type;
  static const std::vector<DocumentFileType> table = {
      {EFileType::Sample, {GasAdsSample, ChemSample, 551, 625, 1300, 1401, 1451}},
      {EFileType::AnalysisConditions, {GasAdsConditions, ChemConditions, 552, 627, 1303, 1403, 1453}},
      {EFileType::ReportOptions, {GasAdsReportOptions, ChemReportOptions, 554, 629, 1304, 1404, 1454}},
      {EFileType::Adsorptive, {Adsorptive}},
      {EFileType::Method, {GasAdsMethod, ChemMethod}},
      {EFileType::MaterialProperties, {553, 634, 1302}},
      {EFileType::Penetrometer, {628}},
      {EFileType::DegasConditions, {DegasConditions}},
      {EFileType::SampleTube, {SampleTube}},
      {EFileType::ScriptTest, {ScriptTest}},
      {EFileType::DegasScriptTest, {DegasScriptTest}},
  };
  return table;
}

bool ReadFlag(const CFileSpec& settings, const CStr& key) {
  return ReadProfileValueAt(settings, EProfileSection::Private, key) != 0;
}

EReportDestinationEnum DestinationNamed(const CStr& name) {
  for (const auto destination : {EReportDestinationEnum::Printer, EReportDestinationEnum::File}) {
    if (name == CReportDest::GetDestinationText(static_cast<int>(destination))) return destination;
  }
  return EReportDestinationEnum::Screen;
}

void AnnounceGraphSettings() {
  if (CMainFrameBase* frame = GetMainFrame()) frame->PostMessage(frame_message::GraphSettingsChanged);
}

}  // namespace

CDefaults* GetDefaults() { return instance; }

CDefaults::CDefaults() {
  instance = this;
  const CFileSpec settings = GetSettingsFile();
  if (!settings.Exists()) {
    CMsgBox::Error(LoadFormat(text::SettingsFileMissing) % settings.GetPath());
    return;
  }
  // Without its settings the program would come up without its units, and would keep no setting that the user changed.
  if (!IniFile(settings.GetPath().Str()).IsReadable()) {
    const int error = LastFileError();
    CMsgBox::Error(LoadFormat(text::SettingsFileUnreadable) % settings.GetPath() % GetErrorText(error));
    return;
  }
  valid_ = true;
  ReadINI(settings);
}

CDefaults::~CDefaults() {
  if (zMenu* menu = GetMainMenu()) menu->UnsubscribeAll(this);
  if (serviceModeTimer_.IsRunning()) LeaveServiceMode();
  if (instance == this) instance = nullptr;
}

CFileSpec CDefaults::GetDefaultSampleSpec() { return GetSettingsFile().WithExtension(L"SMP"); }

CStr CDefaults::GetExtension(SubsetType type) {
  for (const DocumentFileType& row : DocumentFileTypes()) {
    if (std::ranges::count(row.subsetTypes, type) > 0) return CFileTypeData::FindByNumber(row.fileType).pattern;
  }
  return L"*.$$$";
}

CParallelQueue& CDefaults::GetIdleQueue(EParallelPriority priority) {
  if (priority == EParallelPriority::Normal) return normalQueue_;
  return priority == EParallelPriority::Low ? lowQueue_ : highQueue_;
}

void CDefaults::ReadINI(const CFileSpec& settings) {
  GetBaseUnits().ReadSettings(settings);
  grid_.Read(settings);
  fillHistogram_ = ReadFlag(settings, kFillHistogramKey);
  printFromScreen_ = DestinationNamed(ReadProfileStringAt(settings, EProfileSection::Public, L"PrintFromScreenDest"));
  compatible_ = ReadFlag(settings, L"BorvanCompatable");
  serviceMode_ = ReadFlag(settings, kStartServiceModeKey);
}

bool CDefaults::WriteINI() const {
  const CFileSpec settings = GetSettingsFile();
  return GetBaseUnits().WriteSettings(settings) &&
         UpdateProfileIntAt(settings, EProfileSection::Private, kFillHistogramKey, fillHistogram_, 0) &&
         grid_.Write(settings);
}

void CDefaults::SetupMenuProcessing(zMenu& menu) {
  menu.OnCommand(command::GridSettings, this, &CDefaults::EditGridSettings);
  menu.OnCommand(command::FillHistograms, this, &CDefaults::ToggleFillHistogram);
  menu.OnCommand(command::ServiceMode, this, &CDefaults::ToggleServiceMode);
  menu.OnOpening(this, [this, &menu] {
    menu.CheckMenuItem(command::FillHistograms, fillHistogram_);
    menu.CheckMenuItem(command::ServiceMode, serviceMode_);
    menu.ShowMenuItem(command::DumpState, serviceMode_);
  });
}

void CDefaults::EditGridSettings() {
  if (!grid_.Edit(GetMainFrame())) return;
  if (!WriteINI())
    CMsgBox::Error(LoadFormat(text::SettingsNotSaved) % GetSettingsFile().GetPath() %
                   DescribeWriteFailure(LastFileError()));
  AnnounceGraphSettings();
}

void CDefaults::ToggleFillHistogram() {
  fillHistogram_ = !fillHistogram_;
  AnnounceGraphSettings();
}

void CDefaults::ToggleServiceMode() {
  if (serviceMode_ || !(ReadFlag(GetSettingsFile(), kStartServiceModeKey) ||
                        AskServiceAccessCode(GetMainFrame(), GetApplicationTitle())))
    return LeaveServiceMode();
  serviceMode_ = true;
  serviceModeStart_ = GetClock().Now();
  serviceModeTimer_.Start(kServiceModeCheckMilliseconds, [this] { CheckServiceModeTimeout(); });
  SetOption(EOption::ServiceMode);
}

void CDefaults::LeaveServiceMode() {
  serviceMode_ = false;
  serviceModeTimer_.Stop();
  ClearOption(EOption::ServiceMode);
}

void CDefaults::CheckServiceModeTimeout() {
  const std::chrono::seconds elapsed{GetClock().Now() - serviceModeStart_};
  if (std::chrono::floor<std::chrono::hours>(elapsed) > kLongestServiceMode) LeaveServiceMode();
}
