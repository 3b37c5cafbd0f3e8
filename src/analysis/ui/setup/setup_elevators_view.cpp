#include "analysis/ui/setup/setup_elevators_view.h"

#include "analysis/ui/setup/setup_view.h"
#include "foundation/format.h"
#include "texts/analysis_setup.h"

CSetupElevatorsView::CSetupElevatorsView(CPanelHost* frame, CWizzardHandler& wizard, CManualState& manualState,
                                         const PerPort<bool>& usesFurnace, const PerPort<bool>& inUse)
    : CTextView(frame), CManualSnk(manualState), wizard_(wizard), usesFurnace_(usesFurnace), inUse_(inUse) {
  raised_.fill(true);
  CManualSnk::Register();
  BuildText();
}

bool CSetupElevatorsView::IsReady() const {
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) {
    if (inUse_[port] && usesFurnace_[port] && !raised_[port]) return false;
  }
  return true;
}

void CSetupElevatorsView::OnElevatorState(int port, bool /*locked*/, EElevatorPosition position) {
  const bool raised = position == EElevatorPosition::Raised;
  if (std::exchange(raised_.at(port), raised) != raised) BuildText();
}

void CSetupElevatorsView::BuildText() {
  CStr notRaised;
  CStr furnaces;
  CStr others;
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) {
    if (!inUse_[port]) continue;
    const CStr number = L" " + CStr::FromInt(port + 1);
    (usesFurnace_[port] ? furnaces : others) += number;
    if (usesFurnace_[port] && !raised_[port]) notRaised += number;
  }
  const auto paragraph = [](TextId id, const CStr& ports) {
    return ports.IsEmpty() ? CStr() : CStr(LoadFormat(id) % ports);
  };
  EnableNextFor(this, wizard_, IsReady());
  SetText(paragraph(text::ElevatorsNotRaised, notRaised) + paragraph(text::FurnacePorts, furnaces) +
          paragraph(text::ExternalPorts, others));
}
