#include "link/channels/com_manual_fe.h"

#include "link/layers/comm_data_link.h"
#include "link/script/script_base.h"

CComManualFE::CComManualFE(CCommDataLink& link) : TFrontEnd(link, EChannel::Manual, SManualStatusRecord::kWireSize) {}

bool CComManualFE::ReqManualState(CComManualFENotify& requester) {
  return Request(requester, manual_message::ReqState, manual_message::State);
}

bool CComManualFE::SendScript(const CScrScriptBase& script) { return Queue(manual_message::Script, script.GetBytes()); }

bool CComManualFE::SendSwitch(bool notInServiceMode) {
  return Queue(manual_message::Switch, wire::Encode(notInServiceMode));
}

bool CComManualFE::IsLinkHeldUp() const { return GetLink() && GetLink()->IsHeldUp(); }

void CComManualFE::OnMessage(MessageId id, ByteSpan data) {
  if (id == manual_message::State) Deliver(id, data, &CComManualFENotify::OnManualState);
}
