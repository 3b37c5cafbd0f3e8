#include "degas/simulator/simulate_dsg_manual.h"

#include "link/simulator/scr_comm_transport_sim.h"

namespace {

/// More than any single command takes.
constexpr std::size_t kLargestScript = 64 * 1024;

SDSGManualState DemoState() {
  SDSGManualState state{
      .valve8Open = true, .servoEnabled = true, .pressure = 759.12F, .vacuum = 759.1234F, .servoSetpoint = 760.0F};
  for (SDSGPortManual& port : state.ports) {
    port.heaterOn = true;
    port.heaterTemperature = port.targetTemperature = 280.0F;
    port.rampRate = 10.0F;
  }
  return state;
}

}  // namespace

CSimulateDSGManual::CSimulateDSGManual(CCommDataLink& link, CScrCommTransportSim& scripts)
    : CCommTransport(link, EChannel::DegasManual, kLargestScript), scripts_(scripts), state_(DemoState()) {}

void CSimulateDSGManual::OnMessage(MessageId id, ByteSpan data) {
  if (id == degas_manual::ReqState && data.empty()) Queue(degas_manual::State, wire::Encode(state_));
  if (id == degas_manual::Script) scripts_.ExecuteRecords(data);
}
