#pragma once

/// The controls of a degas unit's configuration dialog. Each `CInstConfigData` fills and serves its own.
namespace unit_config {

enum Control {
  ChangeAddress = 156,
  Boards = 157,
  Address = 158,
  Serial = 159,
  BootVersion = 160,
  FirmwareVersion = 161,
  Program = 162,
  // The calibration's summary.
  CalOffsetDate = 164,
  CalOffset = 165,
  CalScaleDate = 166,
  CalScale = 167,
  CalVacuumDate = 168,
  CalServoDate = 169,
  Remove = 170,
};

}  // namespace unit_config
