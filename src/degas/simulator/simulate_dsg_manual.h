#pragma once

#include "degas/channels/manual_records.h"
#include "link/layers/comm_transport.h"

class CScrCommTransportSim;

/// Answers a degas unit's manual-control channel, and holds the simulated unit's valves, heaters and gauges. A script
/// that comes on this channel is carried out at once.
class CSimulateDSGManual final : public CCommTransport {
 public:
  CSimulateDSGManual(CCommDataLink& link, CScrCommTransportSim& scripts);

  SDSGManualState& State() { return state_; }

 private:
  void OnMessage(MessageId id, ByteSpan data) override;

  CScrCommTransportSim& scripts_;
  SDSGManualState state_;
};
