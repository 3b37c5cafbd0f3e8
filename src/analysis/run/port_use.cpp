#include "analysis/run/port_use.h"

#include <ranges>

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"

SPortUse AssignUseFlags(const AnalysisSteps& steps, const PerPort<bool>& usedBefore) {
  SPortUse use;
  for (int port = 0; port < CAnalysisStepData::kPortCount; ++port) {
    CAnalysisStepData* first = nullptr;
    for (const auto& step : steps | std::views::reverse) {
      const auto sample = GetRowSample(*step, port);
      const bool heats =
          sample && sample->GetAnalysisConditions().temperature.controlType == ETemperatureControlType::Furnace;
      step->SetFirstUse(port, false);
      step->SetLastUse(port, sample && !std::exchange(use.inUse[port], true));
      step->SetLastUseWithOption(port, heats && !std::exchange(use.usesFurnace[port], true));
      if (sample) first = step.get();
    }
    if (first) first->SetFirstUse(port, !usedBefore[port]);
  }
  return use;
}

PerPort<bool> FindUsedPorts(const CAnalysisStepData& current, const AnalysisSteps& waiting) {
  PerPort<bool> used{};
  for (int port = 0; port < CAnalysisStepData::kPortCount; ++port) {
    const auto usesPort = [port](const auto& step) { return !step->GetPortFile(port).IsEmpty(); };
    const auto next = std::ranges::find_if(waiting, usesPort);
    used[port] = usesPort(&current) || (next != waiting.end() && !(*next)->IsFirstUse(port));
  }
  return used;
}
