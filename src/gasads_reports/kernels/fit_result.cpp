#include "gasads_reports/kernels/fit_result.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTinyLogStep = 1e-9;

double LogStep(double ratio) { return ratio > 0 ? std::log10(ratio) : kTinyLogStep; }

}  // namespace

CDFTFitResult::CDFTFitResult(const CDFTRegularization& smoothing, const CStr& samplePath, const CStr& sampleName)
    : CDFTRegularization(smoothing), samplePath_(samplePath), sampleName_(sampleName) {}

void CDFTFitResult::SetSecondModel(const CDFTModelID& id, const CStr& secondSampleName) {
  secondModelID_ = id;
  secondSampleName_ = secondSampleName;
}

void CDFTFitResult::SetMeasured(const PointTable& points) { SetMeasured(points, PointTable()); }

void CDFTFitResult::SetMeasured(const PointTable& points, const PointTable& second) {
  measuredPressures_.Release();
  measuredAmounts_.Release();
  for (const PointTable* table : {&points, &second}) {
    for (const CKQPoint& point : *table) {
      measuredPressures_.Add(point.x);
      measuredAmounts_.Add(point.y);
    }
  }
  measuredCount_ = points.GetCount();
}

void CDFTFitResult::SetFittedIsotherm(const CDoubleArray& pressures, const CDoubleArray& measured,
                                      const CDoubleArray& fitted, int split) {
  fittedPressures_ = pressures;
  fittedMeasured_ = measured;
  fittedAmounts_ = fitted;
  fittedMeasured_.Resize(pressures.GetCount());
  fittedAmounts_.Resize(pressures.GetCount());
  fittedCount_ = split;
}

void CDFTFitResult::SetDistribution(const CDoubleArray& widths, const CDoubleArray& areas, const CDoubleArray& volumes,
                                    double startVolume) {
  widths_ = widths;
  areas_ = areas;
  volumes_ = volumes;
  const int n = widths.GetCount();
  areas_.Resize(n);
  volumes_.Resize(n);
  cumulativeAreas_.Resize(n);
  cumulativeVolumes_.Resize(n);
  double area = 0;
  double volume = startVolume;
  for (int i = 0; i < n; ++i) {
    cumulativeAreas_[i] = area += areas_[i];
    cumulativeVolumes_[i] = volume += volumes_[i];
  }
  hasAreaAbove_ = hasVolumeBelow_ = false;
}

void CDFTFitResult::SetAreaAbove(double area) {
  areaAbove_ = area;
  hasAreaAbove_ = true;
}

void CDFTFitResult::SetVolumeBelow(double volume) {
  volumeBelow_ = volume;
  hasVolumeBelow_ = true;
}

double CDFTFitResult::GetWidthStep(int i) const {
  const int n = GetWidthCount();
  if (n < 2) return 0;
  if (i == 0) return widths_[1] - widths_[0];
  if (i == n - 1) return widths_[n - 1] - widths_[n - 2];
  return (widths_[i + 1] - widths_[i - 1]) / 2;
}

double CDFTFitResult::GetLogWidthStep(int i) const {
  const int n = GetWidthCount();
  if (n < 2) return 0;
  if (i == 0) return LogStep(widths_[1] / widths_[0]);
  if (i == n - 1) return LogStep(widths_[n - 1] / widths_[n - 2]);
  const double ratio = widths_[i + 1] / widths_[i - 1];
  return ratio > 0 ? LogStep(std::sqrt(ratio)) : kTinyLogStep;
}

namespace {
double Per(double value, double step) { return step != 0 ? value / step : 0; }
}  // namespace

double CDFTFitResult::GetAreaPerWidth(int i) const { return Per(areas_[i], GetWidthStep(i)); }
double CDFTFitResult::GetVolumePerWidth(int i) const { return Per(volumes_[i], GetWidthStep(i)); }
double CDFTFitResult::GetAreaPerLogWidth(int i) const { return Per(areas_[i], GetLogWidthStep(i)); }
double CDFTFitResult::GetVolumePerLogWidth(int i) const { return Per(volumes_[i], GetLogWidthStep(i)); }

double CDFTFitResult::GetValue(int quantity, int i) const {
  switch (quantity) {
    case 2:
      return GetCumulativeArea(i);
    case 3:
      return GetIncrementalArea(i);
    case 4:
      return GetAreaPerLogWidth(i);
    case 5:
      return GetCumulativeVolume(i);
    case 6:
      return GetIncrementalVolume(i);
    case 7:
      return GetVolumePerLogWidth(i);
    case 9:
      return GetAreaPerWidth(i);
    case 10:
      return GetVolumePerWidth(i);
    default:
      return 0;
  }
}

DVolumeAdsErr CDFTFitResult::GetVolumeDifference(int i) const {
  return DVolumeAdsErr(fittedMeasured_[i] - fittedAmounts_[i]);
}

DDFTVolRelError CDFTFitResult::GetRelativeError(int i) const {
  const double lower = DDFTVolRelError::Formatter().GetMin();
  const double upper = DDFTVolRelError::Formatter().GetMax();
  const double d = fittedMeasured_[i] - fittedAmounts_[i];
  const double a = fittedMeasured_[i];
  if (d == 0) return DDFTVolRelError(0);
  if (upper * a <= d) return DDFTVolRelError(upper);
  if (lower * a >= d) return DDFTVolRelError(lower);
  return DDFTVolRelError(d / a);
}

bool CDFTFitResult::IsExactFit() const {
  const int m = GetFittedTotal();
  if (m == 0) return false;
  double largest = 0;
  for (int i = 0; i < m; ++i) largest = std::max(largest, std::abs(fittedMeasured_[i]));
  // Rounding alone leaves about 1e-14 of the amounts; a fit that misses a point by a billionth of them is exact.
  return GetFitStandardDeviation().GetValue() <= 1e-9 * largest;
}

DVolumeAdsErr CDFTFitResult::GetFitStandardDeviation() const {
  const int m = GetFittedTotal();
  double sum = 0;
  for (int i = 0; i < m; ++i) sum += std::pow(fittedMeasured_[i] - fittedAmounts_[i], 2);
  return DVolumeAdsErr(sum == 0 || m == 0 ? 0 : std::sqrt(sum / m));
}
