#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/records/point.h"
#include "foundation/str.h"
#include "platform/texts.h"
#include "report_model/plot_data.h"
#include "report_model/report_options_table.h"
#include "texts/bet_report.h"

class CReportDataItemBase;
class CReportGraphData;
class CReportModel;
class CReportType;
class CReportTypeData;
class GAD;
class GADList;
struct SLinearFit;

// The pieces that the pages of the reports fitting a line (BET, Langmuir, Freundlich, Temkin, t-plot, alpha-S and
// f-ratio) build alike: the start of each page, the plot with its overlays, one data set's curve with its model, and
// the table of validation checks.

/// Where one of those pages begins. `done` when the start has built the page already, or nothing: `item` is then what
/// `BuildReport` returns. Otherwise `kind` is the page's entry in the page list and `item` what its content follows.
struct SFitPageStart {
  bool done = true;
  int kind = 0;
  CReportDataItemBase* item = nullptr;
};

/// Nothing past the last page; the error page (-1) lists the run's errors; without data sets there is no page and the
/// error is reported. With `warn`, a report with data sets shows the validation report's warning above its content.
SFitPageStart StartFitPage(CReportType& report, const std::vector<int>& pages, int output, CReportModel& model,
                           CReportTypeData* page, const GADList& dataSets, CReportDataItemBase* previous, bool warn);

/// The title of output `output` among `pages`: the report's name followed by the page's suffix; `outside` past the
/// last page.
CStr FitOutputTitle(TextId reportName, const std::vector<int>& pages, int output, const CStr& outside = CStr());

/// The name of a data set's curve: the sample's first field, and for an overlay its file before it, marked when the
/// data set failed.
CStr FitCurveName(const GAD& dataSet, int index, bool failed);

/// One of the two plots of a linear model: its title, its axes and its fixed ranges, `plot`'s ends in the stored units
/// and shown through `toX` and `toY`.
struct SFitPlot {
  CStr title;
  CStr xAxis;
  CStr yAxis;
  const CPlotData* plot;
  std::function<double(double)> toX;
  std::function<double(double)> toY;
};

/// Builds that plot below `previous`: the sample's data set and, when the report shows overlays, up to `limit` data
/// sets in all, each calculated quietly by `calculate` before `draw` adds its curve; afterwards `recalculateFirst`
/// makes the results the sample's own again. `failed` tells which data sets the run marked.
CReportGraphData* BuildFitPlot(CReportType& report, CReportTypeData* page, CReportDataItemBase* previous,
                               const GADList& dataSets, int limit, const SFitPlot& plot,
                               const std::function<bool(int)>& failed, const std::function<void(const GAD&)>& calculate,
                               const std::function<void(CReportGraphData&, int, const CStr&)>& draw,
                               const std::function<void()>& recalculateFirst);

/// What one data set's curve shows: its points, named by `xName` and `yName`, and, unless it failed, the model in the
/// curve's colour faded: on the isotherm plot a curve through `model` named `modelName`, on the linear plot the line.
struct SFitCurve {
  CStr xName;
  CStr yName;
  const PointTable* points;
  /// Leaves out the points whose x is no number.
  bool skipMissing = false;
  const PointTable* model = nullptr;
  CStr modelName;
  const SLinearFit* line = nullptr;
  bool failed = false;
};

/// Adds that curve, in the colour and marker of its index, over new columns of `model`.
void AddFitCurve(CReportGraphData& graph, CReportModel& model, int index, const CStr& name, const SFitCurve& curve);

/// The outcome of one validation check: its result, and advice while it fails.
struct SFitCheck {
  TextId label;
  bool failed;
  CStr result;
  CStr advice;
};

/// A check whose result reads "Pass" while it passes, and `result` with `advice` when it fails.
SFitCheck FitCheck(TextId label, bool failed, CStr result, CStr advice);
/// The check of the correlation coefficient `r` of a line through `points` points: it fails below `lowest` with
/// `poor` and `advice`. Two points lie on a line whatever they are, so a line that gives no standard errors fails it
/// as not judged, with `widen` as the advice.
SFitCheck CorrelationCheck(TextId label, int points, double r, double lowest, CStr poor, CStr advice, CStr widen);
/// The row of a line's correlation coefficient `r` with `decimals`, or, where `r` says nothing (`CorrelationOf`), the
/// row saying that it is not defined.
void AddCorrelationRow(CReportOptionsTable& list, TextId label, int decimals, std::optional<double> r);
bool AnyCheckFails(const std::vector<SFitCheck>& checks);
/// Calculates quietly when nothing is calculated yet: before the first calculation there are no results to judge.
void CalculateQuietlyOnce(CReportType& report, const GADList& dataSets, bool calculated);
/// The report's checks in the validation report, under the report's name, judged after the report has calculated
/// them; only the note that the report was not generated when it could not calculate.
CReportDataItemBase* AddFitChecks(CReportType& report, CReportTypeData* page, CReportModel& model,
                                  const GADList& dataSets, CReportDataItemBase* previous,
                                  const std::function<std::vector<SFitCheck>()>& checks);

/// A plot's options as the listing of the report's options shows them: its overlays, and each axis' autoscale switch
/// and, while that is off, its range in the axis' value type, `X` or `Y`, so that it reads in the user's units.
template <class X, class Y>
void AddPlotOptionRows(CReportOptionsTable& list, bool overlays, bool autoX, bool autoY, const CKQPoint& lower,
                       const CKQPoint& upper) {
  list.AddYesNo(text::OverlaySamplesOption, overlays);
  list.AddYesNo(text::AutomaticXRange, autoX);
  if (!autoX) AddRangeById(list, text::XRangeLabel, X(lower.x), X(upper.x));
  list.AddYesNo(text::AutomaticYRange, autoY);
  if (!autoY) AddRangeById(list, text::YRangeLabel, Y(lower.y), Y(upper.y));
}

template <class X, class Y>
void AddPlotOptionRows(CReportOptionsTable& list, const CPlotData& plot) {
  AddPlotOptionRows<X, Y>(list, plot.overlay, plot.autoX, plot.autoY, plot.lower, plot.upper);
}
