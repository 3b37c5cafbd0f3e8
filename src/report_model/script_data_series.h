#pragma once

#include <span>
#include <vector>

#include "foundation/str.h"

/// The results that a report type hands to a user's script: single values, and the points of a curve.
struct SScriptDataSeries {
  explicit SScriptDataSeries(const CStr& seriesLabel = CStr()) : label(seriesLabel) {}
  /// There are as many points as `xValues` holds; a y that is missing is 0.
  SScriptDataSeries(std::span<const double> xValues, std::span<const double> yValues, const CStr& seriesLabel)
      : x(xValues.begin(), xValues.end()), y(yValues.begin(), yValues.end()), label(seriesLabel) {
    y.resize(x.size());
  }

  std::vector<double> values;
  std::vector<double> x;
  std::vector<double> y;
  CStr label;
};
