#include "link/simulator/simulated_port.h"

#include <algorithm>

namespace {

// The codes of the status messages.
constexpr std::int32_t kIdleMessage = 200;
constexpr std::int32_t kWaitingMessage = 204;
constexpr std::int32_t kEvacuatingMessage = 208;
constexpr std::int32_t kFreeSpaceMessage = 212;
constexpr std::int32_t kDosingMessage = 216;
constexpr std::int32_t kFinishedMessage = 220;
constexpr std::int32_t kLeakTestMessage = 222;

constexpr float kLeakRate = 1.2F;
constexpr double kSecondPressureOffset = 0.1;

template <class Table, class Item>
Table TableOf(std::uint32_t port, std::uint32_t count, const std::vector<Item>& items) {
  Table table{.port = port, .count = count};
  std::copy_n(items.begin(), std::min(items.size(), table.items.size()), table.items.begin());
  return table;
}

std::int32_t Percent(std::size_t done, std::size_t total) {
  return total == 0 ? 100 : static_cast<std::int32_t>(done * 100 / total);
}

/// The gas that flows during a task, as its event names it; none for evacuations and leak tests.
std::uint32_t GasOf(const STaskRecord& task) {
  switch (task.kind) {
    case EWireTask::Flow:
      return task.GetDetails<SFlowTaskDetails>().gasInlet;
    case EWireTask::Soak:
      return task.GetDetails<SSoakTaskDetails>().gasInlet;
    case EWireTask::Analysis:
      return task.GetDetails<SAnalysisTaskDetails>().gasInlet;
    default:
      return gas_inlet::kNone;
  }
}

}  // namespace

CSimulatedPort::CSimulatedPort(std::uint32_t number) : number_(number) {
  // An idle port has no readings to show.
  status_ = {.gasInlet = gas_inlet::kNone,
             .message = {.code = kIdleMessage, .values = {1.11F, 2.22F, 3.33F, 4.44F, 5.55F, 7.77F}}};
}

void CSimulatedPort::Start(const SPortDefinition& definition) {
  *this = CSimulatedPort(number_);
  definition_ = &definition;
  sample_.emplace(definition);
  status_.state = EPortRunState::Running;
  status_.phase = port_phase::kFirstPreparation;
  status_.countersValid = true;
  status_.pointTotal = static_cast<std::int32_t>(definition.targetCount);
  status_.taskTotal = static_cast<std::int32_t>(definition.taskCount);
  status_.freeSpace = definition.freeSpace;
  for (std::uint32_t index = 0; index < definition.taskCount; ++index) {
    events_.push_back({.kind = definition.tasks[index].kind,
                       .taskIndex = index,
                       .gasInlet = GasOf(definition.tasks[index]),
                       .firstTemperature = 335,
                       .secondTemperature = 310});
  }
}

bool CSimulatedPort::Step(std::uint32_t seconds) {
  if (!definition_ || status_.state != EPortRunState::Running || status_.suspended) return true;
  status_.elapsedTime = static_cast<std::int32_t>(seconds);
  if (nextTask_ >= definition_->taskCount) {
    Finish();
    return true;
  }

  NoteTask(seconds);
  const STaskRecord& task = definition_->tasks[nextTask_];
  switch (task.kind) {
    case EWireTask::Evacuation:
      Prepare(port_phase::kEvacuation, gas_inlet::kNone);
      Say(kEvacuatingMessage);
      break;
    case EWireTask::LeakTest:
      Prepare(port_phase::kLeakTest, gas_inlet::kNone);
      Say(kLeakTestMessage);
      TestForLeaks(task, seconds);
      break;
    case EWireTask::Flow:
      Prepare(port_phase::kFlow, GasOf(task));
      Say(kWaitingMessage, {0, 0, 1});
      break;
    case EWireTask::Soak:
      Prepare(port_phase::kSoak, GasOf(task));
      Say(kWaitingMessage);
      break;
    case EWireTask::Analysis:
      Analyse(task, seconds);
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

void CSimulatedPort::Enter(std::int32_t phase, std::uint32_t gasInlet, std::int32_t percentDone) {
  status_.phase = phase;
  status_.gasInlet = gasInlet;
  status_.percentDone = std::clamp(percentDone, 0, 100);
}

void CSimulatedPort::Prepare(std::int32_t phase, std::uint32_t gasInlet) {
  Enter(phase, gasInlet, Percent(nextTask_, definition_->taskCount));
}

void CSimulatedPort::Say(std::int32_t code, std::initializer_list<float> values) {
  status_.message = {.code = code, .valueCount = static_cast<std::uint32_t>(values.size())};
  std::copy_n(values.begin(), std::min(values.size(), status_.message.values.size()), status_.message.values.begin());
}

void CSimulatedPort::TestForLeaks(const STaskRecord& task, std::uint32_t seconds) {
  const float limit = task.GetDetails<SLeakTaskDetails>().rateLimit;
  leakTests_.push_back({.result = limit < kLeakRate ? ELeakOutcome::Failed : ELeakOutcome::Passed,
                        .time = static_cast<std::uint16_t>(seconds),
                        .measuredRate = kLeakRate,
                        .rateLimit = limit});
  ++status_.leakTestCount;
}

void CSimulatedPort::Analyse(const STaskRecord& task, std::uint32_t seconds) {
  const std::uint32_t gas = GasOf(task);
  const std::size_t total = 2 * std::size_t{definition_->targetCount};
  const std::int32_t percent = Percent(first_.size() + second_.size(), total);
  if (status_.freeSpaceCode == 0) {
    status_.freeSpace = static_cast<float>(CSimulatedSample::kFreeSpace);
    // The code is the minutes into the run at which the free space was measured; 0 would mean not measured.
    status_.freeSpaceCode = std::max(seconds / 60, 1U);
    if (definition_->measureFreeSpace) {
      Enter(port_phase::kFreeSpace, definition_->freeSpaceGasInlet, percent);
      Say(kFreeSpaceMessage, {static_cast<float>(definition_->freeSpaceGasInlet)});
      return;
    }
  }

  if (first_.size() < definition_->targetCount) {
    Enter(port_phase::kIsotherm, gas, percent);
    MeasurePoint(ESeries::First, seconds);
  } else if (!evacuatedForRepeat_) {
    evacuatedForRepeat_ = true;
    Enter(port_phase::kAnalysisEvacuation, gas_inlet::kNone, percent);
    Say(kEvacuatingMessage);
  } else if (second_.size() < definition_->targetCount) {
    Enter(port_phase::kRepeatIsotherm, gas, percent);
    MeasurePoint(ESeries::Second, seconds);
  } else {
    Finish();
  }
}

void CSimulatedPort::MeasurePoint(ESeries series, std::uint32_t seconds) {
  const bool repeat = series == ESeries::Second;
  std::vector<SMeasuredPoint>& points = repeat ? second_ : first_;
  if (first_.empty()) firstPointSecond_ = seconds;
  const STargetPressure& target = definition_->targets[points.size()];
  const double pressure = number_ + (repeat ? kSecondPressureOffset : 0) + target.pressure;
  Say(kDosingMessage, {static_cast<float>(status_.gasInlet), target.pressure});

  status_.pressure = static_cast<float>(pressure);
  status_.quantity = static_cast<float>(sample_->Adsorbed(repeat, pressure));
  status_.readingsValid = true;
  points.push_back({true, status_.pressure, static_cast<float>(sample_->Dosed(repeat, pressure)),
                    static_cast<float>(CSimulatedSample::kManifoldTemperature),
                    static_cast<float>(sample_->SampleTemperature()),
                    static_cast<std::uint16_t>(seconds - firstPointSecond_), target.tag});
  ++(repeat ? status_.secondSeriesCount : status_.firstSeriesCount);
  status_.pointNumber = static_cast<std::int32_t>(points.size());
}

void CSimulatedPort::Finish() {
  status_.state = EPortRunState::Finished;
  Enter(port_phase::kTermination, gas_inlet::kNone, 100);
  Say(kFinishedMessage);
}

void CSimulatedPort::Cancel() {
  status_.state = EPortRunState::Aborted;
  status_.suspended = false;  // The program waits for a suspended port, whatever its state.
}

void CSimulatedPort::Reset() {
  status_.state = EPortRunState::Idle;
  status_.percentDone = 100;
  status_.suspended = false;
  // The results have gone to the program; what stays on show is that the port has finished.
  status_.countersValid = status_.readingsValid = false;
  status_.pressure = status_.quantity = 0;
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
