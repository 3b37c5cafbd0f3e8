#pragma once

#include "report_model/pressure_range.h"

/// The face of a report type that works on the points of a range of pressures.
class CRangedReport {
 public:
  virtual ~CRangedReport() = default;

  virtual CPressureRange& GetPressureRange() = 0;
  /// Divides the points of the first range into two sets.
  virtual CPressureRange& GetSecondRange() = 0;
};
