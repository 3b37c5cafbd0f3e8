#pragma once

#include <memory>

#include "foundation/events/time_one_shot.h"
#include "link/layers/comm_transport.h"
#include "link/records/calibration_requests.h"
#include "link/simulator/simulated_port.h"

/// Answers the operation channel. An analysis advances by one step on every port with each status poll.
class CSimulateOperation final : public CCommTransport {
 public:
  /// Calibration requests write into `calibration`.
  CSimulateOperation(CCommDataLink& link, SCalRecord& calibration);

  /// The definition that was received last; one without ports in use before any.
  const SAnalysisDefinition& Definition() const;
  CSimulatedPort& Port(std::uint32_t number) { return ports_.at(number); }

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
  void OnCalibrationMessage(MessageId id, ByteSpan data);
  void OnPortMessage(MessageId id, ByteSpan data);

  void SendStatus();
  void SendPoint(MessageId replyId, CSimulatedPort::ESeries series, ByteSpan data);
  void StoreDefinition(ByteSpan data);
  void StartBatch();
  void NextBatchStep();
  void ResetPorts();
  void ForSelectedPorts(void (CSimulatedPort::*operation)(), ByteSpan data);

  template <class Request>
  void Calibrate(bool (*apply)(SCalRecord&, const Request&), ByteSpan data);
  void ResetPressure();
  void SetVolumes(const SCalVolume& volume) { calibration_.volume = volume; }
  void SetFurnacePower(const SFurnacePower& power);

  SCalRecord& calibration_;
  std::unique_ptr<SAnalysisDefinition> definition_;  // Large, and many a start receives none.
  std::vector<CSimulatedPort> ports_;
  CTickStopwatch batchClock_;
};
