#pragma once

#include <cstdint>

// The channels of a link and the ids of the messages on each.

enum class EChannel : std::uint8_t {
  Startup = 0,
  Initialisation = 1,
  Manual = 2,
  Operation = 3,
  Script = 4,
  DegasOperation = 26,
  DegasManual = 27,
  DegasScript = 28,
};

using MessageId = std::uint8_t;

namespace startup_message {
enum : MessageId {
  ReqBootBlock = 0,
  EnteringBootBlock = 1,
  ReqApplication = 2,
  EnteringApplication = 3,
  ReqStatus = 4,
  StatusBlock = 5,
  StartUpload = 6,
  ReqUploadBlock = 7,
  UploadBlock = 8,
  UploadDone = 9,
  SetAddress = 10,
  ReqFaults = 11,
  FaultRecord = 12,
  ClearFaults = 13,
  ShortStatus = 14,
  FaultWord = 15,
  LongStatus = 16,
};
}

namespace init_message {
enum : MessageId {
  ReqInstrumentConfig = 0,
  ReqCalibration = 1,
  ReqTables = 2,
  UpdateCalibration = 3,
  StartNormalOperation = 4,
  ConfigWord = 100,
  Calibration = 101,
  Tables = 102,
  CalibrationStored = 103,
  NormalOperation = 104,
};
}

namespace manual_message {
enum : MessageId { ReqState = 0, Script = 1, Switch = 2, State = 100 };
}

namespace operation_message {
enum : MessageId {
  ReqStatus = 0,
  VacuumGaugePoint = 1,
  TemperatureOffset = 2,
  TemperaturePoint = 3,
  PressureScale1000 = 4,
  PressureScale10 = 5,
  Volumes = 6,
  FurnacePower = 7,
  ResetPressureScale1000 = 8,
  ResetPressureScale10 = 9,
  ResetPressure = 10,
  AnalysisDefinition = 11,
  StartBatch = 12,
  ResetPort = 13,
  ReqFirstPoint = 14,
  ReqFirstSeries = 15,
  ReqSecondPoint = 16,
  ReqSecondSeries = 17,
  ReqFreeSpace = 18,
  ReqTaskEvents = 19,
  ReqLeakTests = 20,
  Skip = 21,
  Suspend = 22,
  Resume = 23,
  Cancel = 24,
  Status = 100,
  FirstPoint = 101,
  FirstSeries = 102,
  SecondPoint = 103,
  SecondSeries = 104,
  FreeSpace = 105,
  TaskEvents = 106,
  LeakTests = 107,
  CalibrationResult = 108,
};
}

namespace script_message {
enum : MessageId {
  ReqState = 0,
  ReqLogRecords = 1,
  ReqBlock = 2,
  Run = 3,
  Continue = 4,
  PromptValue = 5,
  Skip = 6,
  Suspend = 7,
  Resume = 8,
  Cancel = 9,
  Stop = 10,
  State = 11,
  LogRecords = 12,
  Block = 13,
};
}
