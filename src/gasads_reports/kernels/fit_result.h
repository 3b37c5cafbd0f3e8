#pragma once

#include <cstdint>

#include "foundation/records/double_array.h"
#include "foundation/records/point.h"
#include "foundation/str.h"
#include "gasads_reports/kernels/model_id.h"
#include "gasads_reports/kernels/regularization.h"
#include "units/value_types/adsorption_values.h"
#include "units/value_types/result_values.h"

/// Everything that one kernel fit produces, with the smoothing it was computed with: the measured points, the model
/// isotherm of the solution at the kernel's pressures, and the distribution over the reported widths (or energies).
/// Widths in Å (energies in K), areas in m²/g, volumes in cm³/g, amounts in cm³ STP/g.
class CDFTFitResult : public CDFTRegularization {
 public:
  CDFTFitResult(const CDFTRegularization& smoothing, const CStr& samplePath, const CStr& sampleName);

  using CDFTRegularization::GetValue;
  void SetModelID(const CDFTModelID& id) { modelID_ = id; }
  void SetSecondModel(const CDFTModelID& id, const CStr& secondSampleName);
  void SetMeasured(const PointTable& points);
  void SetMeasured(const PointTable& points, const PointTable& second);
  void SetFittedIsotherm(const CDoubleArray& pressures, const CDoubleArray& measured, const CDoubleArray& fitted,
                         int split);
  /// The cumulative volume starts at `startVolume`, the cumulative area at 0.
  void SetDistribution(const CDoubleArray& widths, const CDoubleArray& areas, const CDoubleArray& volumes,
                       double startVolume);
  void SetAreaAbove(double area);
  void SetVolumeBelow(double volume);
  void SetRoughness(double roughness) { roughness_ = roughness; }

  const CStr& GetSamplePath() const { return samplePath_; }
  const CStr& GetSampleName() const { return sampleName_; }
  const CStr& GetSecondSampleName() const { return secondSampleName_; }
  const CDFTModelID& GetModelID() const { return modelID_; }
  const CDFTModelID& GetSecondModelID() const { return secondModelID_; }

  int GetMeasuredCount() const { return measuredCount_; }
  int GetMeasuredTotal() const { return measuredPressures_.GetCount(); }
  double GetMeasuredPressure(int i) const { return measuredPressures_[i]; }
  double GetMeasuredAmount(int i) const { return measuredAmounts_[i]; }
  int GetFittedCount() const { return fittedCount_; }
  int GetFittedTotal() const { return fittedPressures_.GetCount(); }
  bool IsDualFit() const { return fittedCount_ < GetFittedTotal(); }
  DPressureRel GetFittedPressure(int i) const { return DPressureRel(fittedPressures_[i]); }
  double GetFittedMeasuredAmount(int i) const { return fittedMeasured_[i]; }
  DVolumeAds GetFittedAmount(int i) const { return DVolumeAds(fittedAmounts_[i]); }

  int GetWidthCount() const { return widths_.GetCount(); }
  double GetWidth(int i) const { return widths_[i]; }
  double GetIncrementalArea(int i) const { return areas_[i]; }
  double GetIncrementalVolume(int i) const { return volumes_[i]; }
  double GetCumulativeArea(int i) const { return cumulativeAreas_[i]; }
  double GetCumulativeVolume(int i) const { return cumulativeVolumes_[i]; }
  bool HasAreaAbove() const { return hasAreaAbove_; }
  double GetAreaAbove() const { return hasAreaAbove_ ? areaAbove_ : 0; }
  bool HasVolumeBelow() const { return hasVolumeBelow_; }
  double GetVolumeBelow() const { return hasVolumeBelow_ ? volumeBelow_ : 0; }
  double GetRoughness() const { return roughness_; }

  /// The width that a grid point stands for, from its neighbours; 0 with fewer than two widths.
  double GetWidthStep(int i) const;
  /// The same in log10 of the width; 1e-9 where a ratio is not above 0.
  double GetLogWidthStep(int i) const;
  /// 0 where the step is 0.
  double GetAreaPerWidth(int i) const;
  double GetVolumePerWidth(int i) const;
  double GetAreaPerLogWidth(int i) const;
  double GetVolumePerLogWidth(int i) const;
  /// A quantity by its code of the result graphs: 2 to 7, 9 and 10; 0 for any other.
  double GetValue(int quantity, int i) const;

  /// Measured less fitted at a fitted point.
  DVolumeAdsErr GetVolumeDifference(int i) const;
  /// The difference over the measured amount, held within the limits of its value type.
  DDFTVolRelError GetRelativeError(int i) const;
  DVolumeAdsErr GetFitStandardDeviation() const;
  /// Whether the distribution gives back every fitted point to the precision of the numbers themselves. A kernel with
  /// about as many widths as it has points within its pressures can do so for any isotherm; its deviation then shows
  /// nothing of how well the model suits the sample.
  bool IsExactFit() const;

 private:
  CStr samplePath_;
  CStr sampleName_;
  CStr secondSampleName_;
  int measuredCount_ = 0;
  int fittedCount_ = 0;
  CDFTModelID modelID_;
  CDFTModelID secondModelID_;
  CDoubleArray measuredPressures_;
  CDoubleArray measuredAmounts_;
  CDoubleArray fittedPressures_;
  CDoubleArray fittedMeasured_;
  CDoubleArray fittedAmounts_;
  CDoubleArray widths_;
  CDoubleArray areas_;
  CDoubleArray volumes_;
  CDoubleArray cumulativeAreas_;
  CDoubleArray cumulativeVolumes_;
  bool hasAreaAbove_ = false;
  double areaAbove_ = 0;
  bool hasVolumeBelow_ = false;
  double volumeBelow_ = 0;
  double roughness_ = 0;
};
