#include "instrument/startup/inst_init_init_5917.h"

#include "foundation/msg_box.h"
#include "instrument/startup/inst_init_5917.h"
#include "instrument/status/instrument.h"
#include "instrument/unit/instrument_system_5917.h"
#include "texts/unit_startup.h"

namespace {

bool IsRunning(const SPortStatus& port) { return port.state == EPortRunState::Running; }
bool IsIdle(const SPortStatus& port) { return port.state == EPortRunState::Idle; }
bool AwaitsReset(const SPortStatus& port) {
  return port.state == EPortRunState::Aborted || port.state == EPortRunState::Finished;
}
bool IsAtRest(const SPortStatus& port) { return IsIdle(port) || AwaitsReset(port); }

}  // namespace

CInstInitInit5917::CInstInitInit5917(CCommDataLink& link, CInstInit5917& initialiser, CInstrumentSystem5917& system)
    : initialiser_(initialiser),
      system_(system),
      init_(link),
      manual_(link),
      operation_(link),
      scripts_(link, EChannel::Script) {}

void CInstInitInit5917::OnConfigWord(std::uint32_t) {
  calibration_ = std::make_unique<CCalSystem>(system_.GetAnalyzerConfig(), init_, system_.GetEventLog());
  calibration_->RequestCalibration(this, ECalRequest::StartUp);
}

void CInstInitInit5917::OnNormalOperation() {
  scripts_.SetReadyNotify(this);
  scripts_.ReqState();
}

void CInstInitInit5917::OnManualState(const SManualStatusRecord& record) {
  manualState_ = record;
  operation_.ReqStatus(*this);
}

void CInstInitInit5917::OnReply100(const SAnalyzerStatus& status) {
  if (initialiser_.IsAborting()) return;
  if (state_ == EState::AwaitingFirstStatus) {
    TakeIntoOperation(status);
  } else if (state_ == EState::AwaitingStop && std::ranges::all_of(status.ports, IsAtRest)) {
    for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) operation_.ResetPort(port);
    state_ = EState::AwaitingReset;
  } else if (state_ == EState::AwaitingReset && std::ranges::all_of(status.ports, IsIdle)) {
    system_.GetInstConfig()->ClearBusy();
    state_ = EState::Done;
  }
  if (state_ != EState::Done) operation_.ReqStatus(*this);
}

void CInstInitInit5917::TakeIntoOperation(const SAnalyzerStatus& status) {
  system_.AttachInstrument(
      std::make_unique<CInstrument>(manualState_, status, manual_, operation_, scripts_, system_.GetAnalyzerConfig()),
      std::move(calibration_));
  initialiser_.Equip();
  state_ = DecideOnLeftovers(status);
  initialiser_.OnUnitReady();
}

CInstInitInit5917::EState CInstInitInit5917::DecideOnLeftovers(const SAnalyzerStatus& status) {
  const bool running = std::ranges::any_of(status.ports, IsRunning);
  const bool ended = std::ranges::any_of(status.ports, AwaitsReset);

  // By now the unit is busy if one of its activities remembers a run, which that activity then resumes.
  if (system_.GetInstConfig()->IsBusy()) {
    if (!running && !ended) system_.CloseInterruptedRun();
    return EState::Done;
  }
  if (running) return OfferToCancel(status);
  return ended ? EState::AwaitingStop : EState::Done;
}

CInstInitInit5917::EState CInstInitInit5917::OfferToCancel(const SAnalyzerStatus& status) {
  if (!CMsgBox().AskYesNo(LoadFormat(text::AskCancelUnknownRun) % system_.GetDisplayText()).IsYes())
    return EState::Done;
  initialiser_.ShowProgress(text::ProgressCancellingRun);
  SPortMask ports;
  std::ranges::transform(status.ports, ports.selected.begin(), IsRunning);
  operation_.CancelOperation(ports);
  system_.GetInstConfig()->SetBusy();
  return EState::AwaitingStop;
}
