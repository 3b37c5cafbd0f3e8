#include "chemisorption_reports/sample_isotherm.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/format.h"
#include "numerics/recorded_float.h"
#include "report_model/pressure_range.h"
#include "report_model/report_list_base.h"
#include "report_model/report_options_table.h"
#include "texts/chem_reports.h"
#include "units/value_types/result_values.h"

namespace {

/// Calls `visit(row, point)` with each row that holds a point. All rows of the first analysis do, so that its points
/// are counted as its exclusions are.
template <class Visit>
void ForEachPoint(const CAD& data, EIsotherm kind, Visit visit) {
  for (const CPressureData& row : data.GetTable(kind)) {
    const CKQPoint point(row[CPressureData::AbsolutePressure], data.PerGram(row[CPressureData::QuantityAdsorbed]));
    if (kind == EIsotherm::First || point != CKQPoint()) visit(row, point);
  }
}

/// The pressure type's decimals, but no more digits than the analyzer's readings carry: they come as 32-bit floats,
/// and a correction of a few millionths of a mmHg on a reading of 100 mmHg is not a digit that anyone measured.
/// The points are already in the user's unit.
SNumericFormat MeasuredPressureFormat(const TFormatter<double>& type, const PointTable& displayed) {
  SNumericFormat format = type.GetDisplayFormat();
  double largest = 0;
  for (const CKQPoint& point : displayed) largest = std::max(largest, std::abs(point[0]));
  const int wholeDigits = largest >= 1 ? static_cast<int>(std::floor(std::log10(largest))) + 1 : 1;
  format.precision = std::clamp(std::numeric_limits<float>::digits10 - wholeDigits, 0, format.precision);
  return format;
}

}  // namespace

CStr GetIsothermName(EIsotherm kind) {
  constexpr TextId kNames[] = {text::FirstIsothermName, text::RepeatIsothermName, text::DifferenceIsothermName};
  return kNames[static_cast<int>(kind)];
}

PointTable GetIsothermPoints(const CAD& data, EIsotherm kind) {
  PointTable points;
  ForEachPoint(data, kind, [&](const CPressureData&, const CKQPoint& point) { points.Add(point); });
  return points;
}

SampleIsotherm::SampleIsotherm(const CAD& data, EIsotherm kind) : kind_(kind) {
  const CKQPoint factors(DPressureAbs(1).GetDisplayValue(), DVolumeAds(1).GetDisplayValue());
  ForEachPoint(data, kind, [&](const CPressureData& row, const CKQPoint& point) {
    // A pressure as the analyzer read it, which its table and a workbook of it show.
    points_.Add({ReadAsRecorded(point.x) * factors.x, point.y * factors.y});
    seconds_.push_back(row.option);
  });
}

SampleIsotherm::SampleIsotherm(const CAD& data, EIsotherm kind, ReportId report, const CPressureRange& range)
    : SampleIsotherm(data, kind) {
  const int bit = data.GetTable(EIsotherm::First).GetReportList().FindReportTypeIndex(report);
  ForEachPoint(data, kind, [&](const CPressureData& row, const CKQPoint& point) {
    used_.push_back(range.Contains(point.x) && !(bit >= 0 && row.TestFlag(bit)));
  });
}

PointTable SampleIsotherm::GetUsedPoints() const {
  PointTable points;
  for (int i = 0; i < std::ssize(used_); ++i) {
    if (used_[i]) points.Add(points_[i]);
  }
  return points;
}

void SampleIsotherm::LeaveOut(const std::function<bool(const CKQPoint&)>& unusable) {
  for (int i = 0; i < std::ssize(used_); ++i) used_[i] = used_[i] && !unusable(points_[i]);
}

SPlotSeries SampleIsotherm::MakeSeries(const std::function<CKQPoint(const CKQPoint&)>& transform) const {
  const int look = static_cast<int>(kind_);
  SPlotSeries series{.name = GetName(), .color = look, .marker = look};
  for (int i = 0; i < points_.GetCount(); ++i) {
    const CKQPoint point = transform(points_[i]);
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) continue;
    series.points.Add(point);
    if (!used_.empty()) series.used.push_back(used_[i]);
  }
  return series;
}

CStr SampleIsotherm::GetColumnGroup(bool named) const {
  constexpr TextId kGroups[] = {text::FirstColumnName, text::RepeatColumnName, text::DifferenceIsothermName};
  return named ? CStr(kGroups[static_cast<int>(kind_)]) : CStr();
}

SReportColumn SampleIsotherm::MakePressureColumn(bool named) const {
  const TFormatter<double>& type = DPressureAbs::Formatter();
  return NumberColumn(ColumnHeading(GetColumnGroup(named), text::PressureHeading, type.GetUnitsLabel()),
                      MeasuredPressureFormat(type, points_), points_, 0);
}

SReportColumn SampleIsotherm::MakeQuantityColumn(bool named) const {
  const TFormatter<double>& type = DVolumeAds::Formatter();
  return NumberColumn(ColumnHeading(GetColumnGroup(named), text::QuantityColumnHeading, type.GetUnitsLabel()),
                      type.GetDisplayFormat(), points_, 1);
}

SReportColumn SampleIsotherm::MakeUsedColumn(bool named) const {
  const CStr answers[] = {YesNoStringId(false), YesNoStringId(true)};
  SReportColumn column{ColumnHeading(GetColumnGroup(named), text::InFitHeading, {})};
  for (bool used : used_) column.texts.push_back(answers[used]);
  return column;
}

std::optional<SReportColumn> SampleIsotherm::MakeElapsedColumn(bool named) const {
  if (kind_ == EIsotherm::Difference || std::ranges::count(seconds_, 0) == std::ssize(seconds_)) return std::nullopt;
  SReportColumn column{ColumnHeading(GetColumnGroup(named), text::ElapsedHeading, text::ElapsedUnit)};
  for (int seconds : seconds_) {
    column.texts.push_back(MakeFormat(L"%d:%02d:%02d") % (seconds / 3600) % (seconds / 60 % 60) % (seconds % 60));
  }
  return column;
}
