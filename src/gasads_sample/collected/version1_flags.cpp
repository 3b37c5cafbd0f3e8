// The point flags of collected-data records of version 1, which marked the points that a report used.

#include <algorithm>
#include <limits>
#include <vector>

#include "gasads_sample/collected/coll_press_table.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "report_model/pressure_range.h"
#include "report_model/report_ids.h"
#include "report_model/report_list_base.h"

namespace {

constexpr std::uint8_t kVersion1 = 1;

bool IsDesorptionReport(ReportId id) { return id == report_id::BjhDesorption || id == report_id::DhDesorption; }

struct SEdges {
  double low;
  double high;
};

/// The range of a report from the points marked for it in [start, end): each end halfway to the first unmarked point
/// beyond it, or the end of the scale where the marks reach the end of the branch.
SEdges MarkedRange(const CPressureTable& points, int bit, int start, int end, int column, double top, bool adsorption) {
  int first = -1;
  int last = -1;
  for (int k = start; k < end; ++k) {
    if (!points[k].TestFlag(bit)) continue;
    if (first < 0) first = k;
    last = k;
  }
  if (first < 0) return {top, top};
  const auto mid = [&](int k) { return (points[k][column] + points[k + 1][column]) / 2; };
  const double lower = first == 0 || first == start ? (adsorption ? 0 : top) : mid(first - 1);
  const double upper = end == 0 || last + 1 == end ? (adsorption ? top : 0) : mid(last);
  SEdges edges{std::min(lower, upper), std::max(lower, upper)};
  if (edges.low < 0) edges.low = 0;
  if (edges.low == std::numeric_limits<double>::max() || edges.high < 0) return {top, top};
  return edges;
}

}  // namespace

bool CGasCollPressTable::UpgradeVersion1Flags(CVersion1Reports& reports, const CGasAdsCollectedData& data) {
  if (StoredVersion() != kVersion1) return false;
  CPressureTable work(points_);
  if (const std::optional<double> diameter = reports.GetTranspirationDiameter())
    data.CorrectForThermalTranspiration(work, *diameter);

  const int count = work.GetCount();
  const int adsorptionCount = std::min(GetAdsorptionCount(), count);
  const CReportListBase& list = work.GetReportList();
  std::vector<bool> excluded(count);
  for (int bit = 0; bit < list.GetCount() && bit < CPressureData::kFlagCount; ++bit) {
    excluded.assign(count, false);
    const ReportId id = list.GetAt(bit)->GetOptionCode();
    const bool adsorption = !IsDesorptionReport(id);
    // A turn count beyond the points, as an older record may give, ends the branch with the points.
    const int start = adsorption ? 0 : adsorptionCount;
    const int end = adsorption ? std::min<int>(turnCount_, count) : count;

    if (version1Selection_ == 0) {
      for (int k = 0; k < count; ++k) excluded[k] = work[k].IsMarked();
    } else {
      CPressureRange* range = reports.FindPressureRange(id);
      const bool relative = range ? range->GetFlag() : true;
      const int column = relative ? CPressureData::RelativePressure : CPressureData::AbsolutePressure;
      const double top = relative ? 1.0 : DPressureAbs().GetMax();
      SEdges edges{0, 1};
      bool refine = false;
      if (id == report_id::Summary) {
        double onAdsorption = -1;
        double onDesorption = -1;
        for (int k = 0; k < count; ++k) {
          if (work[k].TestFlag(bit))
            (k < adsorptionCount ? onAdsorption : onDesorption) = work[k][CPressureData::RelativePressure];
        }
        reports.SetSinglePointPressures(onAdsorption, onDesorption);
      } else if (id != report_id::Isotherm) {
        edges = MarkedRange(work, bit, start, end, column, top, adsorption);
        refine = true;
      }
      if (range) range->Set(edges.low, edges.high, relative);
      if (refine) {
        for (int k = start; k < end; ++k) {
          const double value = work[k][column];
          excluded[k] = !work[k].TestFlag(bit) && edges.low < value && value < edges.high;
        }
      }
    }
    for (int k = 0; k < count; ++k) points_[k].SetFlag(bit, excluded[k]);
  }
  SetStoredVersion(GetVersion());
  return true;
}
