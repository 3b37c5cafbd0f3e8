#pragma once

#include "report_model/pressure_range.h"

/// The absolute pressures whose points a chemisorption report uses; 0 to 1000 mmHg at first.
class COrdanePressureRange final : public CPressureRange {
 public:
  static constexpr double kDefaultUpperEnd = 1000;

  COrdanePressureRange() : COrdanePressureRange(0, kDefaultUpperEnd) {}
  COrdanePressureRange(double from, double to) : CPressureRange(from, to, false) {}

  void SetDefaults() override { *this = COrdanePressureRange(); }
};
