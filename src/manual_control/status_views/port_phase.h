#pragma once

#include "link/records/analyzer_status.h"

/// The codes of `SPortStatus::phase`.
namespace port_phase {
inline constexpr int kNone = 0;
inline constexpr int kFirstPreparation = 1;
inline constexpr int kFirstAnalysis = 6;
inline constexpr int kTermination = 11;
inline constexpr int kAborted = SPortStatus::kPhaseAborted;
}  // namespace port_phase

/// The demo unit names no phases; its ports must not be called idle while they work.
inline bool RunsWithoutPhase(const SPortStatus& port) {
  return port.state == EPortRunState::Running && port.phase == port_phase::kNone && !port.suspended;
}
