#pragma once

#include "degas/simulator/simulate_dsg_manual.h"
#include "degas/simulator/simulate_dsg_operation.h"
#include "link/simulator/scr_comm_transport_sim.h"
#include "link/simulator/simulate_startup.h"

/// A whole degas unit on the instrument's side of a data link: a responder for each of its four channels, and the
/// executor of its script commands.
class CScrSimDSG final : private CScrStepSim {
 public:
  explicit CScrSimDSG(CCommDataLink& link);

  CSimulateStartupArm& Startup() { return startup_; }
  CSimulateDSGManual& Manual() { return manual_; }
  CSimulateDSGOperation& Operation() { return operation_; }
  CScrCommTransportSim& Scripts() { return scripts_; }
  /// What the unit measures as its outgas rate, in mmHg a minute, by the transducer (gauge 0) or the vacuum gauge.
  static float GetOutgasRate(std::uint32_t gauge);

 private:
  void SimulateRecord(const SScriptRecord& record) override;
  void SetValves(ByteSpan payload);
  void SetServo(ByteSpan payload);
  void SetHeater(ByteSpan payload);
  void SetTemperatures(ByteSpan payload);
  void WaitTime(ByteSpan payload);
  void WaitPrompt(ByteSpan payload);
  void MeasureOutgasRate(ByteSpan payload);

  CSimulateStartupArm startup_;
  CScrCommTransportSim scripts_;
  CSimulateDSGManual manual_;
  CSimulateDSGOperation operation_;
};
