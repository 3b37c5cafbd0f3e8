#include "calibration/wizards/analyzer_script_wizard.h"

#include "calibration/calibration_steps.h"
#include "instrument/calibration/cal_system.h"
#include "instrument/config/inst_config_5917.h"
#include "link/channels/scr_comm_transport.h"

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
  return true;
}

void AnalyzerScriptWizard::CancelScript(TextId logText) {
  if (!confirmation_) confirmation_ = std::make_unique<CCalibConfirmCancel>(*this, system_.GetEventLog(), logText);
  if (confirmation_->Confirm()) system_.GetScriptTransport().CancelScript();
}

void AnalyzerScriptWizard::ReleaseScript() {
  system_.GetScriptTransport().StopScript();
  confirmation_.reset();
}
