#include "link/channels/com_init_fe.h"

namespace message = init_message;

CComInitFE::CComInitFE(CCommDataLink& link) : TFrontEnd(link, EChannel::Initialisation, SCalibrationReply::kWireSize) {}

bool CComInitFE::ReqInstrumentConfig(CComInitFENotify& requester) {
  return Request(requester, message::ReqInstrumentConfig, message::ConfigWord);
}

bool CComInitFE::ReqCalibration(CComInitFENotify& requester, std::uint32_t requestCode) {
  return Request(requester, message::ReqCalibration, message::Calibration, wire::Encode(requestCode));
}

bool CComInitFE::ReqTables(CComInitFENotify& requester) {
  return Request(requester, message::ReqTables, message::Tables);
}

bool CComInitFE::ReqUpdateCalibration(CComInitFENotify& requester, const SCalRecord& record) {
  return Request(requester, message::UpdateCalibration, message::CalibrationStored, wire::Encode(record));
}

bool CComInitFE::StartNormalOperation(CComInitFENotify& requester) {
  return Request(requester, message::StartNormalOperation, message::NormalOperation);
}

void CComInitFE::OnMessage(MessageId id, ByteSpan data) {
  switch (id) {
    case message::ConfigWord:
      return Deliver(id, data, &CComInitFENotify::OnConfigWord);
    case message::Tables:
      return Deliver(id, data, &CComInitFENotify::OnTables);
    case message::CalibrationStored:
      return Deliver(id, &CComInitFENotify::OnCalibrationStored);
    case message::NormalOperation:
      return Deliver(id, &CComInitFENotify::OnNormalOperation);
    case message::Calibration:
      if (SCalibrationReply reply; wire::Decode(data, reply)) {
        if (CComInitFENotify* requester = TakeRequester(id)) requester->OnCalibration(reply.record, reply.requestCode);
      }
      return;
  }
}
