#pragma once

#include "ui_framework/menus/command.h"

/// The commands of a unit's menu, as offsets from `CInstConfigBase::GetUnitBase`.
namespace unit_command {

inline constexpr CommandId kFirstAnalyzerBase = 4000;
inline constexpr CommandId kPerUnit = 100;

enum Offset : CommandId {
  ManualControl = 0,
  InstrumentWindow = 1,
  StatusWindow = 2,
  Configure = 3,
  LogWindow = 4,
  LogDatabase = 5,
  AllReadingsWindow = 15,

  SampleAnalysis = 30,
  SequenceAnalysis = 31,

  CalibrateVacuumGauge = 40,
  ZeroTransducers = 41,
  PressureScale1000 = 42,
  PressureScale10 = 43,
  MatchTransducers = 44,
  ResetPressure = 45,
  CalibrateServo = 46,
  CalibrateVolume = 47,
  TemperatureOffsets = 48,
  TwoPointTemperature = 49,
  FurnacePower = 50,
  GasConstant = 53,
  MassFlowFullScale = 54,

  LoadCalibration = 60,
  SaveCalibration = 61,
};

}  // namespace unit_command
