#include "numerics/running_statistics.h"

#include <algorithm>
#include <cmath>

#include "numerics/elementary.h"

void CRunningStatistics::AddWeighted(double x, double weight) {
  min_ = std::min(min_, x);
  max_ = std::max(max_, x);
  n_ += weight;
  s1_ += weight * x;
  s2_ += weight * x * x;
  s3_ += weight * x * x * x;
  s4_ += weight * x * x * x * x;
}

void CRunningStatistics::Merge(const CRunningStatistics& other) {
  min_ = std::min(min_, other.min_);
  max_ = std::max(max_, other.max_);
  n_ += other.n_;
  s1_ += other.s1_;
  s2_ += other.s2_;
  s3_ += other.s3_;
  s4_ += other.s4_;
}

double CRunningStatistics::GetMean() const { return n_ > 0 ? s1_ / n_ : 0; }

double CRunningStatistics::GetVariance() const { return n_ > 0 ? s2_ / n_ - Square(GetMean()) : 0; }

double CRunningStatistics::GetStdDev() const { return std::sqrt(std::max(GetVariance(), 0.0)); }

double CRunningStatistics::GetSampleVariance() const { return n_ >= 2 ? GetVariance() * n_ / (n_ - 1) : 0; }

double CRunningStatistics::GetSampleStdDev() const { return std::sqrt(std::max(GetSampleVariance(), 0.0)); }

double CRunningStatistics::GetRelStdDev() const {
  const double mean = GetMean();
  return mean > 0 ? GetStdDev() / mean : 0;
}

double CRunningStatistics::GetSkewness() const {
  const double mean = GetMean();
  const double variance = GetVariance();
  if (variance <= 0) return 0;
  return (s3_ / n_ - 3 * mean * variance - IntegerPower(mean, 3)) / (variance * std::sqrt(variance));
}

double CRunningStatistics::GetKurtosis() const {
  const double mean = GetMean();
  const double variance = GetVariance();
  if (variance <= 0) return 0;
  return ((s4_ - 4 * mean * s3_ + 6 * Square(mean) * s2_) / n_ - 3 * IntegerPower(mean, 4)) / Square(variance) - 3;
}
