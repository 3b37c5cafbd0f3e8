#include "gasads_reports/gad.h"

#include <algorithm>
#include <cmath>

#include "gasads_reports/report_type.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "numerics/interpolated_curve.h"
#include "numerics/range_ends.h"
#include "report_model/report_options_base.h"

namespace {

constexpr double kNoDistance = 10.0;

const CReportListBase* ListOf(const CReportOptionsBase* options) {
  return options ? &options->GetReportList() : nullptr;
}

}  // namespace

GAD::GAD(CGasAdsSample* sample, const CReportOptionsBase* options, CPressureTable* collected)
    : table_(ListOf(options)), sample_(sample), options_(options), collected_(collected) {
  Reset();
}

void GAD::Reset() {
  gas_ = L"N2";
  values_.fill(0);
  adsorptionCount_ = desorptionCount_ = 0;
  lowPressuresSmoothed_ = false;
  table_.SetDefaults();
}

void GAD::SetValue(int index, double value) {
  if (index >= 0 && index < kValueCount) values_[index] = value;
}

void GAD::SetPointCounts(int adsorption, int desorption) {
  adsorptionCount_ = std::max(adsorption, 0);
  desorptionCount_ = std::max(desorption, 0);
}

double GAD::GetTopPressureProperty(double* temperatureShift) const {
  if (temperatureShift) *temperatureShift = 0;
  const int top = GetBranchEnd(true);
  if (top == 0 || !sample_) return 0;
  const CGasAdsCollectedData& collected = sample_->GetGasCollectedData();
  const double temperature = collected.GetPoAndTValue();
  double used = temperature;
  const double value = collected.GetAdsorptiveProperties().InterpolateTable(
      table_.GetAt(top - 1)[CPressureData::AbsolutePressure], temperature, &used);
  if (temperatureShift) *temperatureShift = used - temperature;
  return value;
}

CFileSpec GAD::GetFileSpec() const { return sample_ ? sample_->GetFileSpec() : CFileSpec(); }

CReportType* GAD::GetReportType(ReportId id) const {
  return options_ ? dynamic_cast<CReportType*>(options_->GetReportList().FindReportType(id)) : nullptr;
}

CPressureTable& GAD::SetPressureTable(const CPressureTable& table) {
  table_ = table;
  return table_;
}

// A turn count that the table does not bear out, stored or of an empty sample, must not take a branch outside it.
int GAD::GetBranchStart(bool adsorption) const {
  if (adsorption) return 0;
  const int count = table_.GetCount();
  const int start = adsorptionCount_ + desorptionCount_ != count ? adsorptionCount_ - 1 : adsorptionCount_;
  return std::clamp(start, 0, count);
}

int GAD::GetBranchEnd(bool adsorption) const {
  const int count = table_.GetCount();
  if (adsorption) return std::clamp(adsorptionCount_, 0, count);
  return std::clamp(GetBranchStart(false) + desorptionCount_, 0, count);
}

int GAD::GetExclusionBit(ReportId id) const {
  const int bit = table_.GetReportList().FindReportTypeIndex(id);
  return bit >= 0 && bit < CPressureData::kFlagCount ? bit : -1;
}

void GAD::GetPoints(PointTable& points, int xColumn, ReportId id, const CPressureRange& range, int branch,
                    bool skipNegative) const {
  points.RemoveAll();
  const int bit = GetExclusionBit(id);
  const int end = GetBranchEnd(branch == Adsorption);
  const double mass = values_[SampleMass];
  const int column = range.GetFlag() ? CPressureData::RelativePressure : CPressureData::AbsolutePressure;
  for (int i = GetBranchStart(branch == Adsorption || branch == BothBranches); i < end; ++i) {
    const CPressureData& entry = table_.GetAt(i);
    if (entry.TestFlag(bit)) continue;
    double q = entry[CPressureData::QuantityAdsorbed];
    if (skipNegative && q < 0) continue;
    const double p = entry[column];
    if (!IsWithinRangeEnds(p, range.GetFrom(), range.GetTo())) continue;
    if (mass > 0) q /= mass;
    points.Add(CKQPoint(entry[xColumn], q));
  }
}

void GAD::GetReportPoints(PointTable& points, int xColumn, const CReportType& report) const {
  const ReportId id = report.GetOptionCode();
  const CReportType* listed = GetReportType(id);
  const int branch = id == report_id::BjhDesorption || id == report_id::DhDesorption ? BothBranches : Adsorption;
  // A report type that the sample's list lacks sees an empty range.
  GetPoints(points, xColumn, id, listed ? listed->GetPressureRange() : CPressureRange(1, 0, true), branch, true);
}

bool GAD::FindQuantity(double& pressure, double& quantity, ReportId id, const CPressureRange& range, int branch,
                       bool interpolate) const {
  const int start = GetBranchStart(branch == Adsorption || branch == BothBranches);
  const int end = GetBranchEnd(branch == Adsorption);
  const int bit = GetExclusionBit(id);
  double from = range.GetFrom();
  double to = range.GetTo();
  if (to <= from) {
    const CReportType* listed = GetReportType(id);
    from = listed ? listed->GetPressureRange().GetFrom() : 1;
    to = listed ? listed->GetPressureRange().GetTo() : 0;
  }

  bool exact = false;
  int nearest = -1;
  double bestDistance = kNoDistance;
  std::vector<double> xs;
  std::vector<double> ys;
  for (int i = start; i < end && !exact; ++i) {
    const CPressureData& entry = table_.GetAt(i);
    const double p = entry[CPressureData::RelativePressure];
    if (!IsWithinRangeEnds(p, from, to) || entry.TestFlag(bit)) continue;
    const double q = entry[CPressureData::QuantityAdsorbed];
    if (p == pressure) {
      quantity = q;
      exact = true;
    } else if (!interpolate) {
      if (std::abs(p - pressure) < bestDistance) {
        bestDistance = std::abs(p - pressure);
        nearest = i;
      }
    } else {
      xs.push_back(p);
      ys.push_back(q);
    }
  }
  if (!exact && !interpolate && nearest >= 0) {
    pressure = table_.GetAt(nearest)[CPressureData::RelativePressure];
    quantity = table_.GetAt(nearest)[CPressureData::QuantityAdsorbed];
  }
  if (!exact && interpolate && xs.size() > 1) {
    if (!CPressureRange(xs.front(), xs.back(), true).Contains(pressure)) return false;
    const CInterpolatedCurve curve(static_cast<int>(xs.size()), xs.data(), ys.data(), CInterpolatedCurve::EMode::Cubic);
    quantity = curve.Evaluate(pressure);
  }
  if (values_[SampleMass] > 0) quantity /= values_[SampleMass];
  return quantity > 0;
}

std::vector<bool> GAD::GetExclusions(bool adsorption, ReportId id) const {
  const int bit = GetExclusionBit(id);
  const int start = GetBranchStart(adsorption);
  const int end = GetBranchEnd(adsorption);
  std::vector<bool> excluded(std::max(end - start, 0));
  for (int i = start; i < end; ++i) excluded[i - start] = table_.GetAt(i).TestFlag(bit);
  return excluded;
}

void GAD::SetExclusions(bool adsorption, ReportId id, const std::vector<bool>& excluded) {
  const int bit = GetExclusionBit(id);
  if (bit < 0) return;
  const int start = GetBranchStart(adsorption);
  const int end = std::min<int>(GetBranchEnd(adsorption), start + static_cast<int>(excluded.size()));
  for (int i = start; i < end; ++i) {
    table_.GetAt(i).SetFlag(bit, excluded[i - start]);
    if (collected_ && i < collected_->GetCount()) collected_->GetAt(i).SetFlag(bit, excluded[i - start]);
  }
}

void GAD::CopyExclusionsToSample(ReportId id) {
  const int bit = GetExclusionBit(id);
  if (bit < 0 || !collected_) return;
  const int count = std::min(table_.GetCount(), collected_->GetCount());
  for (int i = 0; i < count; ++i) collected_->GetAt(i).SetFlag(bit, table_.GetAt(i).TestFlag(bit));
}
