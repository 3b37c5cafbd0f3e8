#pragma once

#include "link/records/analyzer_status.h"

/// An analyzer that names no phases must not have its ports called idle while they work.
inline bool RunsWithoutPhase(const SPortStatus& port) {
  return port.state == EPortRunState::Running && port.phase == port_phase::kNone && !port.suspended;
}
