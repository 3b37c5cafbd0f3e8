#include "link/simulator/simulated_port.h"

namespace {

// The codes of the status messages.
constexpr std::int32_t kIdleMessage = 200;
constexpr std::int32_t kWaitingMessage = 204;
constexpr std::int32_t kEvacuatingMessage = 208;
constexpr std::int32_t kLeakTestMessage = 222;

constexpr float kFreeSpace = 17;
constexpr float kLeakRate = 1.2F;
constexpr double kAtmosphere = 760;
constexpr double kFirstQuantityPerAtmosphere = 120;
constexpr double kSecondQuantityPerAtmosphere = 122;
constexpr double kSecondPressureOffset = 0.1;
constexpr float kManifoldTemperature = 298.15F;
constexpr float kSampleTemperature = 308.15F;

template <class Table, class Item>
Table TableOf(std::uint32_t port, std::uint32_t count, const std::vector<Item>& items) {
  Table table{.port = port, .count = count};
  std::copy_n(items.begin(), std::min(items.size(), table.items.size()), table.items.begin());
  return table;
}

}  // namespace

CSimulatedPort::CSimulatedPort(std::uint32_t number) : number_(number) {
  status_ = {.gasInlet = gas_inlet::kFirstConfigured,
             .countersValid = true,
             .readingsValid = true,
             .message = {.code = kIdleMessage, .values = {1.11F, 2.22F, 3.33F, 4.44F, 5.55F, 7.77F}}};
}

void CSimulatedPort::Start(const SPortDefinition& definition) {
  *this = CSimulatedPort(number_);
  definition_ = &definition;
  status_.state = EPortRunState::Running;
  status_.pointTotal = static_cast<std::int32_t>(definition.targetCount);
  status_.taskTotal = static_cast<std::int32_t>(definition.taskCount);
  status_.freeSpace = definition.freeSpace;
  for (std::uint32_t index = 0; index < definition.taskCount; ++index) {
    events_.push_back({.kind = definition.tasks[index].kind,
                       .taskIndex = index,
                       .gasInlet = gas_inlet::kFirstConfigured,
                       .firstTemperature = 335,
                       .secondTemperature = 310});
  }
}

bool CSimulatedPort::Step(std::uint32_t seconds) {
  if (!definition_ || status_.state != EPortRunState::Running || status_.suspended) return true;
  if (nextTask_ >= definition_->taskCount) {
    status_.state = EPortRunState::Finished;
    return true;
  }

  NoteTask(seconds);
  const STaskRecord& task = definition_->tasks[nextTask_];
  switch (task.kind) {
    case EWireTask::Evacuation:
      status_.gasInlet = definition_->backfillGasInlet;
      ShowProgress(kEvacuatingMessage);
      break;
    case EWireTask::LeakTest:
      ShowProgress(kLeakTestMessage);
      TestForLeaks(task, seconds);
      break;
    case EWireTask::Flow:
      status_.message.code = kWaitingMessage;
      status_.message.valueCount = 3;
      status_.message.values[2] = 1;
      break;
    case EWireTask::Soak:
      status_.elapsedTime = static_cast<std::int32_t>(seconds);
      status_.message.code = kWaitingMessage;
      break;
    case EWireTask::Analysis:
      MeasurePoint(seconds);
      return true;
    default:
      return false;
  }
  ++nextTask_;
  return true;
}

void CSimulatedPort::NoteTask(std::uint32_t seconds) {
  STaskEvent& event = events_[nextTask_];
  if (std::exchange(startedTask_, nextTask_) != nextTask_) {
    event.startTime = static_cast<std::uint16_t>(seconds);
    ++status_.taskNumber;
  }
  event.duration = static_cast<std::uint16_t>(seconds - event.startTime);
  status_.taskEventCount = nextTask_;
}

void CSimulatedPort::ShowProgress(std::int32_t messageCode) {
  status_.percentDone = std::max(0, static_cast<std::int32_t>(nextTask_ * 100 / definition_->taskCount) - 1);
  status_.message.code = messageCode;
  status_.message.valueCount = 2;
}

void CSimulatedPort::TestForLeaks(const STaskRecord& task, std::uint32_t seconds) {
  const float limit = task.GetDetails<SLeakTaskDetails>().rateLimit;
  leakTests_.push_back({.result = limit < kLeakRate ? ELeakOutcome::Failed : ELeakOutcome::Passed,
                        .time = static_cast<std::uint16_t>(seconds),
                        .measuredRate = kLeakRate,
                        .rateLimit = limit});
  ++status_.leakTestCount;
}

void CSimulatedPort::MeasurePoint(std::uint32_t seconds) {
  status_.freeSpace = kFreeSpace;
  if (first_.empty()) {
    firstPointSecond_ = seconds;
    status_.freeSpaceCode = std::max(seconds, 1U);  // 0 would mean that it has not been measured.
  }
  if (second_.size() == definition_->targetCount) {
    status_.state = EPortRunState::Finished;
    return;
  }

  const bool inFirst = first_.size() < definition_->targetCount;
  std::vector<SMeasuredPoint>& series = inFirst ? first_ : second_;
  const STargetPressure& target = definition_->targets[series.size()];
  const double pressure = number_ + (inFirst ? 0 : kSecondPressureOffset) + target.pressure;
  const double slope = (inFirst ? kFirstQuantityPerAtmosphere : kSecondQuantityPerAtmosphere) / kAtmosphere;
  status_.pressure = static_cast<float>(pressure);
  status_.quantity = static_cast<float>(number_ + pressure * slope);
  series.push_back({true, status_.pressure, status_.quantity, kManifoldTemperature, kSampleTemperature,
                    static_cast<std::uint16_t>(seconds - firstPointSecond_), target.tag});
  ++(inFirst ? status_.firstSeriesCount : status_.secondSeriesCount);
}

void CSimulatedPort::Cancel() {
  status_.state = EPortRunState::Aborted;
  status_.suspended = false;  // The program waits for a suspended port, whatever its state.
}

void CSimulatedPort::Reset() {
  status_.state = EPortRunState::Idle;
  status_.percentDone = 100;
  status_.suspended = false;
  status_.countersValid = true;
  status_.elapsedTime = status_.pointNumber = status_.pointTotal = status_.taskNumber = status_.taskTotal = 0;
  status_.firstSeriesCount = status_.secondSeriesCount = status_.taskEventCount = status_.leakTestCount = 0;
}

const std::vector<SMeasuredPoint>& CSimulatedPort::Points(ESeries series) const {
  return series == ESeries::First ? first_ : second_;
}

SPointSeries CSimulatedPort::Series(ESeries series) const {
  const std::uint32_t count = series == ESeries::First ? status_.firstSeriesCount : status_.secondSeriesCount;
  return TableOf<SPointSeries>(number_, count, Points(series));
}

SMeasuredPoint CSimulatedPort::Point(ESeries series, std::uint32_t index) const {
  return index < Points(series).size() ? Points(series)[index] : SMeasuredPoint{};
}

STaskEvents CSimulatedPort::TaskEvents() const {
  return TableOf<STaskEvents>(number_, status_.taskEventCount, events_);
}

SLeakTests CSimulatedPort::LeakTests() const { return TableOf<SLeakTests>(number_, status_.leakTestCount, leakTests_); }
