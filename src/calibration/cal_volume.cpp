#include "calibration/cal_volume.h"

#include "calibration/calibration_steps.h"
#include "calibration/ui/volume_pages.h"
#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "foundation/storage/subset_types.h"
#include "instrument/calibration/cal_system.h"
#include "instrument/config/inst_config_5917.h"
#include "instrument/unit/unit_commands.h"
#include "link/channels/scr_comm_transport.h"
#include "link/script/script_5917.h"
#include "texts/calibration_runs.h"
#include "texts/windows.h"

namespace {

using EType = SVolumeCalibrationData::EType;

constexpr SActivityDescriptor kActivity{unit_command::CalibrateVolume, false, L"VolumeWindow",
                                        text::VolumeCalibrationTitle, icon::Calibration};

/// The script records one stream, with a row of two values for each measurement.
constexpr uint16_t kStream = 0;
constexpr uint16_t kValuesPerRow = 2;

bool HasEnded(EScriptState state) { return state == EScriptState::Finished || state == EScriptState::Cancelled; }

}  // namespace

CCalVolumeWizzard::CCalVolumeWizzard(CCalSystem& system)
    : AnalyzerScriptWizard(system), CScrDataNotify(&system.GetScriptTransport()) {
  LoadOrCreate();
  if (state_ != ERunState::Running || !TakeUpRun()) state_ = ERunState::Idle;
  LoadVolumes();
}

void CCalVolumeWizzard::Enter() {
  AnalyzerScriptWizard::Enter();
  data_ = {};
  LoadVolumes();
  state_ = ERunState::Method;
  ShowState(text::WizardFinish);
}

void CCalVolumeWizzard::Leave() {
  CScrDataNotify::Unregister();
  requestPending_ = askAgain_ = false;
  state_ = ERunState::Idle;
  AnalyzerScriptWizard::Leave();
}

void CCalVolumeWizzard::OnResumed() {
  CScrDataNotify::Register();
  AnalyzerScriptWizard::OnResumed();
}

void CCalVolumeWizzard::OnNext() {
  if (state_ == ERunState::Method && data_.method == EType::Measured) {
    state_ = ERunState::Conditions;
    ShowState(text::WizardStart);
  } else if (state_ == ERunState::Conditions) {
    StartMeasuring();
  } else if (state_ == ERunState::Method || state_ == ERunState::Results) {
    Finish();
  }
}

void CCalVolumeWizzard::OnCancel() {
  state_ == ERunState::Running ? CancelScript(text::VolumeCancelledEvent) : Leave();
}

CKQFrameInterface* CCalVolumeWizzard::CreateView(CInstrumentSystemFrame& frame) {
  const bool canKeep = system_.GetCalDat().IsVolumeCalibrated();
  switch (state_) {
    case ERunState::Method:
      return new CCalVolumeTypeView(frame, data_, canKeep, *this);
    case ERunState::Conditions:
      return new CCalVolumeCondView(frame, data_);
    case ERunState::Running:
      return runningPage_ = new CCalVolumeOperView(frame, data_, system_.GetStatusSource());
    case ERunState::Results:
      return new CCalVolumeTypeView(frame, data_, canKeep);
    default:
      return nullptr;
  }
}

SubsetType CCalVolumeWizzard::GetTypeId() const { return subset_type::VolumeCalibrationWizard; }

void CCalVolumeWizzard::SetDefaults() {
  data_ = {};
  state_ = ERunState::Idle;
}

bool CCalVolumeWizzard::ReadData(ByteReader& in) {
  in.Read(data_.referenceTemperature, data_.repeatCount, data_.averagingCount, state_, data_.method);
  for (UCalRepeatCount* count : {&data_.repeatCount, &data_.averagingCount})
    count->SetValue(std::clamp(count->GetValue(), count->GetMin(), count->GetMax()));
  return in.Good();
}

bool CCalVolumeWizzard::WriteData(ByteWriter& out) const {
  return out.Write(data_.referenceTemperature, data_.repeatCount, data_.averagingCount, state_, data_.method);
}

void CCalVolumeWizzard::LoadVolumes() {
  data_.currentVolume.SetValue(system_.GetCalDat().GetSystemVolume());
  data_.enteredVolume = data_.currentVolume;
  data_.referenceVolume.SetValue(system_.GetCalDat().GetReferenceVolume());
}

void CCalVolumeWizzard::StartMeasuring() {
  if (!CheckNitrogen(system_)) return;
  CScrScript5917 script(kScriptBytes);
  script.AddRecordDataHeader(1);
  script.AddRecordDataItem(kStream, kValuesPerRow);
  script.AddVolumeCalibration({static_cast<float>(data_.referenceVolume.GetValue()),
                               static_cast<float>(data_.referenceTemperature.GetValue()), data_.repeatCount.GetValue(),
                               GetNitrogenInlet(system_)});
  if (!StartScript(script)) return;
  CScrDataNotify::Register();  // Before the state changes: the rows that it reports at once are an earlier script's.
  state_ = ERunState::Running;
  ShowState(TextId::None);
}

void CCalVolumeWizzard::Finish() {
  // A file that refuses keeps the volumes until it takes them, and the operator has been told so instead.
  system_.SetVolumes(static_cast<float>(data_.referenceVolume.GetValue()), static_cast<float>(data_.GetResult()));
  const bool saved = LogCalibration(system_, data_.GetResultText());
  Leave();
  if (saved) CMsgBox::Notice(LoadFormat(text::SystemVolumeCalibrated) % system_.GetConfig()->GetDisplayName());
}

void CCalVolumeWizzard::RequestMeasurements() {
  askAgain_ = requestPending_;
  if (requestPending_) return;
  CScrCommTransport& transport = system_.GetScriptTransport();
  requestPending_ = transport.ReqBlock(kStream, 0, *this);
  // Only behind the last request, because the analyzer drops the rows with the script.
  if (HasEnded(transport.GetValue4())) ReleaseScript();
}

void CCalVolumeWizzard::OnValue4(EScriptState state) {
  if (state_ != ERunState::Running) return;
  if (HasEnded(state)) {
    endedCancelled_ = state == EScriptState::Cancelled;
    RequestMeasurements();
  }
  if (state != EScriptState::Idle) return;
  const bool cancelled = std::exchange(endedCancelled_, false);
  if (data_.measured.empty()) {
    Leave();
  } else {
    EndCriticalOperation();
    state_ = ERunState::Results;
    data_.method = EType::Averaged;
    ShowState(text::WizardFinish);
    ShowWindow();
  }
  if (cancelled) ReportIfGivenUp();
}

void CCalVolumeWizzard::OnStream(uint16_t, const SStreamState&) {
  if (state_ == ERunState::Running && system_.GetScriptTransport().GetValue4() == EScriptState::Running)
    RequestMeasurements();
}

void CCalVolumeWizzard::OnBlock(const CRecordBlock& block) {
  requestPending_ = false;
  if (state_ != ERunState::Running) return;
  data_.TakeMeasurements(block);
  if (runningPage_) runningPage_->ShowMeasurements();
  if (askAgain_) RequestMeasurements();
}

CCalVolume::CCalVolume(CCalSystem& system) : CalibrationController(system.GetConfig(), kActivity), system_(system) {
  StartWith(std::make_unique<CCalVolumeWizzard>(system));
}

bool CCalVolume::IsAvailable() const { return IsOptionSet(EOption::ServiceMode) && system_.GetConfig()->IsIdle(); }
