#include "degas/channels/com_dsg_op_fe.h"

namespace message = degas_operation;

CComDSGOpFE::CComDSGOpFE(CCommDataLink& link) : TFrontEnd(link, EChannel::DegasOperation, SDSGUnitStatus::kWireSize) {}

bool CComDSGOpFE::RequestStart(CComDSGOpFENotify& requester) {
  return Request(requester, message::ReqStart, message::StartReply);
}

bool CComDSGOpFE::RequestConfiguration(std::uint32_t reason, CComDSGOpFENotify& requester) {
  return Request(requester, message::ReqConfiguration, message::Configuration, wire::Encode(reason));
}

bool CComDSGOpFE::SendConfiguration(const SDSGUnitConfig& block, CComDSGOpFENotify& requester) {
  return Request(requester, message::SendConfiguration, message::ConfigurationStored, wire::Encode(block));
}

bool CComDSGOpFE::StartOperation(CComDSGOpFENotify& requester) {
  return Request(requester, message::StartOperation, message::OperationStarted);
}

bool CComDSGOpFE::SendPressureScale(const SDSGCalPair& pair, CComDSGOpFENotify& requester) {
  return Request(requester, message::PressureScale, message::CalibrationDone, wire::Encode(pair));
}

bool CComDSGOpFE::SendVacuumLevel(const SDSGVacuumLevel& level, CComDSGOpFENotify& requester) {
  return Request(requester, message::VacuumLevel, message::CalibrationDone, wire::Encode(level));
}

bool CComDSGOpFE::SendRequest6(const SDSGCalPair& pair, CComDSGOpFENotify& requester) {
  return Request(requester, message::Request6, message::CalibrationDone, wire::Encode(pair));
}

bool CComDSGOpFE::ReadVacuum(CComDSGOpFENotify& requester) {
  return Request(requester, message::ReadVacuum, message::VacuumReading);
}

bool CComDSGOpFE::ReadPressure(CComDSGOpFENotify& requester) {
  return Request(requester, message::ReadPressure, message::PressureReading);
}

bool CComDSGOpFE::RequestStatus(CComDSGOpFENotify& requester) {
  return Request(requester, message::ReqStatus, message::Status);
}

bool CComDSGOpFE::SendDegasProgram(const SDegasProgram& program) {
  return Queue(message::DegasProgram, wire::Encode(program));
}

bool CComDSGOpFE::SendEvacuate(const SEvacuateRequest& request) {
  return Queue(message::Evacuate, wire::Encode(request));
}

bool CComDSGOpFE::SendBackfill(const SBackfillRequest& request) {
  return Queue(message::Backfill, wire::Encode(request));
}

bool CComDSGOpFE::SendPortCheck(std::uint32_t port) { return Queue(message::PortCheck, wire::Encode(port)); }
bool CComDSGOpFE::SendPortCancel(std::uint32_t port) { return Queue(message::PortCancel, wire::Encode(port)); }
bool CComDSGOpFE::SendPortRunEnded(std::uint32_t port) { return Queue(message::PortRunEnded, wire::Encode(port)); }
bool CComDSGOpFE::SendPortSkip(std::uint32_t port) { return Queue(message::PortSkip, wire::Encode(port)); }

void CComDSGOpFE::OnMessage(MessageId id, ByteSpan data) {
  switch (id) {
    case message::StartReply:
      if (data.size() == 2 * sizeof(std::uint32_t)) Deliver(id, &CComDSGOpFENotify::OnStartReply);
      return;
    case message::Configuration:
      return Deliver(id, data, &CComDSGOpFENotify::OnConfiguration);
    case message::ConfigurationStored:  // Whatever it carries.
      return Deliver(id, &CComDSGOpFENotify::OnConfigurationStored);
    case message::OperationStarted:
      return Deliver(id, &CComDSGOpFENotify::OnOperationStarted);
    case message::CalibrationDone:
      return Deliver(id, data, &CComDSGOpFENotify::OnCalibrationDone);
    case message::VacuumReading:
      return Deliver(id, data, &CComDSGOpFENotify::OnVacuumReading);
    case message::PressureReading:
      return Deliver(id, data, &CComDSGOpFENotify::OnPressureReading);
    case message::Status:
      return Deliver(id, data, &CComDSGOpFENotify::OnStatus);
    default:
      return;
  }
}
