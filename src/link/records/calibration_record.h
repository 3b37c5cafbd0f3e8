#pragma once

#include "link/records/analyzer_layout.h"

/// A calendar time in seconds since 1970, cut to 32 bits.
using CalDate = std::int32_t;
inline constexpr CalDate kNeverCalibrated = 0;
/// Sent by the analyzer, which has no calendar: the program fills in the date.
inline constexpr CalDate kCalibratedJustNow = -1;

/// Point 1 is the low point, point 2 the high one.
struct SCalTwoPoint {
  std::int32_t raw1 = 0;
  std::int32_t raw2 = 0;
  float value1 = 0;
  float value2 = 0;
  CalDate date1 = kNeverCalibrated;
  CalDate date2 = kNeverCalibrated;
  WIRE_LAYOUT(24, raw1, raw2, value1, value2, date1, date2)
};

struct SCalOnePoint {
  std::int32_t raw = 0;
  float value = 0;
  CalDate date = kNeverCalibrated;
  std::int32_t extra = 0;
  WIRE_LAYOUT(16, raw, value, date, extra)
};

/// Only the analyzer interprets the four words.
struct SCalServo {
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t c = 0;
  std::int32_t d = 0;
  CalDate date = kNeverCalibrated;
  std::int32_t extra = 0;
  WIRE_LAYOUT(24, a, b, c, d, date, extra)
};

struct SCalTable {
  std::array<float, 12> x{};
  std::array<float, 12> y{};
  CalDate date = kNeverCalibrated;
  std::int32_t extra = 0;
  WIRE_LAYOUT(104, x, y, date, extra)
};

struct SCalVolume {
  float systemVolume = 0;
  CalDate date = kNeverCalibrated;
  WIRE_LAYOUT(8, systemVolume, date)
};

struct SCalFurnace {
  PerPort<float> resistance{};
  float voltage = 0;
  CalDate date = kNeverCalibrated;
  std::int32_t reserved = 0;
  WIRE_LAYOUT(36, resistance, voltage, date, reserved)
};

/// The analyzer's calibration table. The calibration file holds it in the same form.
struct SCalRecord {
  SCalTwoPoint manifoldTransducer;
  PerPort<SCalOnePoint> portPoints{};
  PerPort<SCalTable> portTables{};
  PerPosition<SCalTwoPoint> secondTransducers{};
  PerPosition<SCalOnePoint> temperatureOffsets{};
  PerPort<SCalTwoPoint> temperaturePoints{};
  PerPort<SCalTwoPoint> firstReserved{};
  PerPort<SCalTwoPoint> secondReserved{};
  SCalServo servo;
  SCalTwoPoint vacuumGauge;
  SCalVolume volume;
  SCalFurnace furnace;
  WIRE_LAYOUT(1548, manifoldTransducer, portPoints, portTables, secondTransducers, temperatureOffsets,
              temperaturePoints, firstReserved, secondReserved, servo, vacuumGauge, volume, furnace)
};

struct SCalibrationReply {
  SCalRecord record;
  std::uint32_t requestCode = 0;  ///< Echoed from the request.
  WIRE_LAYOUT(1552, record, requestCode)
};

struct SCalSummaryPair {
  float reading = 0;
  CalDate readingDate = kNeverCalibrated;
  float value = 0;
  CalDate valueDate = kNeverCalibrated;
  WIRE_LAYOUT(16, reading, readingDate, value, valueDate)
};

struct SCalSummaryValue {
  float value = 0;
  CalDate date = kNeverCalibrated;
  WIRE_LAYOUT(8, value, date)
};

/// The analyzer's readable summary of its calibration.
struct SInstCalSummary {
  PerPosition<SCalSummaryPair> transducers1000{};
  PerPosition<SCalSummaryPair> transducers10{};
  PerPosition<SCalSummaryValue> temperatures{};
  PerPort<SCalSummaryPair> temperaturePoints{};
  SCalSummaryPair servo;
  SCalSummaryPair vacuumGauge;
  WIRE_LAYOUT(408, transducers1000, transducers10, temperatures, temperaturePoints, servo, vacuumGauge)
};
