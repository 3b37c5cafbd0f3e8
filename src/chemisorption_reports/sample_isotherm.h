#pragma once

#include <functional>

#include "chemisorption_method/collected/cad.h"
#include "chemisorption_reports/report_content.h"
#include "report_model/report_ids.h"

class CPressureRange;

using EIsotherm = CAD::ETable;

inline constexpr EIsotherm kAllIsotherms[] = {EIsotherm::First, EIsotherm::Repeat, EIsotherm::Difference};

/// "Repeat analysis".
CStr GetIsothermName(EIsotherm kind);

/// (pressure, quantity adsorbed for each gram) in the internal units. The difference has no point where the repeat
/// analysis does not reach.
PointTable GetIsothermPoints(const CAD& data, EIsotherm kind);

/// One isotherm of a sample as a report shows it: in the user's units, with the points marked that a fit may use.
class SampleIsotherm {
 public:
  /// For showing only: no point is marked.
  SampleIsotherm(const CAD& data, EIsotherm kind);
  /// Marks the points in the range that are not excluded from the report.
  SampleIsotherm(const CAD& data, EIsotherm kind, ReportId report, const CPressureRange& range);

  CStr GetName() const { return GetIsothermName(kind_); }
  const PointTable& GetPoints() const { return points_; }
  PointTable GetUsedPoints() const;
  /// Takes the mark from the points that a fit cannot use.
  void LeaveOut(const std::function<bool(const CKQPoint&)>& unusable);

  /// Each kind of isotherm has the same look in every plot.
  SPlotSeries MakeSeries() const { return MakeSeries(std::identity()); }
  /// The series of the transformed points, without those that have no transform.
  SPlotSeries MakeSeries(const std::function<CKQPoint(const CKQPoint&)>& transform) const;

  /// With `named`, for a table of several isotherms, the headings say which this is.
  SReportColumn MakePressureColumn(bool named) const;
  SReportColumn MakeQuantityColumn(bool named) const;
  SReportColumn MakeUsedColumn(bool named) const;
  /// Nothing for points that were not timed; hours, minutes and seconds otherwise.
  std::optional<SReportColumn> MakeElapsedColumn(bool named) const;

 private:
  CStr GetColumnGroup(bool named) const;

  EIsotherm kind_;
  PointTable points_;
  std::vector<bool> used_;
  std::vector<int> seconds_;  ///< The analyzer records with each point the seconds since the first one.
};
