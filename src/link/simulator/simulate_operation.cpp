#include "link/simulator/simulate_operation.h"

#include "link/channels/dispatch.h"
#include "link/simulator/simulated_calibration.h"

namespace message = operation_message;
using ESeries = CSimulatedPort::ESeries;

CSimulateOperation::CSimulateOperation(CCommDataLink& link, SCalRecord& calibration)
    : CCommTransport(link, EChannel::Operation, SAnalysisDefinition::kWireSize), calibration_(calibration) {
  ResetPorts();
}

void CSimulateOperation::OnMessage(MessageId id, ByteSpan data) {
  if (id >= message::VacuumGaugePoint && id <= message::ResetPressure) return OnCalibrationMessage(id, data);
  switch (id) {
    case message::ReqStatus:
      return Dispatch(this, &CSimulateOperation::SendStatus, data);
    case message::AnalysisDefinition:
      return StoreDefinition(data);
    case message::StartBatch:
      return Dispatch(this, &CSimulateOperation::StartBatch, data);
    case message::ReqFirstPoint:
      return SendPoint(message::FirstPoint, ESeries::First, data);
    case message::ReqSecondPoint:
      return SendPoint(message::SecondPoint, ESeries::Second, data);
    case message::Skip:
      return ForSelectedPorts(&CSimulatedPort::Skip, data);
    case message::Suspend:
      return ForSelectedPorts(&CSimulatedPort::Suspend, data);
    case message::Resume:
      return ForSelectedPorts(&CSimulatedPort::Resume, data);
    case message::Cancel:
      return ForSelectedPorts(&CSimulatedPort::Cancel, data);
    default:
      return OnPortMessage(id, data);
  }
}

void CSimulateOperation::OnPortMessage(MessageId id, ByteSpan data) {
  std::uint32_t number = 0;
  if (!wire::Decode(data, number) || number >= kAnalyzerPorts) return;
  CSimulatedPort& port = ports_[number];
  const auto reply = [this](MessageId replyId, const auto& record) { Queue(replyId, wire::Encode(record)); };
  switch (id) {
    case message::ResetPort:
      return port.Reset();
    case message::ReqFirstSeries:
      return reply(message::FirstSeries, port.Series(ESeries::First));
    case message::ReqSecondSeries:
      return reply(message::SecondSeries, port.Series(ESeries::Second));
    case message::ReqFreeSpace:
      return reply(message::FreeSpace, port.FreeSpace());
    case message::ReqTaskEvents:
      return reply(message::TaskEvents, port.TaskEvents());
    case message::ReqLeakTests:
      return reply(message::LeakTests, port.LeakTests());
  }
}

const SAnalysisDefinition& CSimulateOperation::Definition() const {
  static const SAnalysisDefinition& none = *new SAnalysisDefinition();
  return definition_ ? *definition_ : none;
}

void CSimulateOperation::SendStatus() {
  NextBatchStep();
  SAnalyzerStatus status;
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) status.ports[port] = ports_[port].Status();
  Queue(message::Status, wire::Encode(status));
}

void CSimulateOperation::SendPoint(MessageId replyId, ESeries series, ByteSpan data) {
  SPointRequest request;
  if (!wire::Decode(data, request)) return;
  Queue(replyId, wire::Encode(SPointReply{ports_[request.port].Point(series, request.index), request}));
}

void CSimulateOperation::StoreDefinition(ByteSpan data) {
  auto definition = std::make_unique<SAnalysisDefinition>();
  if (!wire::Decode(data, *definition)) return;
  ResetPorts();
  definition_ = std::move(definition);
}

void CSimulateOperation::ResetPorts() {
  ports_.clear();
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) ports_.emplace_back(port);
}

void CSimulateOperation::StartBatch() {
  for (std::uint32_t port = 0; definition_ && port < kAnalyzerPorts; ++port) {
    if (definition_->ports[port].inUse) ports_[port].Start(definition_->ports[port]);
  }
  batchClock_.Restart();
}

void CSimulateOperation::NextBatchStep() {
  const std::uint32_t seconds = batchClock_.Elapsed() / 1000;
  for (CSimulatedPort& port : ports_) {
    if (!port.Step(seconds)) return;
  }
}

void CSimulateOperation::ForSelectedPorts(void (CSimulatedPort::*operation)(), ByteSpan data) {
  SPortMask mask;
  if (!wire::Decode(data, mask)) return;
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) {
    if (mask.selected[port]) (ports_[port].*operation)();
  }
}

template <class Request>
void CSimulateOperation::Calibrate(bool (*apply)(SCalRecord&, const Request&), ByteSpan data) {
  Request request;
  if (wire::Decode(data, request)) Queue(message::CalibrationResult, wire::Encode(apply(calibration_, request)));
}

void CSimulateOperation::OnCalibrationMessage(MessageId id, ByteSpan data) {
  switch (id) {
    case message::VacuumGaugePoint:
      return Calibrate(simulated_calibration::SetVacuumGaugePoint, data);
    case message::TemperatureOffset:
      return Calibrate(simulated_calibration::SetTemperatureOffset, data);
    case message::TemperaturePoint:
      return Calibrate(simulated_calibration::SetTemperaturePoint, data);
    case message::PressureScale1000:
      return Calibrate(simulated_calibration::SetPressureScale1000, data);
    case message::PressureScale10:
      return Calibrate(simulated_calibration::SetPressureScale10, data);
    case message::ResetPressureScale1000:
      return Calibrate(simulated_calibration::ResetPressureScale1000, data);
    case message::ResetPressureScale10:
      return Calibrate(simulated_calibration::ResetPressureScale10, data);
    case message::ResetPressure:
      return Dispatch(this, &CSimulateOperation::ResetPressure, data);
    case message::Volumes:
      return Dispatch(this, &CSimulateOperation::SetVolumes, data);
    case message::FurnacePower:
      return Dispatch(this, &CSimulateOperation::SetFurnacePower, data);
  }
}

void CSimulateOperation::ResetPressure() {
  simulated_calibration::ResetAll(calibration_);
  Queue(message::CalibrationResult, wire::Encode(true));
}

void CSimulateOperation::SetFurnacePower(const SFurnacePower& power) {
  calibration_.furnace = {power.resistance, power.voltage, power.date};
}
