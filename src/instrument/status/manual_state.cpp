#include "instrument/status/manual_state.h"

#include "instrument/status/manual_snk.h"

namespace {

using Record = SManualStatusRecord;

/// 50 °C, as the analyzer would report it.
constexpr float kHotTemperature = 323.15f;

template <auto... field>
bool Differ(const Record& a, const Record& b, int) {
  return ((a.*field != b.*field) || ...);
}

template <auto... table>
bool DifferAt(const Record& a, const Record& b, int index) {
  return (((a.*table)[index] != (b.*table)[index]) || ...);
}

template <auto... sensors>
bool SensorsDiffer(const Record& a, const Record& b, int position) {
  return (((a.*sensors).value[position] != (b.*sensors).value[position]) || ...);
}

template <auto sensors>
bool ManifoldDiffers(const Record& a, const Record& b, int) {
  return SensorsDiffer<sensors>(a, b, kManifoldPosition);
}

bool MassFlowDiffers(const Record& a, const Record& b, int port) {
  return DifferAt<&Record::flowTarget, &Record::flowFullScale, &Record::flow>(a, b, port) ||
         a.flowGasConstant != b.flowGasConstant;
}

bool FurnaceDiffers(const Record& a, const Record& b, int port) {
  return DifferAt<&Record::furnaceTarget, &Record::furnaceRate, &Record::furnacePowerPercent, &Record::furnaceMode>(
             a, b, port) ||
         DifferAt<&Record::valveOpen>(a, b, valve::kFirstCooling + port);
}

bool Always(const Record&, const Record&, int) { return true; }
bool Never(const Record&, const Record&, int) { return false; }

/// What an item is told from.
struct SItem {
  CManualSnk& sink;
  const Record& now;
  std::span<const CStr> gasNames;
  int index;
};

void TellValve(const SItem& item) { item.sink.OnValveState(item.index, item.now.valveOpen[item.index]); }

void TellElevator(const SItem& item) {
  item.sink.OnElevatorState(item.index, item.now.elevatorLocked[item.index], item.now.elevatorPosition[item.index]);
}

void TellServo(const SItem& item) {
  item.sink.OnServoState(item.now.servoRunning, item.now.servoMode, item.now.servoTarget);
}

void TellMassFlow(const SItem& item) {
  const auto& [sink, now, gasNames, port] = item;
  sink.OnMassFlowState(port, now.flow[port], now.flowTarget[port], now.flowFullScale[port], now.flowGasConstant);
}

void TellPortTemperature(const SItem& item) {
  item.sink.OnPortTemperature(item.index, item.now.temperature.value[item.index]);
}

void TellPressures(const SItem& item) {
  const auto& [sink, now, gasNames, position] = item;
  sink.OnPressures(position, now.highRangePressure.value[position], now.lowRangePressure.value[position]);
}

void TellManifoldTemperature(const SItem& item) {
  item.sink.OnManifoldTemperature(item.now.temperature.value[kManifoldPosition]);
}

void TellManifoldPressures(const SItem& item) {
  TellPressures({item.sink, item.now, item.gasNames, kManifoldPosition});
}

void TellVacuumLevel(const SItem& item) { item.sink.OnVacuumLevel(item.now.vacuumLevel); }

void TellSampleTemperature(const SItem& item) {
  item.sink.OnSampleTemperature(item.index, item.now.sampleTemperature[item.index]);
}

void TellFurnace(const SItem& item) {
  const auto& [sink, now, gasNames, port] = item;
  const EFurnaceMode mode = now.furnaceMode[port];
  sink.OnFurnaceState(port, now.furnaceTarget[port], now.furnaceRate[port], now.furnacePowerPercent[port],
                      mode == EFurnaceMode::Temperature, mode == EFurnaceMode::Off,
                      now.valveOpen[valve::kFirstCooling + port]);
}

void TellFurnaceTemperature(const SItem& item) {
  item.sink.OnFurnaceTemperature(item.index, item.now.furnaceTemperature[item.index]);
}

void TellHotWarning(const SItem& item) {
  const auto& [sink, now, gasNames, port] = item;
  sink.OnHotWarning(port,
                    now.sampleTemperature[port] > kHotTemperature || now.furnaceTemperature[port] > kHotTemperature);
}

void TellGasName(const SItem& item) { item.sink.OnGasName(item.index, item.gasNames[item.index]); }
void TellRecord(const SItem& item) { item.sink.OnStatusRecord(item.now); }
void TellDone(const SItem& item) { item.sink.OnUpdateDone(); }

struct SItemKind {
  int count;
  bool (*changed)(const Record& before, const Record& now, int index);
  void (*tell)(const SItem&);
};

/// In the order of delivery.
constexpr SItemKind kItemKinds[] = {
    {valve::kCount, DifferAt<&Record::valveOpen>, TellValve},
    {kAnalyzerPorts, DifferAt<&Record::elevatorPosition, &Record::elevatorLocked>, TellElevator},
    {1, Differ<&Record::servoRunning, &Record::servoMode, &Record::servoTarget>, TellServo},
    {kAnalyzerPorts, MassFlowDiffers, TellMassFlow},
    {kAnalyzerPorts, SensorsDiffer<&Record::temperature>, TellPortTemperature},
    {kAnalyzerPorts, SensorsDiffer<&Record::highRangePressure, &Record::lowRangePressure>, TellPressures},
    {1, ManifoldDiffers<&Record::temperature>, TellManifoldTemperature},
    {1, ManifoldDiffers<&Record::highRangePressure>, TellManifoldPressures},
    {1, ManifoldDiffers<&Record::lowRangePressure>, TellManifoldPressures},
    {1, Differ<&Record::vacuumLevel>, TellVacuumLevel},
    {kAnalyzerPorts, DifferAt<&Record::sampleTemperature>, TellSampleTemperature},
    {kAnalyzerPorts, FurnaceDiffers, TellFurnace},
    {kAnalyzerPorts, DifferAt<&Record::furnaceTemperature>, TellFurnaceTemperature},
    {kAnalyzerPorts, DifferAt<&Record::sampleTemperature, &Record::furnaceTemperature>, TellHotWarning},
    {gas_inlet::kConfiguredCount, Never, TellGasName},
    {1, Always, TellRecord},
    {1, Always, TellDone},
};

}  // namespace

void CManualState::Update(const SManualStatusRecord& record) {
  const Record before = std::exchange(record_, record);
  for (const SItemKind& kind : kItemKinds) {
    for (int index = 0; index < kind.count; ++index) {
      if (!kind.changed(before, record_, index)) continue;
      sinks_.ForEach([&](CManualSnk& sink) { kind.tell({sink, record_, gasNames_, index}); });
    }
  }
}

void CManualState::Replay(CManualSnk& sink) const {
  const auto alive = sink.sinkLifetime_.Watch();
  for (const SItemKind& kind : kItemKinds) {
    for (int index = 0; index < kind.count && alive; ++index) kind.tell({sink, record_, gasNames_, index});
  }
}

void CManualState::SetGasName(int inletIndex, const CStr& name) {
  if (inletIndex < 0 || inletIndex >= std::ssize(gasNames_)) return;
  gasNames_[inletIndex] = name;
  sinks_.ForEach([&](CManualSnk& sink) { TellGasName({sink, record_, gasNames_, inletIndex}); });
}
