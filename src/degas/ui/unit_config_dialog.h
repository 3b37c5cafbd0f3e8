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
  Remove = 170,
};

}  // namespace unit_config
