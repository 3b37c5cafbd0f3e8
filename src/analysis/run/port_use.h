#pragma once

#include "analysis/samples/step_list.h"

/// What a list of steps asks of the ports.
struct SPortUse {
  PerPort<bool> inUse{};
  /// Whether the furnace heats any sample on the port.
  PerPort<bool> usesFurnace{};
};

/// Tells each step, whose samples are open, on which ports it is the first, the last, and the last that heats. No step
/// is the first on a port that was `usedBefore`.
SPortUse AssignUseFlags(const AnalysisSteps& steps, const PerPort<bool>& usedBefore = {});

/// The ports on which `current` or a step before it has run, as far as the flags of the steps still tell.
PerPort<bool> FindUsedPorts(const CAnalysisStepData& current, const AnalysisSteps& waiting);
