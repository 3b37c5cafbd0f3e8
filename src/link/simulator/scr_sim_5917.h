#pragma once

#include "link/simulator/scr_comm_transport_sim.h"
#include "link/simulator/simulate_init.h"
#include "link/simulator/simulate_manual.h"
#include "link/simulator/simulate_operation.h"
#include "link/simulator/simulate_startup.h"

/// A whole analyzer on the instrument's side of a data link: a responder for each of the five channels, and the
/// executor of the analyzer's script commands.
class CScrSim5917 final : private CScrStepSim {
 public:
  explicit CScrSim5917(CCommDataLink& link);

  CSimulateStartupArm& Startup() { return startup_; }
  CSimulateInit& Init() { return init_; }
  CSimulateManual& Manual() { return manual_; }
  CSimulateOperation& Operation() { return operation_; }
  CScrCommTransportSim& Scripts() { return scripts_; }

 private:
  void SimulateRecord(const SScriptRecord& record) override;
  template <class Command>
  void ApplyManual(ByteSpan payload);
  void CalibrateTransducers(ByteSpan payload, void (*calibrate)(SCalRecord&, const STransducerCalibration&));
  void CalibrateVolume(ByteSpan payload);

  CScrCommTransportSim scripts_;
  CSimulateStartupArm startup_;
  CSimulateInit init_;
  CSimulateManual manual_;
  CSimulateOperation operation_;
};
