#include "manual_control/status_views/status_view.h"

#include "foundation/value_functions.h"
#include "instrument/config/inst_config_5917.h"
#include "manual_control/status_views/port_phase.h"
#include "texts/status_views.h"

namespace {

EAnalysisPhase PhaseOfCode(int code) {
  if (code < port_phase::kFirstPreparation || code > port_phase::kAborted) return EAnalysisPhase::None;
  if (code < port_phase::kFirstAnalysis) return EAnalysisPhase::Preparation;
  if (code < port_phase::kTermination) return EAnalysisPhase::Analysis;
  return code == port_phase::kTermination ? EAnalysisPhase::Termination : EAnalysisPhase::Canceled;
}

}  // namespace

CStatusView::CStatusView(CPanelHost* frame, CStatusSrc& source, std::shared_ptr<const CInstConfig5917> config)
    : COrdaneStatusView(frame, kAnalyzerPorts, config->GetForeColor(), config->GetBackColor()),
      CStatusSnk(source),
      config_(std::move(config)) {
  CStatusSnk::Register(true);
}

void CStatusView::OnUnitsChanged() {
  RequestRefresh();
  COrdaneStatusView::OnUnitsChanged();
}

void CStatusView::OnPortStatus(int port) {
  const SPortStatus& now = GetPortRecord(port);
  OnPortState(port, now.phase, now.taskNumber, now.taskTotal, now.suspended, now.percentDone);
}

// The bars show how far the port's last run went, until the analyzer begins the next one there; only the stage says
// that a port which the analyzer has freed is idle.
void CStatusView::OnPortState(int port, int phase, int, int, bool suspended, int percentDone) {
  const SPortStatus& now = GetPortRecord(port);
  SetPortPhase(port, PhaseOfCode(phase), suspended, std::clamp(percentDone, 0, 100));
  if (RunsWithoutPhase(now)) {
    SetPortStatusText(port, CStr(text::StageRunning));
  } else if (!suspended && ShownPhase(now, phase) == port_phase::kNone) {
    SetPortStatusText(port, CStr(text::StageIdle));
  }
}

void CStatusView::OnFirstReading(int port, bool valid, float pressure) {
  SetPortPressure(port, valid, WidenReading(pressure));
}

void CStatusView::OnSecondReading(int port, bool valid, float quantity, float sampleMass) {
  const double widened = WidenReading(quantity);
  SetPortVolumeAdsorbed(port, valid, sampleMass != 0 ? widened / WidenReading(sampleMass) : widened);
}

void CStatusView::OnOperation(int port, int gasNumber) {
  switch (gasNumber) {
    case gas_inlet::kNone:
      return SetPortGas(port, CStr(text::StatusNoGas));
    case gas_inlet::kDefault:
      return SetPortGas(port, CStr(text::StatusDefaultGas));
    default:
      return SetPortGas(port, config_->GetGasName(gasNumber));
  }
}

void CStatusView::OnPortFlagValue(int port, bool valid, int elapsedTime) { SetPortElapsed(port, valid, elapsedTime); }

void CStatusView::OnPortFlagValues(int port, bool valid, int pointNumber, int pointTotal) {
  SetPortCounter(port, valid, pointNumber, pointTotal);
}

// The analyzer knows a sample by one name only, so that name serves in audit mode too.
void CStatusView::OnPortSample(int port, const CStr& sample, float sampleMass) {
  SetPortSample(port, sample, sample);
  SetPortWholeSample(port, !sample.IsEmpty() && sampleMass <= 0);
}

void CStatusView::OnPortMessage(int port, const CStr& message) { SetPortMessage(port, message); }
