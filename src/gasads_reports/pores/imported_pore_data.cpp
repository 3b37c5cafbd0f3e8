#include "gasads_reports/pores/imported_pore_data.h"

#include "report_model/items/graph_curve_data.h"
#include "units/base_units.h"
#include "units/unit_kinds.h"

namespace {

constexpr int kSmoothedSlopes = 2;

SCurveKind Pick(int value, std::initializer_list<std::pair<int, EDistributionCurve>> choices) {
  for (const auto& [from, curve] : choices) {
    if (value == from) return SCurveKind(static_cast<int>(curve));
  }
  return SCurveKind(static_cast<int>(EDistributionCurve::None));
}

}  // namespace

SCurveKind::SCurveKind(int value)
    : curve(value >= 0 && value <= 3 ? static_cast<EDistributionCurve>(value) : EDistributionCurve::None) {}

SCurveKind SCurveKind::FromDifferential(int plot) {
  return Pick(plot, {{0, EDistributionCurve::Cumulative}, {1, EDistributionCurve::PerDiameter}});
}

SCurveKind SCurveKind::FromBJHPlot(int plot) {
  return Pick(plot, {{0, EDistributionCurve::Cumulative},
                     {1, EDistributionCurve::PerDiameter},
                     {2, EDistributionCurve::PerLogDiameter}});
}

SCurveKind SCurveKind::FromDFTPlot(int plot) {
  return Pick(plot, {{5, EDistributionCurve::Cumulative},
                     {6, EDistributionCurve::Increments},
                     {7, EDistributionCurve::PerLogDiameter},
                     {10, EDistributionCurve::PerDiameter}});
}

bool CDistributionDataSet::GetCurve(CDoubleArray& x, CDoubleArray& y, int kind, bool cumulativeFromLargest,
                                    int derivativeMode) const {
  std::vector<double> xs;
  std::vector<double> ys;
  const bool made = DistributionCurve(sizes_, volumes_, SCurveKind(kind).curve, cumulativeFromLargest,
                                      derivativeMode == kSmoothedSlopes, xs, ys);
  x = CDoubleArray(std::move(xs));
  y = CDoubleArray(std::move(ys));
  return made;
}

void CImportedPoreDataSet::AddToCurve(CRSGraphCurveData& curve, SCurveKind kind, bool cumulativeFromLargest,
                                      bool smooth) const {
  CDataSetColumn* xColumn = curve.GetXDataSet();
  CDataSetColumn* yColumn = curve.GetYDataSet();
  if (xColumn) xColumn->Clear();
  if (yColumn) yColumn->Clear();
  CDoubleArray x;
  CDoubleArray y;
  if (!GetCurve(x, y, static_cast<int>(kind.curve), cumulativeFromLargest, smooth ? kSmoothedSlopes : 0)) return;
  const CUnitsList length = SmallLength_T::Instance();
  for (double& size : x) size = GetBaseUnits().ToDisplay(size, length);
  // A volume per width is per Å as the sizes are; the plots give it per width of the user's unit, as the x axis.
  if (kind.curve == EDistributionCurve::PerDiameter) {
    const double perLength = GetBaseUnits().ToDisplay(1, SmallLength_Inv_T::Instance());
    for (double& value : y) value *= perLength;
  }
  if (xColumn) xColumn->AddDoubles(x);
  if (yColumn) yColumn->AddDoubles(y);
}

bool CImportedPoreDataSet::ReadData(ByteReader& in) { return in.Read(name_, sizes_, volumes_); }

bool CImportedPoreDataSet::WriteData(ByteWriter& out) const { return out.Write(name_, sizes_, volumes_); }

bool CImportedPoreDataSetList::ReadData(ByteReader& in) {
  clear();
  const uint32_t count = in.U32();
  if (!in.Good() || count > kMaxSets) return in.Fail();
  resize(count);
  for (CImportedPoreDataSet& set : *this) {
    if (!in.Read(set)) break;
  }
  return in.Good();
}

bool CImportedPoreDataSetList::WriteData(ByteWriter& out) const {
  out.U32(static_cast<uint32_t>(size()));
  for (const CImportedPoreDataSet& set : *this) out.Write(set);
  return out.Good();
}
