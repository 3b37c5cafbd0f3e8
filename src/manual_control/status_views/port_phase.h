#pragma once

#include "link/records/analyzer_status.h"

/// An analyzer that names no phases must not have its ports called idle while they work.
inline bool RunsWithoutPhase(const SPortStatus& port) {
  return port.state == EPortRunState::Running && port.phase == port_phase::kNone && !port.suspended;
}

/// The phase that the views name. A port that the analyzer reports idle is free, whatever phase its last run ended in,
/// so that it reads as it does after a restart; the status table's bars still show how far that run went.
inline int ShownPhase(const SPortStatus& port, int phase) {
  return port.state == EPortRunState::Idle ? port_phase::kNone : phase;
}
