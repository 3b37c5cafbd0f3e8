#include "link/channels/com_oper_fe.h"

namespace message = operation_message;

CComOperFE::CComOperFE(CCommDataLink& link) : TFrontEnd(link, EChannel::Operation, SPointSeries::kWireSize) {}

bool CComOperFE::ReqStatus(CComOperFENotify& requester) {
  return Request(requester, message::ReqStatus, message::Status);
}

bool CComOperFE::SendVacuumGaugePoint(CComOperFENotify& requester, const SVacuumGaugePoint& point) {
  return Request(requester, message::VacuumGaugePoint, message::CalibrationResult, wire::Encode(point));
}

bool CComOperFE::SendTemperatureOffset(CComOperFENotify& requester, const STemperatureOffset& offset) {
  return Request(requester, message::TemperatureOffset, message::CalibrationResult, wire::Encode(offset));
}

bool CComOperFE::SendTemperaturePoint(CComOperFENotify& requester, const STemperaturePoint& point) {
  return Request(requester, message::TemperaturePoint, message::CalibrationResult, wire::Encode(point));
}

bool CComOperFE::SendPressureScale1000(CComOperFENotify& requester, const SPressureScale& scale) {
  return Request(requester, message::PressureScale1000, message::CalibrationResult, wire::Encode(scale));
}

bool CComOperFE::SendPressureScale10(CComOperFENotify& requester, const SPressureScale& scale) {
  return Request(requester, message::PressureScale10, message::CalibrationResult, wire::Encode(scale));
}

bool CComOperFE::ResetPressureScale1000(CComOperFENotify& requester, const SPortMask& transducers) {
  return Request(requester, message::ResetPressureScale1000, message::CalibrationResult, wire::Encode(transducers));
}

bool CComOperFE::ResetPressureScale10(CComOperFENotify& requester, const SPortMask& transducers) {
  return Request(requester, message::ResetPressureScale10, message::CalibrationResult, wire::Encode(transducers));
}

bool CComOperFE::ResetPressure(CComOperFENotify& requester) {
  return Request(requester, message::ResetPressure, message::CalibrationResult);
}

bool CComOperFE::SendVolumes(const SCalVolume& volume) { return Queue(message::Volumes, wire::Encode(volume)); }

bool CComOperFE::SendFurnacePower(const SFurnacePower& power) {
  return Queue(message::FurnacePower, wire::Encode(power));
}

bool CComOperFE::SendAnalysisDefinition(const SAnalysisDefinition& definition) {
  return Queue(message::AnalysisDefinition, wire::Encode(definition));
}

bool CComOperFE::StartBatch() { return Queue(message::StartBatch); }

bool CComOperFE::SkipOperation(const SPortMask& ports) { return Queue(message::Skip, wire::Encode(ports)); }

bool CComOperFE::SuspendOperation(const SPortMask& ports) { return Queue(message::Suspend, wire::Encode(ports)); }

bool CComOperFE::ResumeOperation(const SPortMask& ports) { return Queue(message::Resume, wire::Encode(ports)); }

bool CComOperFE::CancelOperation(const SPortMask& ports) { return Queue(message::Cancel, wire::Encode(ports)); }

bool CComOperFE::ResetPort(std::uint32_t port) { return Queue(message::ResetPort, wire::Encode(port)); }

bool CComOperFE::ReqFirstPoint(CComOperFENotify& requester, std::uint32_t port, std::uint32_t index) {
  return Request(requester, message::ReqFirstPoint, message::FirstPoint, wire::Encode(SPointRequest{port, index}));
}

bool CComOperFE::ReqSecondPoint(CComOperFENotify& requester, std::uint32_t port, std::uint32_t index) {
  return Request(requester, message::ReqSecondPoint, message::SecondPoint, wire::Encode(SPointRequest{port, index}));
}

bool CComOperFE::ReqFirstSeries(CComOperFENotify& requester, std::uint32_t port) {
  return Request(requester, message::ReqFirstSeries, message::FirstSeries, wire::Encode(port));
}

bool CComOperFE::ReqSecondSeries(CComOperFENotify& requester, std::uint32_t port) {
  return Request(requester, message::ReqSecondSeries, message::SecondSeries, wire::Encode(port));
}

bool CComOperFE::ReqFreeSpace(CComOperFENotify& requester, std::uint32_t port) {
  return Request(requester, message::ReqFreeSpace, message::FreeSpace, wire::Encode(port));
}

bool CComOperFE::ReqTaskEvents(CComOperFENotify& requester, std::uint32_t port) {
  return Request(requester, message::ReqTaskEvents, message::TaskEvents, wire::Encode(port));
}

bool CComOperFE::ReqLeakTests(CComOperFENotify& requester, std::uint32_t port) {
  return Request(requester, message::ReqLeakTests, message::LeakTests, wire::Encode(port));
}

void CComOperFE::OnMessage(MessageId id, ByteSpan data) {
  switch (id) {
    case message::Status:
      return Deliver(id, data, &CComOperFENotify::OnReply100);
    case message::FirstPoint:
      return Deliver(id, data, &CComOperFENotify::OnReply101);
    case message::FirstSeries:
      return Deliver(id, data, &CComOperFENotify::OnReply102);
    case message::SecondPoint:
      return Deliver(id, data, &CComOperFENotify::OnReply103);
    case message::SecondSeries:
      return Deliver(id, data, &CComOperFENotify::OnReply104);
    case message::FreeSpace:
      return Deliver(id, data, &CComOperFENotify::OnReply105);
    case message::TaskEvents:
      return Deliver(id, data, &CComOperFENotify::OnReply106);
    case message::LeakTests:
      return Deliver(id, data, &CComOperFENotify::OnReply107);
    case message::CalibrationResult:
      return Deliver(id, data, &CComOperFENotify::OnReply108);
  }
}
