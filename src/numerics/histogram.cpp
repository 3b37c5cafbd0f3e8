#include "numerics/histogram.h"

#include <algorithm>
#include <cmath>
#include <numeric>

void CHistogram::SetRange(int bins, double a, double b, EScale scale) {
  scale_ = scale;
  lower_ = std::min(a, b);
  upper_ = std::max(a, b);
  sums_.Resize(a == b ? 0 : bins);
  Clear();
}

void CHistogram::Clear() {
  sums_.Zero();
  below_ = above_ = 0;
}

void CHistogram::Add(double x, double weight) {
  if (x < lower_) {
    below_ += weight;
    return;
  }
  const auto bins = static_cast<double>(sums_.GetCount());
  const double bin = bins * (Transform(x) - Transform(lower_)) / (Transform(upper_) - Transform(lower_));
  (x < upper_ && bin < bins ? sums_[static_cast<int>(bin)] : above_) += weight;
}

void CHistogram::Add(const CDoubleArray& values) {
  for (const double value : values) Add(value);
}

void CHistogram::Add(const CDoubleArray& values, const CDoubleArray& weights) {
  for (int i = 0; i < values.GetCount() && i < weights.GetCount(); ++i) Add(values[i], weights[i]);
}

double CHistogram::GetTotal() const { return std::accumulate(sums_.begin(), sums_.end(), 0.0); }

CDoubleArray CHistogram::GetBinCenters() const {
  CDoubleArray centers(sums_.GetCount());
  for (int bin = 0; bin < centers.GetCount(); ++bin) centers[bin] = GetBinCenter(bin);
  return centers;
}

CDoubleArray CHistogram::GetBinEdges() const {
  CDoubleArray edges(sums_.GetCount() + 1);
  for (int bin = 0; bin < edges.GetCount(); ++bin) edges[bin] = GetBinEdge(bin);
  return edges;
}

double CHistogram::Transform(double x) const { return scale_ == EScale::Logarithmic ? std::log(x) : x; }

double CHistogram::Position(int bin, double fraction) const {
  if (bin >= sums_.GetCount()) return upper_;
  const double position =
      Transform(lower_) + (bin + fraction) * (Transform(upper_) - Transform(lower_)) / sums_.GetCount();
  return scale_ == EScale::Logarithmic ? std::exp(position) : position;
}
