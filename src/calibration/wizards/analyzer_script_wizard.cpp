#include "calibration/wizards/analyzer_script_wizard.h"

#include "calibration/calibration_steps.h"
#include "foundation/msg_box.h"
#include "instrument/calibration/cal_system.h"
#include "instrument/config/inst_config_5917.h"
#include "link/channels/scr_comm_transport.h"
#include "texts/calibration_runs.h"

AnalyzerScriptWizard::AnalyzerScriptWizard(CCalSystem& system)
    : CalibrationWizard(*system.GetConfig()), CScrStateNotify(&system.GetScriptTransport()), system_(system) {}

void AnalyzerScriptWizard::Enter() {
  CalibrationWizard::Enter();
  system_.GetConfig()->SetCalibrationBusy();
}

void AnalyzerScriptWizard::Leave() {
  CScrStateNotify::Unregister();
  confirmation_.reset();
  system_.GetConfig()->ClearCalibrationBusy();
  EndCriticalOperation();
  CalibrationWizard::Leave();
  StoreState();
}

bool AnalyzerScriptWizard::TakeUpRun() {
  if (!system_.GetScriptTransport().IsScriptActive()) return false;
  AnalyzerScriptWizard::Enter();
  BeginCriticalOperation();
  return true;
}

bool AnalyzerScriptWizard::StartScript(const CScrScriptBase& script) {
  if (!CheckSent(system_.GetScriptTransport().RunScript(CScrCommTransport::kNoStepCount, script))) return false;
  CScrStateNotify::Register();
  BeginCriticalOperation();
  cancelSent_ = false;
  return true;
}

void AnalyzerScriptWizard::CancelScript(TextId logText) {
  if (!confirmation_) confirmation_ = std::make_unique<CCalibConfirmCancel>(*this, system_.GetEventLog(), logText);
  if (!confirmation_->Confirm()) return;
  system_.GetScriptTransport().CancelScript();
  cancelSent_ = true;
}

void AnalyzerScriptWizard::ReleaseScript() {
  system_.GetScriptTransport().StopScript();
  confirmation_.reset();
}

void AnalyzerScriptWizard::ReportIfGivenUp() const {
  if (!cancelSent_) CMsgBox::Notice(LoadFormat(text::CalibrationGivenUp) % system_.GetConfig()->GetDisplayName());
}
