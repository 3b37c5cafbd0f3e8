#include "shell/file_subsystem.h"

#include <utility>
#include <vector>

#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "foundation/storage/coord_subset.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/storage_hooks.h"
#include "foundation/storage/subset_types.h"
#include "foundation/storage/write_failure.h"
#include "platform/file_system.h"
#include "platform/posted_calls.h"
#include "report_model/report_hooks.h"
#include "report_model/report_list_base.h"
#include "shell/commands.h"
#include "shell/defaults.h"
#include "shell/main_frame.h"
#include "shell/passwords.h"
#include "texts/shell.h"
#include "texts/storage.h"
#include "texts/windows.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/menus/menu.h"
#include "ui_framework/views/kqi_editor.h"

namespace {

CFileSubsystem* instance = nullptr;

constexpr auto kUserTypeKey = L"UserType";
constexpr auto kRestrictUserKey = L"RestrictUser";
constexpr auto kShowDegasConditionsKey = L"ShowDegasConditions";
constexpr auto kWarnIfNoShieldKey = L"WarnIfNoShield";

constexpr std::pair<CFileSubsystem::EOutput, const wchar_t*> kDestinationKeys[] = {
    {CFileSubsystem::EOutput::Report, L"ReportDest"},
    {CFileSubsystem::EOutput::Print, L"PrintDest"},
    {CFileSubsystem::EOutput::List, L"ListDest"},
    {CFileSubsystem::EOutput::Export, L"ExportDest"},
};

int ReadSetting(const CFileSpec& settings, const CStr& key, int defaultValue = 0) {
  return ReadProfileValueAt(settings, EProfileSection::Private, key, defaultValue);
}

bool WriteSetting(const CStr& key, int value, int unset = 0) {
  return UpdateProfileIntAt(GetSettingsFile(), EProfileSection::Private, key, value, unset);
}

/// Right after the failed write, whose cause it names.
CStr NotSavedText() {
  return LoadFormat(text::SettingsNotSaved) % GetSettingsFile().GetPath() % DescribeWriteFailure(LastFileError());
}

}  // namespace

CFileSubsystem* GetFileSubsystem() { return instance; }

CFileSubsystem::CFileSubsystem(const CStr& productCode) : manager_(productCode) {
  instance = this;
  ReadINIValues();
  // A report or data file whose writer was killed leaves its work file, which nothing else would remove. Once the
  // program has started, so that the start does not wait for the folders.
  static PostedCalls cleanUp;
  cleanUp.Post([folders = directories_.Folders()] {
    for (const std::wstring& folder : folders) RemoveAbandonedWorkFiles(folder);
  });
  GetStorageHooks().getOpenSubset = [this](SubsetType type) { return GetOpenSubset(type); };
  GetReportHooks().getReportDirectory = [this] { return GetDirectory(EDirectoryKind::Start).GetFolderText(); };
  GetEditorLockHooks().isTemplateFile = [this](const CFileSpec& file) {
    return GetDirectory(EDirectoryKind::Template).path.WithFileName(file.GetFileName()) == file;
  };
}

CFileSubsystem::~CFileSubsystem() {
  if (zMenu* menu = GetMainMenu()) menu->UnsubscribeAll(this);
  // The main window has written them as it closed, unless the operator chose to end without them.
  if (!WriteINIValues()) CMsgBox::LogOnly(NotSavedText());
  // A document may ask for the defaults as it dies.
  std::exchange(openSubsets_, {});
  unfilledCatalogues_.clear();
  std::exchange(catalogues_, {});
  GetStorageHooks().getOpenSubset = nullptr;
  GetReportHooks().getReportDirectory = nullptr;
  GetEditorLockHooks().isTemplateFile = nullptr;
  instance = nullptr;
}

bool CFileSubsystem::OpenDefaultSubsets(const DefaultSubsetFactory& sample, const DefaultSubsetFactory& next) {
  const CFileSpec path = CDefaults::GetDefaultSampleSpec();
  const EAccessMode mode = IsOptionSet(EOption::LogonAndAudit) ? EAccessMode::Inspect : EAccessMode::Edit;
  std::unique_ptr<CCoordSubset> subset = sample(&manager_, path, mode);
  if (subset) currentSampleType_ = subset->GetTypeId();
  for (; subset; subset = next ? next(&manager_, path, mode) : nullptr) {
    if (!subset->ReportOpenStatus() || !RegisterOpenSubset(std::move(subset))) return false;
  }
  return true;
}

bool CFileSubsystem::RegisterOpenSubset(std::unique_ptr<CCoordSubset> subset) {
  if (!subset || !subset->IsLoaded()) return false;
  const SubsetType type = subset->GetTypeId();
  manager_.SetDefaultFilePath(subset->GetFileSpec(), type);
  openSubsets_[type] = std::move(subset);
  return true;
}

CCoordSubset* CFileSubsystem::GetOpenSubset(SubsetType type) const {
  const auto found = openSubsets_.find(openSubsets_.contains(type) ? type : currentSampleType_);
  return found == openSubsets_.end() ? nullptr : found->second.get();
}

CFileSpec CFileSubsystem::GetOpenSubsetPath(SubsetType type) {
  const CCoordSubset* subset = GetOpenSubset(type);
  return subset ? subset->GetFileSpec() : CFileSpec();
}

SubsetType CFileSubsystem::GetActiveDocumentType() {
  const CContainer* window = GetMainFrame() ? GetMainFrame()->FindActiveChild() : nullptr;
  return window ? window->GetSubset()->GetTypeId() : 0;
}

bool CFileSubsystem::RegisterDefaultSubset(SubsetType type, std::unique_ptr<CReportListBase>&& catalogue,
                                           CatalogueFill fill) {
  if (!catalogue || catalogues_.contains(type)) return false;
  catalogue->SetOwning(true);
  catalogues_[type] = std::move(catalogue);
  if (fill) unfilledCatalogues_[type] = std::move(fill);
  return true;
}

CReportListBase* CFileSubsystem::FindDefaultSubset(SubsetType type) const {
  const auto found = catalogues_.find(type);
  if (found == catalogues_.end()) return nullptr;
  if (const auto unfilled = unfilledCatalogues_.find(type); unfilled != unfilledCatalogues_.end()) {
    // A report type that asks for its catalogue as it is made is given the list as far as it is filled.
    const CatalogueFill fill = std::move(unfilled->second);
    unfilledCatalogues_.erase(unfilled);
    fill(*found->second);
  }
  return found->second.get();
}

SFileListEntry& CFileSubsystem::GetFileType(EFileCategory category) {
  switch (category) {
    case EFileCategory::Adsorptive:
    case EFileCategory::AnalysisConditions:
    case EFileCategory::DegasConditions:
    case EFileCategory::ReportOptions:
    case EFileCategory::SampleTube:
      return GetDirectory(EDirectoryKind::Parameter);
    case EFileCategory::Method:
      return GetDirectory(EDirectoryKind::Method);
    case EFileCategory::Sample:
      return GetDirectory(EDirectoryKind::Sample);
    default:
      return GetDirectory(EDirectoryKind::Default);
  }
}

SFileListEntry& CFileSubsystem::GetSpecialFolder(ESpecialFolder folder) {
  if (folder == ESpecialFolder::Start) return GetDirectory(EDirectoryKind::Start);
  return GetDirectory(folder == ESpecialFolder::UserScript ? EDirectoryKind::UserPythonScript
                                                           : EDirectoryKind::Repository);
}

SFileListEntry& CFileSubsystem::GetDirectoryOfType(SubsetType type) {
  if (type == subset_type::ScriptTest || type == subset_type::DegasScriptTest)
    return GetDirectory(EDirectoryKind::Script);
  return GetFileType(CFileTypeData::FindByPattern(CDefaults::GetExtension(type)).category);
}

bool CFileSubsystem::IsFileInUse(const CFileSpec& path, int mode) {
  const CStr creator = manager_.GetFileAttribute(path, attribute::Creator);
  return std::ranges::any_of(manager_.GetAcceptedFileIds(), [&](const CFAttrValue& accepted) {
    return accepted.text == creator && accepted.mode == mode;
  });
}

void CFileSubsystem::ReportOpenError(int error, const CFileSpec& file) {
  if (error != file_error::InUse && error != file_error::SharingRefused) return CMsgBox::SystemError(error, file);
  CMsgBox::Error(LoadFormat(file.IsWritable() ? text::SaveFailed : text::FileIsReadOnly) % file.GetPath());
}

void CFileSubsystem::ReadINIValues() {
  const CFileSpec settings = GetSettingsFile();
  const bool advanced = EUserType{ReadSetting(settings, kUserTypeKey)} == EUserType::Advanced;
  userType_ = advanced ? EUserType::Advanced : EUserType::Basic;
  restricted_ = ReadSetting(settings, kRestrictUserKey) != 0;
  showDegasConditions_ = ReadSetting(settings, kShowDegasConditionsKey, 1) != 0;
  warnIfNoShield_ = ReadSetting(settings, kWarnIfNoShieldKey, 1) != 0;
  directories_.Read(settings);
  for (const auto& [output, key] : kDestinationKeys) {
    const bool toPrinter = ReadSetting(settings, key) == static_cast<int>(EReportDestinationEnum::Printer);
    destinations_[output] = toPrinter ? EReportDestinationEnum::Printer : EReportDestinationEnum::Screen;
  }
  UpgradeStoredSecrets();
}

bool CFileSubsystem::WriteUserChoices() const {
  return WriteSetting(kUserTypeKey, static_cast<int>(userType_)) && WriteSetting(kRestrictUserKey, restricted_) &&
         WriteSetting(kShowDegasConditionsKey, showDegasConditions_, 1) &&
         WriteSetting(kWarnIfNoShieldKey, warnIfNoShield_, 1);
}

bool CFileSubsystem::WriteINIValues() {
  bool written = WriteUserChoices() && directories_.Write(GetSettingsFile());
  for (const auto& [output, key] : kDestinationKeys)
    written = written && WriteSetting(key, static_cast<int>(destinations_[output]));
  return written;
}

void CFileSubsystem::SetupMenuProcessing(zMenu& menu) {
  using enum EUserType;
  const auto onChoice = [&](CommandId command, std::function<void()> change) {
    menu.OnCommand(command, this, [this, change] {
      change();
      if (!WriteUserChoices()) CMsgBox::Error(NotSavedText());
    });
  };
  onChoice(command::ToggleUserType,
           [this] { SetUserMode(userType_ == Basic ? Advanced : Basic, restricted_, MayLeaveRestriction()); });
  onChoice(command::RestrictedUser,
           [this] { SetUserMode(Basic, true, restricted_ || ChooseOptionsPassword(GetMainFrame())); });
  onChoice(command::BasicUser, [this] { SetUserMode(Basic, false, MayLeaveRestriction()); });
  onChoice(command::AdvancedUser, [this] { SetUserMode(Advanced, false, MayLeaveRestriction()); });
  onChoice(command::ShowDegasConditions, [this] { showDegasConditions_ = !showDegasConditions_; });
  onChoice(command::WarnIfNoShield, [this] { warnIfNoShield_ = !warnIfNoShield_; });
  menu.OnOpening(this, [this, &menu] { DoSetupMenu(menu); });
}

bool CFileSubsystem::MayLeaveRestriction() const { return !restricted_ || AskOptionsPassword(GetMainFrame()); }

void CFileSubsystem::SetUserMode(EUserType type, bool restricted, bool passwordAccepted) {
  if (!passwordAccepted) return;
  userType_ = type;
  // A restriction reaches the windows already open too: none of them may still let its options be changed.
  if (std::exchange(restricted_, restricted) == restricted || !GetMainFrame()) return;
  for (CContainer* window : std::vector(GetMainFrame()->GetDocWindows())) window->FollowRestriction();
}

void CFileSubsystem::DoSetupMenu(zMenu& menu) const {
  menu.CheckMenuItem(command::ToggleUserType, userType_ == EUserType::Advanced);
  menu.CheckMenuItem(command::RestrictedUser, restricted_);
  menu.CheckMenuItem(command::BasicUser, !restricted_ && userType_ == EUserType::Basic);
  menu.CheckMenuItem(command::AdvancedUser, !restricted_ && userType_ == EUserType::Advanced);
  menu.CheckMenuItem(command::ShowDegasConditions, showDegasConditions_);
  menu.CheckMenuItem(command::WarnIfNoShield, warnIfNoShield_);
}
