#pragma once

#include <optional>

#include "link/records/analysis_results.h"
#include "link/records/analyzer_status.h"
#include "link/simulator/simulated_sample.h"

/// One port of the simulated analyzer. Each step carries out one task, or one stage of the analysis: the free space
/// when the definition asks for it, then a point of the first isotherm, an evacuation, and a point of the repeat
/// isotherm. Its status says which, with the gas of the task.
class CSimulatedPort {
 public:
  enum class ESeries { First, Second };

  /// An idle port without results.
  explicit CSimulatedPort(std::uint32_t number);

  /// Begins the analysis. `definition` must stay as it is while the port runs.
  void Start(const SPortDefinition& definition);
  /// `seconds` is the time since the start. False when the port has met a task of an unknown kind.
  bool Step(std::uint32_t seconds);
  void Skip() { ++nextTask_; }
  void Suspend() { status_.suspended = true; }
  void Resume() { status_.suspended = false; }
  void Cancel();
  /// The program has taken the results.
  void Reset();

  SPortStatus& Status() { return status_; }
  SPointSeries Series(ESeries series) const;
  /// An empty point when it has not been measured.
  SMeasuredPoint Point(ESeries series, std::uint32_t index) const;
  SFreeSpaceReply FreeSpace() const { return {number_, status_.freeSpace, status_.freeSpaceCode}; }
  STaskEvents TaskEvents() const;
  SLeakTests LeakTests() const;

 private:
  void NoteTask(std::uint32_t seconds);
  void Enter(std::int32_t phase, std::uint32_t gasInlet, std::int32_t percentDone);
  /// A task of the preparation.
  void Prepare(std::int32_t phase, std::uint32_t gasInlet);
  void Finish();
  void TestForLeaks(const STaskRecord& task, std::uint32_t seconds);
  void Analyse(const STaskRecord& task, std::uint32_t seconds);
  void MeasurePoint(ESeries series, std::uint32_t seconds);
  void Say(std::int32_t code, std::initializer_list<float> values = {});
  const std::vector<SMeasuredPoint>& Points(ESeries series) const;

  std::uint32_t number_;
  const SPortDefinition* definition_ = nullptr;
  SPortStatus status_;
  std::uint32_t nextTask_ = 0;
  std::optional<std::uint32_t> startedTask_;
  std::optional<CSimulatedSample> sample_;
  bool evacuatedForRepeat_ = false;
  std::uint32_t firstPointSecond_ = 0;
  std::vector<SMeasuredPoint> first_;
  std::vector<SMeasuredPoint> second_;
  std::vector<STaskEvent> events_;
  std::vector<SLeakTestRecord> leakTests_;
};
