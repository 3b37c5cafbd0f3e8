#include "calibration/wizards/wiz_conf_mon_op.h"

#include "calibration/calibration_steps.h"
#include "calibration/wizards/wiz_conf_mon.h"
#include "link/channels/scr_comm_transport.h"
#include "link/script/script_base.h"

void CWizConfMonOp::ReportResult(EOperationResult result) {
  if (wizard_) wizard_->OnOperationResult(result);
}

namespace NWizConfMon {

bool CWizOpScriptCal::IsActive() const { return GetTransport()->IsScriptActive(); }

std::unique_ptr<CScrScriptBase> CWizOpScriptCal::CreateScript() const {
  return std::make_unique<CScrScriptBase>(CalibrationWizard::kScriptBytes);
}

bool CWizOpScriptCal::Start() {
  const std::unique_ptr<CScrScriptBase> script = CreateScript();
  AppendCommand(*script);
  return CheckSent(GetTransport()->RunScript(CScrCommTransport::kNoStepCount, *script));
}

void CWizOpScriptCal::Cancel() { GetTransport()->CancelScript(); }

void CWizOpScriptCal::Release(bool) { GetTransport()->StopScript(); }

void CWizOpScriptCal::OnValue4(EScriptState state) {
  if (state == EScriptState::Idle) ReportResult(EOperationResult::Over);
  if (state == EScriptState::Finished) ReportResult(EOperationResult::Completed);
  if (state == EScriptState::Cancelled) ReportResult(EOperationResult::Stopped);
}

}  // namespace NWizConfMon
