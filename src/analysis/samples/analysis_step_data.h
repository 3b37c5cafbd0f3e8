#pragma once

#include "analysis/samples/analysis_samples_data.h"
#include "link/records/analyzer_layout.h"

class CInstConfig5917;
class TaskList;

/// One step of an analysis: up to six samples that run at once, and where the step stands among those that use the same
/// ports.
class CAnalysisStepData final : public COrdaneAnalysisSamplesData {
 public:
  static constexpr int kPortCount = kAnalyzerPorts;

  CAnalysisStepData() : COrdaneAnalysisSamplesData(kPortCount) {}

  /// From 1.
  int GetStepNumber() const { return number_; }
  void SetStepNumber(int number) { number_ = static_cast<std::int16_t>(number); }

  /// Whether no earlier step, and no later one, has a sample on the port.
  bool IsFirstUse(int port) const { return firstUse_.at(port); }
  bool IsLastUse(int port) const { return lastUse_.at(port); }
  /// Whether this is the last step in which the furnace heats a sample on the port.
  bool IsLastUseWithOption(int port) const { return lastUseWithOption_.at(port); }
  void SetFirstUse(int port, bool first) { firstUse_.at(port) = first; }
  void SetLastUse(int port, bool last) { lastUse_.at(port) = last; }
  void SetLastUseWithOption(int port, bool last) { lastUseWithOption_.at(port) = last; }

  // These look at the open samples, and append a line to `errors` for each problem.

  /// Whether the step may run. False without a line for a step that has no open sample.
  bool ValidateStep(CStr& errors, const CInstConfig5917& config) const;
  /// An analysis begins by emptying its sample, so none may hold points, whether measured or entered.
  bool CheckSamplesUnused(CStr& errors) const;
  /// The ports share one manifold, so their samples must ask for the same gases and preparation.
  bool CheckSamplesAgree(CStr& errors) const;
  bool CheckGases(CStr& errors, const CInstConfig5917& config) const;
  static bool CompareProtocols(const TaskList& reference, const TaskList& other, CStr& errors);

  /// Resets the number and the use flags; the samples stay.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  std::int16_t number_ = 0;
  PerPort<bool> firstUse_{};
  PerPort<bool> lastUse_{};
  PerPort<bool> lastUseWithOption_{};
};
