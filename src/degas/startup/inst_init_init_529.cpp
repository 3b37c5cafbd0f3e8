#include "degas/startup/inst_init_init_529.h"

#include "degas/startup/inst_init_529.h"
#include "degas/unit/instrument_dsg.h"
#include "link/channels/scr_comm_transport.h"

CInstInitInit529::CInstInitInit529(CCommDataLink& link, CInstInit529& initialiser)
    : initialiser_(initialiser),
      operation_(std::make_unique<CComDSGOpFE>(link)),
      manual_(std::make_unique<CComDSGManFE>(link)),
      scripts_(std::make_unique<CScrCommTransport>(link, EChannel::DegasScript)) {}

CInstInitInit529::~CInstInitInit529() = default;

void CInstInitInit529::Begin() { operation_->RequestStart(*this); }

void CInstInitInit529::OnStartReply() { operation_->RequestConfiguration(degas_read_reason::Initialisation, *this); }

void CInstInitInit529::OnConfiguration(const SDSGUnitConfig& block) {
  if (!initialiser_.IsStarting()) return;
  initialiser_.GetSystem().OnUnitConfiguration(block, *operation_);
  // Another reason answers a request of the calibration's, which goes on from there.
  if (block.readReason == degas_read_reason::Initialisation) operation_->StartOperation(*this);
}

void CInstInitInit529::OnOperationStarted() {
  scripts_->ReqState();
  operation_->RequestStatus(*this);
}

void CInstInitInit529::OnStatus(const SDSGUnitStatus& status) {
  status_ = status;
  manual_->RequestManualState(*this);
}

void CInstInitInit529::OnManualState(const SDSGManualState& state) {
  if (!initialiser_.IsStarting() || !operation_) return;
  auto instrument = std::make_shared<CInstrumentDSG>(initialiser_.GetSystem().GetConfig(), std::move(scripts_),
                                                     std::move(operation_), status_, std::move(manual_), state);
  initialiser_.OnUnitReady(std::move(instrument));
}
