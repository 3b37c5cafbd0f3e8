#include "link/simulator/simulated_manifold.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr std::uint32_t kVacuumValve = valve::kFirstManifold;             // "7", from the manifold.
constexpr std::uint32_t kServoLineValve = valve::kFirstManifold + 1;      // "8", to the servo valve and the gas line.
constexpr std::uint32_t kGasLineVacuumValve = valve::kFirstManifold + 2;  // "9"
constexpr std::uint32_t kFlowLineValve = valve::kFirstManifold + 3;       // "10", from the gas line.
constexpr float kLeastFlow = 1;                                           ///< sccm; a controller set lower is shut.
constexpr float kFlowShortfall = 0.5F;
constexpr double kLowRangeTop = 10;
constexpr double kHighRangeTop = 1000;
constexpr double kMicrometresPerMillimetre = 1000;

/// Volumes that open paths join.
class Groups {
 public:
  explicit Groups(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }
  std::size_t Find(std::size_t volume) {
    while (parent_[volume] != volume) volume = parent_[volume] = parent_[parent_[volume]];
    return volume;
  }
  void Join(std::size_t a, std::size_t b) { parent_[Find(a)] = Find(b); }

 private:
  std::vector<std::size_t> parent_;
};

/// What an open path from a group leads to.
struct SSources {
  bool vacuum = false;
  double fill = 0;       ///< The highest pressure that an inlet or the exhaust brings, or 0.
  double regulated = 0;  ///< The servo valve's target, or 0.
};

}  // namespace

CSimulatedManifold::CSimulatedManifold() {
  pressures_.fill(kUltimateVacuum);
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) pressures_[port] = kExhaustPressure - 0.3 * port;
  pressures_[GasLine] = pressures_[FlowLine] = kSupplyPressure;
}

bool CSimulatedManifold::Flows(const SManualStatusRecord& state, std::uint32_t controller) const {
  return controller < kAnalyzerPorts && state.flowTarget[controller] >= kLeastFlow &&
         state.valveOpen[valve::kFirstMassFlowExhaust + controller];
}

void CSimulatedManifold::Step(const SManualStatusRecord& state) {
  const auto& open = state.valveOpen;
  const auto volumeOf = [](std::size_t volume) {
    if (volume < kAnalyzerPorts) return kPortVolume;
    if (volume == Manifold) return kManifoldVolume;
    return volume == GasLine ? kGasLineVolume : kFlowLineVolume;
  };

  Groups groups(VolumeCount);
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) {
    if (open[valve::kFirstPort + port]) groups.Join(port, Manifold);
    if (Flows(state, port)) groups.Join(port, FlowLine);
  }
  if (open[kFlowLineValve]) groups.Join(FlowLine, GasLine);
  // The servo valve passes gas while it runs; it fills the manifold up to its target, and no further.
  const bool servoOpen = open[kServoLineValve] && state.servoRunning;
  const double target = state.servoTarget;
  const bool regulates = servoOpen && pressures_[GasLine] > target;
  if (servoOpen && !regulates) groups.Join(Manifold, GasLine);

  std::array<SSources, VolumeCount> sources{};
  const auto source = [&](std::size_t volume) -> SSources& { return sources[groups.Find(volume)]; };
  source(Manifold).vacuum |= open[kVacuumValve];
  source(GasLine).vacuum |= open[kGasLineVacuumValve];
  for (std::uint32_t inlet = 0; inlet < valve::kFirstSpare - valve::kFirstGasInlet; ++inlet) {
    if (open[valve::kFirstGasInlet + inlet]) source(GasLine).fill = kSupplyPressure;
  }
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) {
    double& fill = source(port).fill;
    if (open[valve::kFirstExhaust + port]) fill = std::max(fill, kExhaustPressure);
  }
  if (regulates) source(Manifold).regulated = target;

  std::array<double, VolumeCount> gas{};
  std::array<double, VolumeCount> volume{};
  for (std::size_t each = 0; each < VolumeCount; ++each) {
    gas[groups.Find(each)] += pressures_[each] * volumeOf(each);
    volume[groups.Find(each)] += volumeOf(each);
  }
  for (std::size_t each = 0; each < VolumeCount; ++each) {
    const std::size_t group = groups.Find(each);
    const SSources& from = sources[group];
    const double shared = gas[group] / volume[group];
    if (from.vacuum) {
      pressures_[each] = std::max(kUltimateVacuum, shared * kPumpedShare);
    } else if (from.fill > 0 || (from.regulated > 0 && shared < from.regulated)) {
      const double towards = from.fill > 0 ? from.fill : from.regulated;
      pressures_[each] = shared + (towards - shared) * kFilledShare;
    } else {
      pressures_[each] = shared;
    }
  }
}

void CSimulatedManifold::Show(SManualStatusRecord& state) const {
  for (std::uint32_t position = 0; position < kSensorPositions; ++position) {
    const auto high = static_cast<float>(std::clamp(pressures_[position], 0.0, kHighRangeTop));
    const auto low = static_cast<float>(std::clamp(pressures_[position], 0.0, kLowRangeTop));
    state.highRangePressure.value[position] = state.highRangePressure.second[position] = high;
    state.lowRangePressure.value[position] = state.lowRangePressure.second[position] = low;
  }
  const double gauge = pressures_[Manifold] * kMicrometresPerMillimetre;
  state.vacuumLevel = state.secondVacuumLevel = static_cast<float>(std::min(gauge, kExhaustPressure * 1000));
  for (std::uint32_t controller = 0; controller < kAnalyzerPorts; ++controller) {
    const bool fed = Flows(state, controller) && pressures_[FlowLine] > kLowRangeTop;
    state.flow[controller] = fed ? std::max(0.0F, state.flowTarget[controller] - kFlowShortfall) : 0;
  }
}
