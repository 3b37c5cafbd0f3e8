#pragma once

#include "degas/channels/manual_records.h"
#include "degas/simulator/simulated_degas_manifold.h"
#include "link/layers/comm_transport.h"

class CScrCommTransportSim;

/// Answers a degas unit's manual-control channel, and holds the simulated unit's valves, heaters and gauges, whose gas
/// and mantles follow them as time passes. A script that comes on this channel is carried out at once.
class CSimulateDSGManual final : public CCommTransport {
 public:
  CSimulateDSGManual(CCommDataLink& link, CScrCommTransportSim& scripts);

  /// As it is now.
  SDSGManualState& State() {
    Update();
    return state_;
  }
  const CSimulatedDegasManifold& Manifold() {
    Update();
    return manifold_;
  }
  /// Pumps the manifold and the open tubes down to `pressure`, mmHg, at once.
  void ReachVacuum(double pressure) {
    Update();
    manifold_.Reach(state_, pressure);
  }

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
  /// Lets the gas and the mantles catch up with the time that has passed.
  void Update();

  CScrCommTransportSim& scripts_;
  CSimulatedDegasManifold manifold_;
  SDSGManualState state_;
  std::uint32_t updated_;
};
