#include "instrument/config/inst_config_base.h"

#include <sstream>

#include "eventlog_security/log/inst_log.h"
#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "instrument/config/inst_config_observers.h"
#include "instrument/unit/unit_commands.h"
#include "platform/file_system.h"
#include "shell/main_frame.h"
#include "texts/instrument.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"

namespace {

/// Reads "red green blue"; a part that is missing keeps `fallback`.
QRgb ParseColor(const CStr& text, int fallback) {
  std::wistringstream in(text.Str());
  std::array<int, 3> parts{};
  for (int& part : parts) {
    if (!(in >> part)) part = fallback;
  }
  return qRgb(parts[0], parts[1], parts[2]);
}

CFileSpec FolderInHome(const CStr& name) { return CFileSpec::InHome(name + L"/"); }

}  // namespace

CInstConfigBase::CInstConfigBase(int unitNumber, const CStr& folder, const CStr& nameFormat, CommandId firstBase)
    : unitNumber_(unitNumber), firstBase_(firstBase == 0 ? unit_command::kFirstAnalyzerBase : firstBase) {
  ReadSettings(nameFormat);
  LocateFiles(folder);
  if (zMenu* menu = GetMainMenu())
    menu->OnCommand(CInstConfigBase::GetUnitBase() + unit_command::Configure, this, &CInstConfigBase::Configure);
}

CInstConfigBase::~CInstConfigBase() {
  if (zMenu* menu = GetMainMenu()) menu->UnsubscribeAll(this);
}

void CInstConfigBase::ReadSettings(const CStr& nameFormat) {
  if (unitNumber_ == kServiceUnit) {
    unitId_ = L"service";
    sectionName_ = L"Diagnostic Unit";
    return;
  }
  sectionName_ = MakeFormat(nameFormat) % unitNumber_;
  unitId_ = ReadUnitString(L"Serial");
  portText_ = ReadUnitString(L"Port");
  backColor_ = ParseColor(ReadUnitString(L"BackColor"), 255);
  foreColor_ = ParseColor(ReadUnitString(L"ForeColor"), 0);
}

std::pair<CFileSpec, CFileSpec> CInstConfigBase::GetUnitFolders(const CStr& folder) {
  const bool audited = IsOptionSet(EOption::LogonAndAudit);
  const CStr ownFolder = folder.IsEmpty() ? CStr(L"Hardware") : folder;
  return {FolderInHome(audited ? CStr(L"status") : ownFolder), FolderInHome(audited ? CStr(L"calib") : ownFolder)};
}

void CInstConfigBase::LocateFiles(const CStr& folder) {
  const bool audited = IsOptionSet(EOption::LogonAndAudit);
  std::tie(configFolder_, calibrationFolder_) = GetUnitFolders(folder);

  const CStr imageName = folder.IsEmpty() ? GetSettingsFile().GetBaseName() : folder;
  imageFile_ = (audited ? CFileSpec::InHome() : configFolder_).WithFileName(imageName + L".BIN");

  MakeFolders(configFolder_.GetPath());
  if (calibrationFolder_.GetPath() != configFolder_.GetPath()) MakeFolders(calibrationFolder_.GetPath());
}

CFileSpec CInstConfigBase::UnitFile(const CFileSpec& folder, const wchar_t* prefix, const wchar_t* extension) const {
  return HasUsableUnitId() ? folder.WithFileName(prefix + unitId_ + L"." + extension) : CFileSpec();
}

CommandId CInstConfigBase::GetUnitBase() const { return firstBase_ + (unitNumber_ - 1) * unit_command::kPerUnit; }

CStr CInstConfigBase::GetDisplayText() const {
  return LoadFormat(text::UnitDisplayText) % (unitNumber_ == kServiceUnit ? 0 : unitNumber_) % unitId_;
}

bool CInstConfigBase::IsUsableUnitId(const CStr& id) {
  return id.Find(L'/') < 0 && id.Find(L'\\') < 0 && id.Find(L"..") < 0;
}

const std::map<std::uint32_t, std::uint16_t>& CInstConfigBase::GetConditionMap() {
  if (conditions_.empty()) FillConditionMap(conditions_);
  return conditions_;
}

bool CInstConfigBase::IsDemo() const { return unitId_.Left(4).EqualsNoCase(L"DEMO"); }

CStr CInstConfigBase::GetAppName() const { return GetApplicationTitle(); }

CStr CInstConfigBase::ReadUnitString(const CStr& key, const CStr& defaultValue, const CFileSpec& file) const {
  return ReadProfileString(file.IsEmpty() ? GetSettingsFile() : file, sectionName_, key, defaultValue,
                           kLongestUnitString + 1);
}

bool CInstConfigBase::WriteUnitString(const CStr& key, const CStr& value) const {
  return WriteProfileString(GetSettingsFile(), sectionName_, key, value);
}

void CInstConfigBase::LogUsageEvent(CInstLog& log, bool suppress) const {
  if (suppress || IsDemo()) return;
  CMsgBox::NoticeOnce(LoadFormat(text::UnitNotCalibrated) % GetDisplayText());
  log.LogCalibrationText(CDateTimeValue::Now(), text::UnitUsedUncalibrated, /*audit=*/true);
}

void CInstConfigBase::SetBusy() {
  busy_ = true;
  NotifyBusyChanged();
}

void CInstConfigBase::ClearBusy() {
  if (std::exchange(busy_, false)) NotifyBusyChanged();
}

void CInstConfigBase::NotifyBusyChanged() {
  dataObservers_.ForEach([this](CInstConfigData& observer) { observer.OnBusyChanged(IsBusy()); });
}

void CInstConfigBase::SetManualControl(bool on) {
  manualControl_ = on;
  notifies_.ForEach([this](CInstConfigNotify& notify) { notify.OnManualControl(manualControl_); });
}

void CInstConfigBase::NotifyConfigDialog(CKQBaseView& dialog) {
  dataObservers_.ForEach([&](CInstConfigData& observer) { observer.OnConfigDialog(dialog); });
}

void CInstConfigBase::NotifyConfigAccepted() {
  dataObservers_.ForEach([](CInstConfigData& observer) { observer.OnConfigAccepted(); });
}

void CInstConfigBase::NotifyConfigCancelled() {
  dataObservers_.ForEach([](CInstConfigData& observer) { observer.OnConfigCancelled(); });
}
