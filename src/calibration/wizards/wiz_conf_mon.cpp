#include "calibration/wizards/wiz_conf_mon.h"

#include "instrument/config/inst_config_base.h"
#include "texts/windows.h"

CWizConfMonWizard::CWizConfMonWizard(CWizConfMonType& type, const CInstConfigBase& config)
    : CalibrationWizard(config), type_(type), operation_(type.CreateOperation()) {
  operation_->SetWizard(this);
  LoadOrCreate();
  if (state_ != ERunState::Running || !operation_->IsActive()) {
    state_ = ERunState::Idle;
    return;
  }
  CalibrationWizard::Enter();
  type_.LockUnit();
  BeginCriticalOperation();
}

void CWizConfMonWizard::Enter() {
  CalibrationWizard::Enter();
  SetButtonText(kCancelButton, text::WizardCancel);
  type_.LockUnit();
  state_ = ERunState::Setup;
  ShowState(text::WizardStart);
}

void CWizConfMonWizard::Leave() {
  type_.ReleaseConfirmation();
  type_.UnlockUnit();
  type_.OnLeave();
  EndCriticalOperation();
  state_ = ERunState::Idle;
  CalibrationWizard::Leave();
  StoreState();
}

void CWizConfMonWizard::OnNext() {
  if (state_ != ERunState::Setup || !type_.CanStart()) return;
  if (!type_.NeedsRun()) return Leave();
  if (!type_.Validate() || !operation_->Start()) return;
  operation_->Arm();  // Still in setup, so that the unit's present idleness is not taken for the outcome.
  state_ = ERunState::Running;
  BeginCriticalOperation();
  ShowState(TextId::None);
}

void CWizConfMonWizard::OnCancel() {
  if (state_ == ERunState::Setup && type_.CanCancelSetup(*this)) {
    type_.OnSetupCancelled();
    Leave();
  } else if (state_ == ERunState::Running && type_.RequestCancel(*this)) {
    operation_->Cancel();
  } else if (state_ == ERunState::Results) {
    operation_->Disarm();
    Leave();
  }
}

void CWizConfMonWizard::OnOperationResult(EOperationResult result) {
  if (state_ != ERunState::Running) return;
  if (result == EOperationResult::Over) return OnOperationOver();
  const bool completed = result == EOperationResult::Completed;
  completed ? type_.OnOperationCompleted() : type_.OnOperationStopped();
  operation_->Release(completed);
}

void CWizConfMonWizard::OnOperationOver() {
  type_.ReleaseConfirmation();
  if (type_.CloseWhenDone()) {
    operation_->Disarm();
    Leave();
    return;
  }
  type_.OnShowResults();
  SetButtonText(kCancelButton, text::WizardFinish);
  state_ = ERunState::Results;
}

CKQFrameInterface* CWizConfMonWizard::CreateView(CInstrumentSystemFrame& frame) {
  if (state_ == ERunState::Setup) return type_.CreateSetupView(frame, *this);
  return state_ == ERunState::Running ? type_.CreateRunningView(frame, *this) : nullptr;
}

void CWizConfMonWizard::SetDefaults() {
  type_.SetDefaults();
  state_ = ERunState::Idle;
}

CWizConfMon::CWizConfMon(const std::shared_ptr<CInstConfigBase>& config, std::unique_ptr<CWizConfMonType> type)
    : CalibrationController(config, type->GetInfo().activity), type_(std::move(type)) {
  StartWith(std::make_unique<CWizConfMonWizard>(*type_, *config));
}
