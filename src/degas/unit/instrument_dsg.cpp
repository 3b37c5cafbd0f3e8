#include "degas/unit/instrument_dsg.h"

#include "link/channels/scr_comm_transport.h"

CInstrumentDSG::CInstrumentDSG(std::shared_ptr<CInstConfig529> config, std::unique_ptr<CScrCommTransport> scripts,
                               std::unique_ptr<CComDSGOpFE> operation, const SDSGUnitStatus& firstStatus,
                               std::unique_ptr<CComDSGManFE> manual, const SDSGManualState& firstManualState)
    : config_(std::move(config)),
      scripts_(std::move(scripts)),
      operation_(std::move(operation)),
      manual_(std::move(manual)),
      lastStatus_(firstStatus),
      manualSource_(firstManualState, *manual_) {
  pollTimer_.Start(kPollMs);
}

CInstrumentDSG::~CInstrumentDSG() {
  pollTimer_.Cancel();
  // The parts may be sinks of the sources, which go after them.
  while (!parts_.empty()) parts_.pop_back();
}

void CInstrumentDSG::OnPollTimer() {
  if (!waiting_) {
    waitingTicks_ = 0;
    waiting_ = true;
    manual_->RequestManualState(*this);
  } else if (waitingTicks_ > kMaxWaitingTicks) {
    return;  // The unit has stopped answering; its link notices on its own.
  } else if (!config_->IsDemo()) {
    ++waitingTicks_;
  }
  pollTimer_.Start(kPollMs);
}

void CInstrumentDSG::OnManualState(const SDSGManualState& state) {
  const auto alive = lifetime_.Watch();
  manualSource_.Update(state);
  if (alive) operation_->RequestStatus(*this);
}

void CInstrumentDSG::OnStatus(const SDSGUnitStatus& status) {
  lastStatus_ = status;
  const auto alive = lifetime_.Watch();
  statusListeners_.ForEach([&](CDSGStatusListener& listener) { listener.OnUnitStatus(status); });
  if (!alive) return;
  waiting_ = false;
  waitingTicks_ = 0;
}
