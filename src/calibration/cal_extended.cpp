#include "calibration/cal_extended.h"

#include "instrument/config/inst_config_5917.h"
#include "link/script/script_5917.h"
#include "texts/windows.h"

CCalExtendedWizzard::CCalExtendedWizzard(CCalExtType& kind) : AnalyzerScriptWizard(kind.GetCalSystem()), kind_(kind) {
  LoadOrCreate();
  if (state_ != ERunState::Running || !TakeUpRun()) state_ = ERunState::Idle;
}

void CCalExtendedWizzard::Enter() {
  AnalyzerScriptWizard::Enter();
  state_ = ERunState::Setup;
  ShowState(text::WizardStart);
}

void CCalExtendedWizzard::Leave() {
  state_ = ERunState::Idle;
  AnalyzerScriptWizard::Leave();
}

void CCalExtendedWizzard::OnNext() {
  if (state_ != ERunState::Setup || !kind_.Validate()) return;
  CScrScript5917 script(kScriptBytes);
  kind_.AppendCommand(script);
  if (!StartScript(script)) return;
  state_ = ERunState::Running;
  ShowState(TextId::None);
}

void CCalExtendedWizzard::OnCancel() { state_ == ERunState::Running ? CancelScript(kind_.GetCancelText()) : Leave(); }

CKQFrameInterface* CCalExtendedWizzard::CreateView(CInstrumentSystemFrame& frame) {
  if (state_ == ERunState::Setup) return kind_.CreateSetupView(frame);
  return state_ == ERunState::Running ? kind_.CreateMonitorView(frame) : nullptr;
}

void CCalExtendedWizzard::SetDefaults() {
  kind_.SetDefaults();
  state_ = ERunState::Idle;
}

void CCalExtendedWizzard::OnValue4(EScriptState state) {
  if (state_ != ERunState::Running) return;
  if (state == EScriptState::Finished) {
    system_.RequestCalibration(this, ECalRequest::AfterCalibration);
    ReleaseScript();
  } else if (state == EScriptState::Cancelled) {
    system_.SendCalibration();  // Undoes what the analyzer had done so far.
    ReleaseScript();
    ReportIfGivenUp();
  } else if (state == EScriptState::Idle) {
    Leave();
  }
}

CCalExtended::CCalExtended(std::unique_ptr<CCalExtType> kind)
    : CalibrationController(kind->GetCalSystem().GetConfig(), kind->GetActivityInfo()), kind_(std::move(kind)) {
  StartWith(std::make_unique<CCalExtendedWizzard>(*kind_));
}

bool CCalExtended::IsAvailable() const { return kind_->GetCalSystem().GetConfig()->IsIdle(); }
