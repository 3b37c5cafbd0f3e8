#include "degas/simulator/simulate_dsg_manual.h"

#include "link/simulator/scr_comm_transport_sim.h"
#include "platform/clock.h"

namespace {

/// More than any single command takes.
constexpr std::size_t kLargestScript = 64 * 1024;
constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

CSimulateDSGManual::CSimulateDSGManual(CCommDataLink& link, CScrCommTransportSim& scripts)
    : CCommTransport(link, EChannel::DegasManual, kLargestScript),
      scripts_(scripts),
      state_(manifold_.FirstState()),
      updated_(GetClock().Ticks()) {}

void CSimulateDSGManual::OnMessage(MessageId id, ByteSpan data) {
  if (id == degas_manual::ReqState && data.empty()) Queue(degas_manual::State, wire::Encode(State()));
  if (id == degas_manual::Script) scripts_.ExecuteRecords(data);
}

void CSimulateDSGManual::Update() {
  const std::uint32_t now = GetClock().Ticks();
  manifold_.Advance(state_, static_cast<double>(now - std::exchange(updated_, now)) / kMillisecondsPerSecond);
}
