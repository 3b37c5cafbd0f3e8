#pragma once

#include "link/records/calibration_record.h"

enum class ECalPoint : std::int32_t { Low = 0, High = 1 };

struct SVacuumGaugePoint {
  ECalPoint point = ECalPoint::Low;
  float value = 0;
  CalDate date = kNeverCalibrated;
  WIRE_LAYOUT(12, point, value, date)
};

struct STemperatureOffset {
  std::uint32_t position = 0;  ///< A port or kManifoldPosition.
  float value = 0;
  CalDate date = kNeverCalibrated;
  WIRE_LAYOUT(12, position, value, date)
};

struct STemperaturePoint {
  std::uint32_t port = 0;
  ECalPoint point = ECalPoint::Low;
  float value = 0;
  CalDate date = kNeverCalibrated;
  WIRE_LAYOUT(16, port, point, value, date)
};

struct SPressureScale {
  SPortMask transducers;
  float scale = 0;
  CalDate date = kNeverCalibrated;
  WIRE_LAYOUT(40, transducers, scale, date)
};

struct SFurnacePower {
  PerPort<float> resistance{};
  float voltage = 0;
  CalDate date = kNeverCalibrated;
  WIRE_LAYOUT(32, resistance, voltage, date)
};
