#include "adsorptives/psat_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

#include "foundation/format.h"
#include "numerics/least_squares.h"
#include "report_model/report_std_table.h"
#include "texts/adsorptives.h"
#include "units/value_types/adsorption_values.h"

namespace {

constexpr int kMaxTerms = 5;
/// Low enough to keep all terms over a range of one kelvin, high enough to drop those that repeated points leave open.
constexpr double kRankTolerance = 1e-14;
constexpr double kRelativePressureTolerance = 1e-5;

constexpr std::pair<double, double> kNitrogenPoints[] = {
    {600.193, 75.4},  {634.512, 75.85}, {674.383, 76.35}, {720.42, 76.9},   {742.119, 77.15},
    {759.833, 77.35}, {777.867, 77.55}, {805.525, 77.85}, {853.268, 78.35}, {903.122, 78.85},
};

}  // namespace

CPSatFit::CPSatFit(const PointTable& points) {
  std::ranges::copy_if(points, std::back_inserter(points_), [](const CKQPoint& p) { return p.x > 0 && p.y > 0; });
  std::ranges::stable_sort(points_, {}, &CKQPoint::y);

  const int count = static_cast<int>(points_.size());
  CDoubleMatrix design(count, std::min(count, kMaxTerms));
  CDoubleArray lnPo(count);
  for (int i = 0; i < count; ++i) {
    lnPo[i] = std::log(points_[i].x);
    for (int term = 0; term < design.GetColumnCount(); ++term) design(i, term) = Term(term, points_[i].y);
  }
  coefficients_ = LeastSquaresSystem(design, lnPo, kRankTolerance).Solve().x;
}

double CPSatFit::PoAtTemperature(double temperature) const {
  if (points_.empty()) return 0;
  if (temperature < points_.front().y) return points_.front().x;
  if (temperature > points_.back().y) return points_.back().x;
  double lnPo = 0;
  for (int term = 0; term < coefficients_.GetCount(); ++term) lnPo += coefficients_[term] * Term(term, temperature);
  return std::exp(lnPo);
}

double CPSatFit::TemperatureAtPo(double po) const {
  if (points_.empty()) return 0;
  const auto above = std::ranges::find_if(points_, [&](const CKQPoint& p) { return PoAtTemperature(p.y) > po; });
  if (above == points_.begin()) return points_.front().y;
  if (above == points_.end()) return points_.back().y;

  double low = std::prev(above)->y;
  double high = above->y;
  for (int halving = 0; halving < std::numeric_limits<double>::digits; ++halving) {
    const double middle = std::midpoint(low, high);
    const double excess = PoAtTemperature(middle) - po;
    if (std::abs(excess) <= po * kRelativePressureTolerance) break;
    (excess > 0 ? high : low) = middle;
  }
  return std::midpoint(low, high);
}

/// The terms are nearly collinear. Taking them in a reduced temperature gives the same curve from columns of one size.
double CPSatFit::Term(int index, double temperature) const {
  const double t = temperature / points_.back().y;
  return std::array<double, kMaxTerms>{1, 1 / t, std::log(t), t, t * t}[index];
}

void CPSatTable::SetDefaults() {
  RemoveAll();
  for (const auto& [po, temperature] : kNitrogenPoints) Add({po, temperature});
}

CReportDataItemBase* CPSatTable::BuildPsatReportTable(CReportTypeData* page, CReportModel& model,
                                                      CReportDataItemBase* previous, bool headings) const {
  enum Column { Number, Pressure, Temperature, ColumnCount };
  CReportStdTable table(headings, page, previous, text::PsatTableTitle, ColumnCount, kReportLeft, kReportRight, model);
  table.AddColumn(Number, CStr())->SetAlignMode2();
  table.AddColumn(Pressure, LoadFormat(text::PsatPressureHeading) % DPoPress().GetUnitsLabel())->SetAlignMode2();
  table.AddColumn(Temperature, LoadFormat(text::PsatTemperatureHeading) % DPsatTemperature().GetUnitsLabel())
      ->SetAlignMode2();
  for (int i = 0; i < GetCount(); ++i) {
    table.AddString(Number, CStr::FromInt(i + 1));
    table.AddString(Pressure, DPoPress(GetAt(i).x).GetEditText());
    table.AddString(Temperature, DPsatTemperature(GetAt(i).y).GetEditText());
  }
  return table.GetItem();
}
