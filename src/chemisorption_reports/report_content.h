#pragma once

#include <optional>
#include <vector>

#include "foundation/records/point.h"
#include "foundation/str.h"
#include "units/formatter.h"

// What a report has to say, as plain values in the user's units. Pages and interactive editors are both drawn from it.

struct SResultRow {
  CStr label;
  CStr value;
};

struct SResultSection {
  void Add(const CStr& label, const CStr& value) { rows.push_back({label, value}); }

  CStr title;
  std::vector<SResultRow> rows{};
};

/// Holds numbers or texts. NaN shows as an empty cell.
struct SReportColumn {
  CStr heading;
  SNumericFormat format{};
  std::vector<double> numbers{};
  std::vector<CStr> texts{};
  /// Its share of the table's width. A wider column is for prose, and is aligned left.
  int weight = 1;
};

struct SPlotAxis {
  /// "Pressure (mmHg)".
  CStr GetTitle() const;

  CStr name;
  const TFormatter<double>* valueType;
  /// The ends that the options propose for a fixed range, in the internal unit.
  double lower = 0;
  double upper = 1;
  bool logarithmic = false;
  /// The type of the fields that give the axis a fixed range, where the points' type has more digits than those need.
  const TFormatter<double>* rangeType = nullptr;
};

struct SPlotLayout {
  CStr title;
  SPlotAxis x;
  SPlotAxis y;
  /// A value to mark on the x axis.
  std::optional<double> mark{};
};

struct SPlotSeries {
  CStr name;
  PointTable points{};
  /// Which points a fit has used; empty when there is no fit.
  std::vector<bool> used{};
  /// The fitted line or curve. Without one, the points are joined.
  PointTable fitted{};
  /// The ± error of each point's y value, drawn as an error bar; NaN where a point has none, and empty for none at all.
  std::vector<double> errors{};
  /// Numbers of the standard looks. Without them, the series' place in its plot decides.
  std::optional<int> color{};
  std::optional<int> marker{};
};

using PlotSeriesList = std::vector<SPlotSeries>;

/// What one report type makes of one sample.
struct SSampleResults {
  static SSampleResults Failure(const CStr& reason) { return {.failure = reason}; }
  bool HasFailed() const { return !failure.IsEmpty(); }

  /// Why there are no results.
  CStr failure{};
  std::vector<SResultSection> sections{};
  std::vector<SReportColumn> table{};
  /// The series of each of the type's plots.
  std::vector<PlotSeriesList> plots{};
};

SPlotAxis PressureAxis();
SPlotAxis QuantityAxis();

/// A column's heading: the parts that are not empty, each on a line of its own, the unit in brackets.
CStr ColumnHeading(const CStr& group, const CStr& name, const CStr& unit);
/// A column of one coordinate of `points`: 0 for x, 1 for y.
SReportColumn NumberColumn(const CStr& heading, const SNumericFormat& format, const PointTable& points, int coordinate);

/// The number with that many decimals, and never "-0.00".
CStr FixedText(double value, int decimals);
/// "1.2500 ± 0.0031 mmHg"; without an error, "1.2500 mmHg". A value that is not finite is "Not determined".
CStr ResultText(double value, std::optional<double> error, int decimals, const CStr& unit = {});
/// The same with five significant digits.
CStr ResultText(double value, std::optional<double> error, const CStr& unit = {});
/// The same for a quantity adsorbed.
CStr QuantityText(double value, std::optional<double> error);
/// A pressure given in the internal unit, without trailing zeros and without its label.
CStr PressureText(double internal);
