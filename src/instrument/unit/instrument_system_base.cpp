#include "instrument/unit/instrument_system_base.h"

#include <sstream>

#include "eventlog_security/log/inst_log.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "foundation/records/date_time_value.h"
#include "foundation/storage/attribute_database.h"
#include "foundation/storage/write_failure.h"
#include "instrument/calibration/calibration_file_keeper.h"
#include "instrument/config/inst_config_observers.h"
#include "instrument/startup/init_startup_type.h"
#include "instrument/startup/instrument_com_base.h"
#include "instrument/unit/report_heading.h"
#include "instrument/unit/unit_windows.h"
#include "link/layers/comm_physical_tcp.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"

namespace {

constexpr wchar_t kCalibrationPattern[] = L"*.CAL";
constexpr wchar_t kDatabasePattern[] = L"*.DB3";
constexpr wchar_t kNoAddress[] = L"0.0.0.0";

class CConfigIdleNotifier final : public CInstConfigData {
 public:
  explicit CConfigIdleNotifier(CInstrumentSystemBase& system)
      : CInstConfigData(system.GetInstConfig()), system_(system) {
    Register();
  }
  void OnBusyChanged(bool) override { system_.ScheduleNextCheck(); }

 private:
  CInstrumentSystemBase& system_;
};

/// Empty when the operator cancels.
CFileSpec ChooseCalibrationFile(ESelectorKind kind, const CFileSpec& proposal) {
  CFileSelectorOptions options = *FindFileSelectorKind(kind);
  options.mustExist = !options.IsSaving();
  options.title = text::CalibrationFileTitle;
  options.filePattern = kCalibrationPattern;
  CFileSelector selector(options, proposal);
  selector.AddFileTypeFilter(kCalibrationPattern);
  return selector.Run() ? CFileSpec(selector.GetSelectedPath()) : CFileSpec();
}

}  // namespace

CInstrumentSystemBase::CInstrumentSystemBase(std::shared_ptr<CInstrumentComBase> owner,
                                             std::shared_ptr<CInstConfigBase> config)
    : owner_(std::move(owner)), config_(std::move(config)), log_(MakeFileLog(config_)) {
  owner_->Register(this);
  AddPart<CConfigIdleNotifier>(*this);
}

CInstrumentSystemBase::~CInstrumentSystemBase() {
  DeleteControllers();
  owner_->Unregister(this);
}

void CInstrumentSystemBase::DeleteControllers() {
  if (zMenu* menu = GetMainMenu()) menu->UnsubscribeAll(this);
  scheduleCheck_ = nullptr;
  for (auto& controller : std::exchange(controllers_, {})) controller.reset();
  while (!parts_.empty()) parts_.pop_back();
}

CInstrumentSimpleController& CInstrumentSystemBase::AddWindow(const SActivityDescriptor& window, SSimpleViews views) {
  return AddController<CInstrumentSimpleController>(config_, window, std::move(views));
}

void CInstrumentSystemBase::AddLogWindow() {
  SSimpleViews views;
  views.main = [this](CKQViewFrame& frame) { return log_->DispatchToHandler(&frame); };
  AddWindow(kLogWindow, views);
}

void CInstrumentSystemBase::AddLogDatabaseCommand() {
  // A database command is served under the bare id of its descriptor, so that id is the unit's own.
  const SActivityDescriptor command{.commandOffset = config_->GetUnitBase() + unit_command::LogDatabase};
  AddController<CInstrumentSimpleController>(config_, command, SSimpleViews{}, [this] { ChooseLogDatabase(); });
}

void CInstrumentSystemBase::ChooseLogDatabase() {
  CFileSelectorOptions options = *FindFileSelectorKind(ESelectorKind::Open);
  options.title = text::LogDatabaseTitle;
  options.filePattern = kDatabasePattern;
  options.multiSelect = false;
  options.foreignCreatorsAllowed = true;  // A database is no data file of the program's, and names no creator.
  CFileSelector selector(options, config_->GetConfigFolder().WithFileName(kDatabasePattern));
  selector.AddFileTypeFilter(EFileType::Database);
  if (!selector.Run()) return;
  const CFileSpec file(selector.GetSelectedPath());
  // The folder's index is a database too, which the log's tables would then share.
  if (AttributeDatabase::IsOwnFile(file.GetFileName().Str()))
    return CMsgBox::Error(LoadFormat(text::LogDatabaseIsFolderIndex) % GetDisplayText() % file.GetPath());
  if (!log_->OpenDatabase(file))
    return CMsgBox::Error(LoadFormat(text::LogDatabaseUnusable) % GetDisplayText() % file.GetPath());
  CMsgBox::Notice(LoadFormat(text::LogDatabaseChosen) % GetDisplayText() % file.GetPath());
}

void CInstrumentSystemBase::AddCommand(CommandId offset, std::function<void()> run, std::function<bool()> isEnabled) {
  zMenu* menu = GetMainMenu();
  if (!menu) return;
  const CommandId command = config_->GetUnitBase() + offset;
  // A menu may stay open while the unit turns busy, so the command asks again.
  menu->OnCommand(command, this, [run, isEnabled] {
    if (!isEnabled || isEnabled()) run();
  });
  if (isEnabled) menu->OnOpening(this, [=] { menu->EnableMenuItem(command, isEnabled()); });
}

void CInstrumentSystemBase::ScheduleNextCheck() const {
  if (scheduleCheck_) scheduleCheck_();
}

void CInstrumentSystemBase::InsertInstrumentMenu(int unitNumber, int position, unsigned menuId) {
  zMenu* menu = GetMainMenu();
  const menu::Template* items = menu::Template::Find(menuId);
  if (!menu || !items) return;
  menu->InsertMenu(position, menu::Popup((LoadFormat(text::UnitMenuTitle) % unitNumber).Text(), items->Entries()));

  const auto isFree = [this] { return !config_->IsBusy(); };
  AddCommand(unit_command::ManualControl, [this] { ToggleManualControl(); });
  AddCommand(
      unit_command::LoadCalibration, [this] { OnLoadCalibration(); }, isFree);
  AddCommand(
      unit_command::SaveCalibration, [this] { OnSaveCalibration(); }, isFree);
  menu->OnOpening(this, [this, menu] {
    menu->CheckMenuItem(config_->GetUnitBase() + unit_command::ManualControl, config_->IsManualControlOn());
  });
}

void CInstrumentSystemBase::RemoveInstrumentMenu(int position) {
  zMenu* menu = GetMainMenu();
  if (!menu) return;
  menu->UnsubscribeAll(this);
  menu->DeleteMenu(position);
}

void CInstrumentSystemBase::ToggleManualControl() {
  config_->SetManualControl(!config_->IsManualControlOn());
  if (!config_->IsManualControlOn()) return;
  posted_.Post([this] {
    if (zMenu* menu = GetMainMenu()) menu->Execute(config_->GetUnitBase() + unit_command::InstrumentWindow);
  });
}

void CInstrumentSystemBase::OnLoadCalibration() {
  const CFileSpec file =
      ChooseCalibrationFile(ESelectorKind::Open, config_->GetCalibrationFolder().WithFileName(kCalibrationPattern));
  if (file.IsEmpty()) return;
  const CFileSpec backup = file.WithFileName(config_->GetUnitId() + L"LAST" + file.GetExtension());
  // The load's outcome is the last that the operator reads, and one box tells it with the copy's.
  CStr note;
  if (backup != file) {
    const CStr path = backup.GetCompactPath(CalibrationFileKeeper::kShownPathLength);
    const int error = SaveCalibrationCopy(backup);
    note =
        L"\n\n" + (error == 0 ? CStr(LoadFormat(text::CalibrationBackupSaved) % path)
                              : CStr(LoadFormat(text::CalibrationBackupNotSaved) % path % DescribeWriteFailure(error)));
  }
  LoadCalibration(file, note);
}

void CInstrumentSystemBase::OnSaveCalibration() {
  const CStr name = config_->GetUnitId() + L"-" + CDateTimeValue::Now().GetIsoDateText() + L".CAL";
  const CFileSpec file = ChooseCalibrationFile(ESelectorKind::Save, config_->GetCalibrationFolder().WithFileName(name));
  if (file.IsEmpty()) return;
  SaveCalibration(file);
  WriteInfoFile();
}

void CInstrumentSystemBase::WriteInfoFile() {
  constexpr std::uint16_t kByteOrderMark = 0xFEFF;
  constexpr wchar_t kLineEnd[] = L"\r\n";
  std::wostringstream out;
  out << CStr(text::InfoFileTitle) << kLineEnd;
  out << CStr(text::InfoFileProgram) << config_->GetAppName() << kLineEnd;
  out << CStr(text::InfoFileSerial) << config_->GetUnitId() << kLineEnd;
  out << CStr(text::InfoFileDate) << CDateTimeValue::Now().GetDateTimeText() << kLineEnd;
  out << kLineEnd << ReportRule() << kLineEnd;
  WriteSystemReport(out);

  ByteWriter file;
  file.Write(kByteOrderMark);
  file.Raw(ToUtf16Le(out.str()));
  if (!WriteFileAtomically(config_->GetInfoFile().GetPath(), file.Take()))
    CMsgBox::Error(LoadFormat(text::InfoFileNotWritten) % DescribeWriteFailure(LastFileError()));
}

void CInstrumentSystemBase::SetupLink(const CStr& defaultModel, CCommPhysicalTCP& layer) const {
  const auto settle = [this](const CStr& key, const CStr& defaultValue) {
    const CStr value = config_->ReadUnitString(key, defaultValue);
    config_->WriteUnitString(key, value);
    return value;
  };
  const CStr model = settle(L"Model", defaultModel);
  const CStr serial = settle(L"Serial", L"000");
  const CStr address = settle(L"TCPAddr", kNoAddress);
  const CStr pcAddress = ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"PCIP", kNoAddress);
  WriteProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"PCIP", pcAddress);
  layer.SetAddress(model, serial, address, kInstrumentPort, pcAddress);
}

bool CInstrumentSystemBase::CloseSystem(bool closeIfLast, bool notify) {
  static bool closing = false;
  if (std::exchange(closing, true)) return true;

  if (notify) {
    const CStr message = LoadFormat(text::UnitLinkLost) % GetDisplayText();
    CMsgBox::Notice(message);
    log_->LogMessageText(CDateTimeValue::Now(), message, /*audit=*/true);
  }
  CInitStartupType& kind = CInitStartupType::GetKind(config_->GetUnitKind());
  const bool joined = kind.ContainsSystem(this);
  if (joined) kind.RemoveUnit(this, closeIfLast);

  closing = false;
  return joined;
}
