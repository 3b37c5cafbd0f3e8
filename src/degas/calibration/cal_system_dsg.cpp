#include "degas/calibration/cal_system_dsg.h"

#include "degas/status/oper_dsg_src.h"
#include "degas/unit/inst_config_529.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/records/date_time_value.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/write_failure.h"
#include "texts/degas_calibration.h"
#include "texts/instrument.h"
#include "units/value_types/degas_values.h"

namespace {

constexpr int kShownPathLength = CalibrationFileKeeper::kShownPathLength;

}  // namespace

CCalSystemDSG::CCalSystemDSG(std::shared_ptr<CInstConfig529> config, std::shared_ptr<CInstLog> log)
    : config_(config), log_(std::move(log)), data_(config->GetCalibrationFile(), config) {
  config_->SetCalibrated(data_.IsCalibrated());
}

CCalSystemDSG::~CCalSystemDSG() = default;

void CCalSystemDSG::OnUnitConfiguration(const SDSGUnitConfig& block, CComDSGOpFE& operation) {
  operation_ = &operation;
  ApplyUnitRecord(block);
}

void CCalSystemDSG::Attach(COperDSGSrc& status) {
  attached_ = true;
  config_->SetCalibrated(data_.IsCalibrated());
  if (log_) config_->LogUsageEvent(*log_, data_.IsCalibrated());
  COperDSGSnk::Register(&status);
}

void CCalSystemDSG::SetPendingCompletion(ECompletion kind, double value) {
  pending_ = kind;
  pendingValue_ = value;
}

void CCalSystemDSG::RequestConfiguration() {
  if (operation_) operation_->RequestConfiguration(degas_read_reason::Calibration, *this);
}

void CCalSystemDSG::SendConfiguration(std::uint32_t reason) {
  if (operation_) operation_->SendConfiguration({.calibration = data_.GetRecord(), .readReason = reason}, *this);
}

void CCalSystemDSG::OnConfigurationStamp(std::uint16_t stamp) {
  // The first stamp is the one of the block that the unit sent while it started.
  if (std::exchange(stampSeen_, true) && stamp == stamp_) return;
  const bool changed = stamp != stamp_;
  stamp_ = stamp;
  if (changed) RequestConfiguration();
}

void CCalSystemDSG::ApplyUnitRecord(const SDSGUnitConfig& block) {
  const SCalMergeFlags flags = data_.MergeUnitRecord(block);
  if (flags.ShouldSendBack()) SendConfiguration(block.readReason);
  config_->SetCalibrated(data_.IsCalibrated());

  if (block.readReason == degas_read_reason::Initialisation && !config_->IsDemo()) {
    if (flags.storedNewer) CMsgBox::Notice(text::CalibrationSentToAnalyzer);
    // A copy that its file refuses has been told as such, and is not said to be in the file.
    if (flags.unitNewer && data_.IsSaved()) CMsgBox::Notice(text::CalibrationTakenFromAnalyzer);
  }

  const ECompletion done = std::exchange(pending_, ECompletion::None);
  const CStr unit = config_->GetDisplayText();
  switch (done) {
    case ECompletion::PressureScale: {
      const DCalPressure1000Scale value(pendingValue_);
      return LogAndShow(LoadFormat(text::DsgPressureScaleLogged) % value.GetValueText(),
                        LoadFormat(text::DsgPressureScaleSet) % value.GetValueText() % unit);
    }
    case ECompletion::NominalRestored:
      return LogAndShow(text::DsgNominalRestoredLogged, LoadFormat(text::DsgNominalRestored) % unit);
    case ECompletion::VacuumLevel: {
      const DDSGCalVacuum value(pendingValue_);
      return LogAndShow(LoadFormat(text::DsgVacuumLevelLogged) % value.GetValueText(),
                        LoadFormat(text::DsgVacuumLevelSet) % value.GetValueText() % unit);
    }
    case ECompletion::None:
      return;
  }
}

void CCalSystemDSG::OnCalibrationDone(std::uint32_t result) {
  if (result != 0) return;
  const CStr unit = config_->GetDisplayText();
  switch (std::exchange(pending_, ECompletion::None)) {
    case ECompletion::PressureScale:
      return CMsgBox::Notice(LoadFormat(text::DsgPressureScaleRefused) %
                             DCalPressure1000Scale(pendingValue_).GetValueText() % unit);
    case ECompletion::VacuumLevel:
      return CMsgBox::Notice(LoadFormat(text::DsgVacuumLevelRefused) % DDSGCalVacuum(pendingValue_).GetValueText() %
                             unit);
    case ECompletion::NominalRestored:
    case ECompletion::None:
      return;
  }
}

void CCalSystemDSG::LogAndShow(const CStr& logText, const CStr& notice) {
  if (log_) log_->LogCalibrationText(CDateTimeValue::Now(), logText, /*audit=*/true);
  // The unit has it either way; a copy that waits for its file has been told as such, and is not announced as done.
  if (data_.IsSaved()) CMsgBox::Notice(notice);
}

void CCalSystemDSG::ImportCalibration(const CFileSpec& file, const CStr& note) {
  const CStr path = file.GetCompactPath(kShownPathLength);
  const CFileSpec own = data_.GetFileSpec();
  const EAccessMode mode = data_.GetAccessMode();
  data_.PushSnapshot();
  const bool read = data_.ReadFrom(file, EAccessMode::Inspect);
  if (data_.GetFileSpec() != own) data_.Rebind(own, mode);
  if (!read) {
    data_.RestoreSnapshot();
    data_.PopSnapshot();
    return CMsgBox::Error(LoadFormat(text::CalibrationNotRead) % path + note);
  }
  // The file that refused is the copy's own, which keeps what it held before; a calibration that waited for it waits
  // on.
  if (!data_.GetKeeper().TrySave()) {
    const int error = data_.GetKeeper().GetError();
    data_.RestoreSnapshot();
    data_.PopSnapshot();
    return CMsgBox::Error(LoadFormat(text::CalibrationNotSaved) % own.GetCompactPath(kShownPathLength) %
                              DescribeWriteFailure(error) +
                          note);
  }
  data_.PopSnapshot();
  config_->SetCalibrated(data_.IsCalibrated());
  const CStr message = LoadFormat(text::CalibrationImported) % path % config_->GetDisplayText();
  if (log_) log_->LogCalibrationText(CDateTimeValue::Now(), message, /*audit=*/true);
  SendConfiguration(degas_read_reason::Calibration);
  CMsgBox::Notice(message + note);
}

void CCalSystemDSG::ExportCalibration(const CFileSpec& file) {
  const int error = SaveCopy(file);
  const CStr path = file.GetCompactPath(kShownPathLength);
  if (error == 0) return CMsgBox::Notice(LoadFormat(text::CalibrationExported) % path % config_->GetDisplayText());
  CMsgBox::Error(LoadFormat(text::CalibrationNotSaved) % path % DescribeWriteFailure(error));
}

int CCalSystemDSG::SaveCopy(const CFileSpec& file) {
  // The record stays bound to its own file, which the unit's later calibrations are saved in.
  const CQuietFileErrors quiet;
  return data_.SaveCopyTo(file) ? 0 : data_.GetFileError();
}
