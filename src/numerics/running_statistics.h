#pragma once

#include <concepts>
#include <limits>

/// The moments and extremes of a series of values, collected in one pass. A statistic that the values do not define
/// (too few of them, no spread) is 0.
class CRunningStatistics {
 public:
  void Reset() { *this = {}; }

  void Add(double x) { AddWeighted(x, 1); }
  void AddWeighted(double x, double weight);

  template <std::floating_point T>
  void Add(int count, const T* values) {
    for (int i = 0; i < count; ++i) Add(values[i]);
  }
  template <std::floating_point T>
  void AddWeighted(int count, const T* values, const T* weights) {
    for (int i = 0; i < count; ++i) AddWeighted(values[i], weights[i]);
  }

  /// Adds everything that `other` has collected.
  void Merge(const CRunningStatistics& other);

  /// The number of values, or the sum of their weights.
  double GetCount() const { return n_; }
  double GetMean() const;
  /// The population variance. Rounding can make it slightly negative; the deviations are safe from that.
  double GetVariance() const;
  double GetStdDev() const;
  double GetSampleVariance() const;
  double GetSampleStdDev() const;
  /// The population deviation over the mean; 0 unless the mean is positive.
  double GetRelStdDev() const;
  double GetSkewness() const;
  /// The excess kurtosis: 0 for a normal distribution.
  double GetKurtosis() const;
  /// Without values the minimum is the largest double and the maximum its negative.
  double GetMin() const { return min_; }
  double GetMax() const { return max_; }

  bool operator==(const CRunningStatistics&) const = default;

 private:
  double n_ = 0;
  double s1_ = 0, s2_ = 0, s3_ = 0, s4_ = 0;  // Weighted sums of the first four powers.
  double min_ = std::numeric_limits<double>::max();
  double max_ = std::numeric_limits<double>::lowest();
};
