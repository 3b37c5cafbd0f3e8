#pragma once

/// The controls of an analyzer's configuration dialog. Each `CInstConfigData` fills and serves its own.
namespace analyzer_config {

enum Control {
  BootVersion = 2308,
  FirmwareVersion = 2309,
  Program = 2310,
  Serial = 2435,

  Address = 2170,
  ChangeAddress = 2171,
  Boards = 2172,

  GasInlets = 2311,

  SystemVolume = 2313,
  SystemVolumeUnit = 2314,
  ReferenceVolume = 2315,
  ReferenceVolumeUnit = 2316,
  VolumeDate = 2317,
  TemperatureState = 2318,
  TemperatureDetails = 2319,
  PressureState = 2320,
  PressureDetails = 2321,
  ServoDate = 2322,
  ServoTarget = 2323,
  ServoReading = 2324,
  ServoTargetUnit = 2325,
};

}  // namespace analyzer_config
