#pragma once

#include <vector>

#include "foundation/str.h"

class MetalTable;

/// A sample's active metals, condensed for one analysis gas. The means are weighted by moles, and 0 without metals.
class ActiveMetalSummary {
 public:
  ActiveMetalSummary(const MetalTable& metals, const CStr& gasName);

  /// Moles of reduced metal atoms in one gram of sample, and in 100 grams.
  double GetMetalMoles() const { return moles_; }
  double GetScaledMetalMoles() const { return 100 * moles_; }
  /// By weight, of the reduced part of the metals' compounds.
  double GetMetalFraction() const { return fraction_; }
  double GetMetalPercent() const { return 100 * fraction_; }

  double GetMeanCrossSectArea() const { return Mean(areaSum_); }
  double GetMeanStoichiometryFactor() const { return Mean(factorSum_); }
  /// Meaningful only when `AllDensitiesGiven`.
  double GetMeanDensity() const { return Mean(densitySum_); }
  bool AllDensitiesGiven() const { return allDensitiesGiven_; }
  bool HasSeveralMetals() const { return count_ > 1; }
  /// The names of the metals that have no entry for the gas, and were counted with the factor 1.
  const std::vector<CStr>& GetMetalsWithoutFactor() const { return withoutFactor_; }

 private:
  double Mean(double sum) const { return moles_ == 0 ? 0 : sum / moles_; }

  double moles_ = 0;
  double fraction_ = 0;
  double areaSum_ = 0;
  double factorSum_ = 0;
  double densitySum_ = 0;
  bool allDensitiesGiven_ = true;
  int count_ = 0;
  std::vector<CStr> withoutFactor_;
};
