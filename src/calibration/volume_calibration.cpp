#include "calibration/volume_calibration.h"

#include "foundation/format.h"
#include "link/records/record_block.h"
#include "numerics/running_statistics.h"
#include "texts/calibration_runs.h"

namespace {

CRunningStatistics StatisticsOfLast(const std::vector<float>& values, size_t count) {
  CRunningStatistics statistics;
  for (const float value : std::span(values).last(std::min(std::max<size_t>(count, 1), values.size())))
    statistics.Add(value);
  return statistics;
}

}  // namespace

void SVolumeCalibrationData::TakeMeasurements(const CRecordBlock& block) {
  const size_t rows = std::min<size_t>(block.RecordCount(), repeatCount.GetMax());
  if (rows == 0 || block.Values(0).empty()) return;
  measured.clear();
  for (size_t row = 0; row < rows; ++row) measured.push_back(block.Values(row)[0]);
  const auto last = block.Values(rows - 1);
  lastSecondValue = last.size() > 1 ? last[1] : 0;
  averagingCount.SetValue(rows);
}

double SVolumeCalibrationData::GetMean() const {
  return StatisticsOfLast(measured, averagingCount.GetValue()).GetMean();
}

double SVolumeCalibrationData::GetStdDev() const {
  return StatisticsOfLast(measured, averagingCount.GetValue()).GetStdDev();
}

double SVolumeCalibrationData::GetResult() const {
  if (method == EType::Keep) return currentVolume.GetValue();
  if (method == EType::Enter) return enteredVolume.GetValue();
  return method == EType::Measured ? GetLastVolume() : GetMean();
}

CStr SVolumeCalibrationData::GetResultText() const {
  if (method == EType::Keep) return LoadFormat(text::VolumeKeptEvent) % GetResult();
  if (method == EType::Enter) return LoadFormat(text::VolumeEnteredEvent) % GetResult();
  if (method == EType::Measured) return LoadFormat(text::VolumeMeasuredEvent) % GetResult();
  return LoadFormat(text::VolumeAveragedEvent) % averagingCount.GetValue() % GetResult();
}
