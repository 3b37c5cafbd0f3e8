#pragma once

#include <cstdint>

#include "foundation/records/double_array.h"

/// Sums of weights in equal bins of a linear or logarithmic range. A bin includes its lower edge only.
class CHistogram {
 public:
  enum class EScale : std::int32_t { Linear = 0, Logarithmic = 1 };

  /// Takes the bounds in either order and clears the sums. Equal bounds give no bins.
  void SetRange(int bins, double a, double b, EScale scale);
  void Clear();

  void Add(double x, double weight = 1);
  void Add(const CDoubleArray& values);
  /// Pairs the two arrays, as far as the shorter one reaches.
  void Add(const CDoubleArray& values, const CDoubleArray& weights);

  int GetBinCount() const { return sums_.GetCount(); }
  const CDoubleArray& GetBins() const { return sums_; }
  /// 0 beyond the last bin.
  double GetBin(int bin) const { return bin < sums_.GetCount() ? sums_[bin] : 0; }
  /// The sum over the bins, without what fell outside the range.
  double GetTotal() const;
  double GetCountBelow() const { return below_; }
  double GetCountAbove() const { return above_; }

  /// Both give the upper bound beyond the last bin.
  double GetBinCenter(int bin) const { return Position(bin, 0.5); }
  double GetBinEdge(int bin) const { return Position(bin, 0); }
  CDoubleArray GetBinCenters() const;
  /// One more than there are bins.
  CDoubleArray GetBinEdges() const;

 private:
  double Transform(double x) const;
  double Position(int bin, double fraction) const;

  EScale scale_ = EScale::Linear;
  double lower_ = 0;
  double upper_ = 0;
  double below_ = 0;
  double above_ = 0;
  CDoubleArray sums_;
};
