#pragma once

#include <cstdint>

#include "link/records/messages.h"

// The messages of a degas unit's operation channel (26) and manual-control channel (27).

namespace degas_operation {
enum : MessageId {
  ReqStart = 0,
  ReqConfiguration = 1,
  SendConfiguration = 2,
  StartOperation = 3,
  PressureScale = 4,
  VacuumLevel = 5,
  Request6 = 6,
  ReadVacuum = 7,
  ReadPressure = 8,
  ReqStatus = 9,
  DegasProgram = 10,
  Evacuate = 11,
  Backfill = 12,
  PortCheck = 13,
  PortCancel = 14,
  PortRunEnded = 15,
  PortSkip = 16,
  StartReply = 100,
  Configuration = 101,
  ConfigurationStored = 102,
  OperationStarted = 103,
  CalibrationDone = 104,
  VacuumReading = 105,
  PressureReading = 106,
  Status = 107,
};
}

namespace degas_manual {
enum : MessageId { ReqState = 0, Script = 1, State = 100 };
}

/// Why the program reads a degas unit's configuration block; the unit returns the value in its reply.
namespace degas_read_reason {
inline constexpr std::uint32_t Initialisation = 0;
inline constexpr std::uint32_t Calibration = 1;
/// A block with this reason replaces the program's copy as it stands.
inline constexpr std::uint32_t Replace = 2;
}  // namespace degas_read_reason

/// The step that a degas unit's port is in, as its status reports it. The port's text is unit message 2000 + step.
enum class EDSGStep : std::uint32_t {
  Idle = 0,
  Completed = 1,
  Cancelled = 2,
  Resting3 = 3,
  Starting = 7,
  NoBackfillPrepare = 9,
  Evacuating = 10,
  ReachingVacuum = 11,
  EvacuationHold = 12,
  Ramping = 13,
  Soaking = 14,
  Cooling = 15,
  AwaitingBackfill = 16,
  BackfillingPort = 17,
  Held = 18,
  Checking = 19,
  BackfillPrepare = 20,
};
