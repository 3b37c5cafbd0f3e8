#include "instrument/calibration/cal_system.h"

#include <ostream>

#include "eventlog_security/log/inst_log.h"
#include "foundation/msg_box.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/write_failure.h"
#include "instrument/config/inst_config_5917.h"
#include "instrument/status/instrument.h"
#include "instrument/unit/report_heading.h"
#include "texts/instrument.h"
#include "units/base_formatter.h"

namespace {

/// One line that names each controller whose full scale changed.
CStr DescribeFullScaleChanges(const PerPort<double>& before, const PerPort<double>& after) {
  constexpr SNumericFormat kFullScaleFormat = SNumericFormat::Fixed(0, 2);
  CStr changes;
  for (std::size_t controller = 0; controller < after.size(); ++controller) {
    if (before[controller] == after[controller]) continue;
    if (!changes.IsEmpty()) changes += L"; ";
    changes += LoadFormat(text::FullScaleChange) % (controller + 1) %
               CBaseFormatter::ApplyFormat(before[controller], kFullScaleFormat) %
               CBaseFormatter::ApplyFormat(after[controller], kFullScaleFormat);
  }
  return LoadFormat(text::FullScalesChangedEvent) % changes;
}

}  // namespace

CCalSystem::CCalSystem(std::shared_ptr<CInstConfig5917> config, CComInitFE& initFE, std::shared_ptr<CInstLog> log)
    : config_(config),
      log_(std::move(log)),
      initFE_(initFE),
      record_(config->GetCalibrationFile(), EAccessMode::Edit, config) {
  record_.GetKeeper().SetOnSavedAfterWait([this] { LogSavedFullScales(); });
}

void CCalSystem::Initialise(CInstrument& instrument) {
  instrument_ = &instrument;
  config_->LogUsageEvent(*log_, IsCalibrated());
}

CComOperFE& CCalSystem::GetOperFE() const { return instrument_->GetOperFE(); }
CScrCommTransport& CCalSystem::GetScriptTransport() const { return instrument_->GetScriptTransport(); }
CManualState& CCalSystem::GetManualState() const { return instrument_->GetManualState(); }
CStatusSrc& CCalSystem::GetStatusSource() const { return instrument_->GetStatusSource(); }

void CCalSystem::RequestCalibration(CCalSystemNotify* notify, ECalRequest reason) {
  AddNotify(notify);
  initFE_.ReqCalibration(*this, static_cast<std::uint32_t>(reason));
}

void CCalSystem::SendCalibration() { initFE_.ReqUpdateCalibration(*this, record_.GetData()); }

void CCalSystem::AddNotify(CCalSystemNotify* notify) {
  if (notify) waiting_.push_back({notify, notify->waitingLifetime_.Watch()});
}

void CCalSystem::RemoveNotify(CCalSystemNotify* notify) {
  const auto found =
      std::ranges::find_if(waiting_, [&](const SWaiting& entry) { return entry.alive && entry.notify == notify; });
  if (found != waiting_.end()) waiting_.erase(found);
}

void CCalSystem::OnCalibration(const SCalRecord& table, std::uint32_t requestCode) {
  const auto reason = static_cast<ECalRequest>(requestCode);
  const SCalMergeResult merged = record_.MergeFromInstrument(table, reason == ECalRequest::AfterReset);
  UpdateCalibratedFlag();

  if (merged.instrumentOlder || (merged.fileChanged && merged.stamped)) {
    SendCalibration();
  } else {
    initFE_.ReqTables(*this);
  }
  NotifyWaiting();

  if (reason != ECalRequest::StartUp || config_->IsDemo()) return;
  if (merged.instrumentOlder) LogAndShow(text::CalibrationSentToAnalyzer);
  if (!merged.fileChanged) return;
  // A file that refuses them has told so with its cause, and is not said to hold them.
  if (record_.IsSaved()) return LogAndShow(text::CalibrationTakenFromAnalyzer);
  log_->LogCalibrationText(CDateTimeValue::Now(), text::CalibrationTakenNotYetSaved, /*audit=*/true);
}

void CCalSystem::NotifyWaiting() {
  for (const SWaiting& entry : std::exchange(waiting_, {})) {
    if (entry.alive) entry.notify->OnCalibrationChanged();
  }
}

void CCalSystem::UpdateCalibratedFlag() { config_->SetCalibrationFlag(IsCalibrated()); }

void CCalSystem::LogAndShow(const CStr& message) {
  log_->LogCalibrationText(CDateTimeValue::Now(), message, /*audit=*/true);
  CMsgBox::Notice(message);
}

bool CCalSystem::SetVolumes(float referenceVolume, float systemVolume) {
  const bool saved = record_.SetVolumes(referenceVolume, systemVolume);
  GetOperFE().SendVolumes(record_.GetData().volume);
  UpdateCalibratedFlag();
  return saved;
}

bool CCalSystem::SetMFCFullScales(const PerPort<double>& fullScales) {
  if (!unloggedFullScales_) unloggedFullScales_ = GetMFCFullScales();
  GetManualState().SetMFCFullScales(fullScales);
  const bool saved = record_.SetMFCFullScales(fullScales);
  if (saved) LogSavedFullScales();
  return saved;
}

void CCalSystem::LogSavedFullScales() {
  if (!unloggedFullScales_) return;
  const PerPort<double> before = *std::exchange(unloggedFullScales_, std::nullopt);
  if (before != GetMFCFullScales())
    log_->LogCalibrationText(CDateTimeValue::Now(), DescribeFullScaleChanges(before, GetMFCFullScales()));
}

void CCalSystem::SendMFCFullScales() { GetManualState().SetMFCFullScales(GetMFCFullScales()); }

bool CCalSystem::SetFurnacePower(const SCalFurnace& furnace) {
  const bool saved = record_.SetFurnacePower(furnace);
  UpdateCalibratedFlag();
  return saved;
}

void CCalSystem::SendFurnacePower() {
  const SCalFurnace& furnace = GetFurnacePower();
  GetOperFE().SendFurnacePower({furnace.resistance, furnace.voltage, furnace.date});
}

void CCalSystem::ReportFurnacePowerChanged() {
  log_->LogCalibrationText(CDateTimeValue::Now(), text::FurnacePowerCalibrated, /*audit=*/true);
  // A calibration that waits for its file has been told as such.
  if (record_.IsSaved()) CMsgBox::Error(LoadFormat(text::FurnacePowerChanged) % config_->GetDisplayText());
}

void CCalSystem::WriteListing(std::wostream& out) const {
  WriteReportHeading(out, text::CalibrationListingTitle);
  record_.ListTemperatures(out);
  record_.ListTemperaturePairs(out);
  record_.ListVacuumGauge(out);
  record_.ListPressures(out);
  record_.ListServo(out);
  record_.ListVolume(out);
  record_.ListFurnacePower(out);
}

void CCalSystem::ExportCalibration(const CFileSpec& file) {
  const int error = SaveCopy(file);
  const CStr path = file.GetCompactPath(CCalDat::kShownPathLength);
  if (error == 0) {
    CMsgBox::Notice(LoadFormat(text::CalibrationExported) % path % config_->GetDisplayText());
  } else {
    CMsgBox::Error(LoadFormat(text::CalibrationNotSaved) % path % DescribeWriteFailure(error));
  }
}

int CCalSystem::SaveCopy(const CFileSpec& file) {
  // The record never leaves its own file, which the unit's later calibrations are saved in: to be bound to it again
  // could fail, and leave them in the copy.
  const CQuietFileErrors quiet;
  return record_.SaveCopyTo(file) ? 0 : record_.GetFileError();
}

void CCalSystem::ImportCalibration(const CFileSpec& file, const CStr& note) {
  record_.PushSnapshot();
  const bool read = record_.ReadFrom(file, EAccessMode::Inspect);
  if (!read) record_.RestoreSnapshot();
  record_.PopSnapshot();

  const CStr path = file.GetCompactPath(CCalDat::kShownPathLength);
  if (read) {
    const CStr message = LoadFormat(text::CalibrationImported) % path % config_->GetDisplayText();
    log_->LogCalibrationText(CDateTimeValue::Now(), message, /*audit=*/true);
    // One notice tells the whole outcome; a file that refuses keeps the calibration until it takes it.
    const bool saved = record_.SaveOrReport(/*tell=*/false);
    CMsgBox::Notice(saved ? message + note : message + L"\n\n" + record_.GetKeeper().DescribeWait() + note);
  } else {
    CMsgBox::Error(LoadFormat(text::CalibrationNotRead) % path + note);
  }
  SendCalibration();
  // The controllers' full scales travel apart from the table; without them the analyzer would keep the old ones until
  // the next start. The import's own line in the log tells of them. A unit not yet attached is sent them as it is.
  if (read && instrument_) SendMFCFullScales();
  UpdateCalibratedFlag();
}
