#pragma once

#include <vector>

#include "foundation/str.h"
#include "units/value_types.h"

class CRecordBlock;

/// What the operator has chosen in a calibration of the system volume, and what the analyzer has measured.
struct SVolumeCalibrationData {
  enum class EType : uint16_t { Keep = 0, Enter = 1, Measured = 2, Averaged = 3 };

  /// Replaces the measurements, and has all of them averaged. Rows beyond the most repeats that can be asked for are
  /// dropped; a block without rows changes nothing.
  void TakeMeasurements(const CRecordBlock& block);
  int GetMeasurementCount() const { return static_cast<int>(measured.size()); }
  float GetLastVolume() const { return measured.empty() ? 0 : measured.back(); }
  /// Over the last `averagingCount` measurements; the deviation is that of the population.
  double GetMean() const;
  double GetStdDev() const;

  /// The system volume by the chosen method, and what the event log says of it.
  double GetResult() const;
  CStr GetResultText() const;

  EType method = EType::Keep;
  DSysVolume currentVolume;
  DSysVolume enteredVolume;
  DRefVolume referenceVolume;
  DRefTemp referenceTemperature;
  UCalRepeatCount repeatCount;
  UCalRepeatCount averagingCount;
  std::vector<float> measured;
  float lastSecondValue = 0;
};
