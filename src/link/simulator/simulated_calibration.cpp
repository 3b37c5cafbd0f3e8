#include "link/simulator/simulated_calibration.h"

#include <cmath>

namespace simulated_calibration {
namespace {

constexpr double kVoltsPerGaugeCount = 0.0001;
constexpr double kGaugeHighPointCounts = 7200;
constexpr double kKelvinPerCount = 0.0001496775;
constexpr double kTemperatureLowCounts = 5000;
constexpr double kTemperatureHighCounts = 2000;
constexpr int kTableSteps = 10;
constexpr float kUnscaledTableTop = 800;
constexpr SCalServo kUncalibratedServo{3606567, 3606607, 100, 15550, kNeverCalibrated};
constexpr SCalServo kCalibratedServo{3606567, 3607557, 100, 14950, kCalibratedJustNow};
// The demo unit's transducers: what the high-range ones read at a vacuum (the low-range ones read half of it), and
// what a low-range one reads at its span. Each position reads a little more than the one before it.
constexpr std::int32_t kZeroCounts = 4096;
constexpr std::int32_t kSpanCounts = 32000;
constexpr std::int32_t kCountsPerPosition = 17;
constexpr float kSpan1000 = 760;
constexpr float kSpan10 = 7.6F;

std::int32_t ToCounts(double counts) {
  return std::isnan(counts) ? 0 : static_cast<std::int32_t>(std::clamp<double>(counts, INT32_MIN, INT32_MAX));
}

double GaugeVolts(double pressure) { return 1.286 * (pressure > 0 ? std::log10(pressure) : -1e30) + 2.287; }

void SetPoint(SCalTwoPoint& points, ECalPoint point, double counts, float value, CalDate date) {
  const bool low = point == ECalPoint::Low;
  (low ? points.raw1 : points.raw2) = ToCounts(counts);
  (low ? points.value1 : points.value2) = value;
  (low ? points.date1 : points.date2) = date;
}

void FillTable(SCalTable& table, float top, CalDate date) {
  for (int step = 0; step <= kTableSteps; ++step) table.x[step] = table.y[step] = top * step / kTableSteps;
  table.date = date;
}

void FillTables(SCalRecord& record, const SPortMask& transducers, float top, CalDate date) {
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) {
    if (transducers.selected[port]) FillTable(record.portTables[port], top, date);
  }
}

std::int32_t PositionCounts(std::int32_t counts, std::uint32_t position) {
  return counts + kCountsPerPosition * static_cast<std::int32_t>(position);
}

void ZeroHighRange(SCalRecord& record, std::uint32_t position, CalDate date) {
  const std::int32_t counts = PositionCounts(kZeroCounts, position);
  if (position == kManifoldPosition) return SetPoint(record.manifoldTransducer, ECalPoint::Low, counts, 0, date);
  SCalOnePoint& zero = record.portPoints[position];
  zero.raw = counts;
  zero.value = 0;
  zero.date = date;
}

void ZeroLowRange(SCalRecord& record, std::uint32_t position, CalDate date) {
  SetPoint(record.secondTransducers[position], ECalPoint::Low, PositionCounts(kZeroCounts, position) / 2, 0, date);
}

void ScaleManifold(SCalRecord& record, const SPressureScale& request) {
  if (!request.transducers.selected[kManifoldPosition]) return;
  SetPoint(record.manifoldTransducer, ECalPoint::High, 0, request.scale, request.date);
}

}  // namespace

bool SetVacuumGaugePoint(SCalRecord& record, const SVacuumGaugePoint& request) {
  const double offset = request.point == ECalPoint::Low ? 0 : kGaugeHighPointCounts;
  const double counts = GaugeVolts(request.value) / kVoltsPerGaugeCount + offset;
  SetPoint(record.vacuumGauge, request.point, counts, request.value, request.date);
  return true;
}

bool SetTemperatureOffset(SCalRecord& record, const STemperatureOffset& request) {
  if (request.position >= kSensorPositions) return false;
  record.temperatureOffsets[request.position].value = request.value;
  record.temperatureOffsets[request.position].date = request.date;
  return true;
}

bool SetTemperaturePoint(SCalRecord& record, const STemperaturePoint& request) {
  if (request.port >= kAnalyzerPorts) return false;
  SCalTwoPoint& points = record.temperaturePoints[request.port];
  const bool low = request.point == ECalPoint::Low;
  const bool fromLowPoint = !low && points.date1 != kNeverCalibrated;
  const double counts =
      fromLowPoint ? points.raw1 + (request.value - points.value1) / kKelvinPerCount : request.value / kKelvinPerCount;
  SetPoint(points, request.point, counts + (low ? kTemperatureLowCounts : kTemperatureHighCounts), request.value,
           request.date);
  return true;
}

bool SetPressureScale1000(SCalRecord& record, const SPressureScale& request) {
  FillTables(record, request.transducers, request.scale, request.date);
  ScaleManifold(record, request);
  return true;
}

bool SetPressureScale10(SCalRecord& record, const SPressureScale& request) {
  for (std::uint32_t position = 0; position < kSensorPositions; ++position) {
    if (!request.transducers.selected[position]) continue;
    SetPoint(record.secondTransducers[position], ECalPoint::High, 0, request.scale, request.date);
  }
  return true;
}

bool ResetPressureScale1000(SCalRecord& record, const SPortMask& transducers) {
  FillTables(record, transducers, kUnscaledTableTop, kNeverCalibrated);
  ScaleManifold(record, {transducers});
  return true;
}

bool ResetPressureScale10(SCalRecord& record, const SPortMask& transducers) {
  return SetPressureScale10(record, {transducers});
}

void ResetAll(SCalRecord& record) { record = {.servo = kUncalibratedServo}; }

void CalibrateServo(SCalRecord& record) { record.servo = kCalibratedServo; }

void ZeroTransducers(SCalRecord& record, const STransducerCalibration& request) {
  for (std::uint32_t position = 0; position < kSensorPositions; ++position) {
    if (request.highRange.selected[position]) ZeroHighRange(record, position, kCalibratedJustNow);
    if (request.lowRange.selected[position]) ZeroLowRange(record, position, kCalibratedJustNow);
  }
}

void MatchTransducers(SCalRecord& record, const STransducerCalibration& request) {
  // A match keeps the span that a pressure scale set; one that was reset, or never set, is the factory's again.
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) {
    if (request.highRange.selected[port]) {
      SCalTable& table = record.portTables[port];
      const bool scaled = table.date != kNeverCalibrated;
      FillTable(table, scaled ? table.y[kTableSteps] : kSpan1000, kCalibratedJustNow);
    }
    if (request.lowRange.selected[port]) {
      SCalTwoPoint& points = record.secondTransducers[port];
      const bool scaled = points.date2 != kNeverCalibrated;
      SetPoint(points, ECalPoint::High, PositionCounts(kSpanCounts, port), scaled ? points.value2 : kSpan10,
               kCalibratedJustNow);
    }
  }
}

SCalRecord FactoryCalibration() {
  constexpr CalDate kDate = kFactoryDate;
  constexpr float kRoomTemperature = 295.15F;
  constexpr float kLowTemperature = 298.15F;
  constexpr float kHighTemperature = 673.15F;
  // In micrometres of mercury, where the two points of a vacuum gauge are calibrated.
  constexpr float kGaugeLow = 2;
  constexpr float kGaugeHigh = 22;
  constexpr float kSystemVolume = 19.07F;
  constexpr float kFurnaceVoltage = 28;
  constexpr float kFurnaceResistance = 6.5;

  SCalRecord record;
  SPortMask all;
  all.selected.fill(true);
  SetPressureScale1000(record, {all, kSpan1000, kDate});
  SetPressureScale10(record, {all, kSpan10, kDate});
  for (std::uint32_t position = 0; position < kSensorPositions; ++position) {
    ZeroHighRange(record, position, kDate);
    ZeroLowRange(record, position, kDate);
    SetTemperatureOffset(record, {position, kRoomTemperature, kDate});
  }
  for (std::uint32_t port = 0; port < kAnalyzerPorts; ++port) {
    SetTemperaturePoint(record, {port, ECalPoint::Low, kLowTemperature, kDate});
    SetTemperaturePoint(record, {port, ECalPoint::High, kHighTemperature, kDate});
  }
  SetVacuumGaugePoint(record, {ECalPoint::Low, kGaugeLow, kDate});
  SetVacuumGaugePoint(record, {ECalPoint::High, kGaugeHigh, kDate});
  record.servo = kCalibratedServo;
  record.servo.date = kDate;
  record.volume = {kSystemVolume, kDate};
  record.furnace.resistance.fill(kFurnaceResistance);
  record.furnace.voltage = kFurnaceVoltage;
  record.furnace.date = kDate;
  return record;
}

SInstCalSummary Summarize(const SCalRecord& record) {
  // A value with its date, and the raw reading that the calibration began from.
  const auto pair = [](const SCalTwoPoint& points) {
    return SCalSummaryPair{static_cast<float>(points.raw1), points.date1, points.value2, points.date2};
  };
  constexpr float kServoTarget = 760;
  constexpr int kTop = kTableSteps;

  SInstCalSummary summary;
  for (std::uint32_t position = 0; position < kSensorPositions; ++position) {
    if (position < kAnalyzerPorts) {
      const SCalOnePoint& zero = record.portPoints[position];
      const SCalTable& table = record.portTables[position];
      summary.transducers1000[position] = {static_cast<float>(zero.raw), zero.date, table.y[kTop], table.date};
      summary.temperaturePoints[position] = pair(record.temperaturePoints[position]);
    } else {
      summary.transducers1000[position] = pair(record.manifoldTransducer);
    }
    summary.transducers10[position] = pair(record.secondTransducers[position]);
    summary.temperatures[position] = {record.temperatureOffsets[position].value,
                                      record.temperatureOffsets[position].date};
  }
  const SCalServo& servo = record.servo;
  summary.servo = {static_cast<float>(servo.d), servo.date, servo.date == kNeverCalibrated ? 0 : kServoTarget,
                   servo.date};
  summary.vacuumGauge = pair(record.vacuumGauge);
  return summary;
}

}  // namespace simulated_calibration
