#include "degas/channels/com_dsg_man_fe.h"

#include "link/script/script_base.h"

CComDSGManFE::CComDSGManFE(CCommDataLink& link) : TFrontEnd(link, EChannel::DegasManual, SDSGManualState::kWireSize) {}

bool CComDSGManFE::RequestManualState(CComDSGManFENotify& requester) {
  return Request(requester, degas_manual::ReqState, degas_manual::State);
}

bool CComDSGManFE::SendScript(const CScrScriptBase& script) { return Queue(degas_manual::Script, script.GetBytes()); }

void CComDSGManFE::OnMessage(MessageId id, ByteSpan data) {
  if (id == degas_manual::State) Deliver(id, data, &CComDSGManFENotify::OnManualState);
}
