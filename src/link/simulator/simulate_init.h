#pragma once

#include "link/layers/comm_transport.h"
#include "link/records/calibration_record.h"

/// Answers the initialisation channel, and holds the simulated analyzer's calibration, which comes as the factory left
/// it.
class CSimulateInit final : public CCommTransport {
 public:
  explicit CSimulateInit(CCommDataLink& link);

  SCalRecord& Calibration() { return calibration_; }

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
  void ReqInstrumentConfig();
  void ReqCalibration(std::uint32_t requestCode);
  void ReqTables();
  void ReqUpdateCalibration(const SCalRecord& record);
  void StartNormalOperation();

  SCalRecord calibration_;
};
