// The pieces that the pages of the line-fitting reports share.

#include "gasads_reports/fit_pages.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/format.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_items.h"
#include "gasads_reports/report_type.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "numerics/linear_fit.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/plot_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_type_data.h"
#include "texts/bet_report.h"
#include "texts/gas_isotherm.h"
#include "texts/status_views.h"
#include "texts/units.h"

namespace {

constexpr int kErrorPage = -1;
constexpr float kModelFade = 0.5F;

CStr FirstField(const GAD& dataSet) {
  return dataSet.GetSample() ? dataSet.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
}

void AddPoints(CRSGraphCurveData& curve, const PointTable& points, bool skipMissing) {
  for (const CKQPoint& point : points) {
    if (skipMissing && std::isnan(point.x)) continue;
    curve.GetXDataSet()->AddDouble(point.x);
    curve.GetYDataSet()->AddDouble(point.y);
  }
}

}  // namespace

SFitPageStart StartFitPage(CReportType& report, const std::vector<int>& pages, int output, CReportModel& model,
                           CReportTypeData* page, const GADList& dataSets, CReportDataItemBase* previous, bool warn) {
  if (output < 0 || output >= std::ssize(pages)) return {true, 0, previous};
  CReportDataItemBase* after =
      warn && dataSets.GetCount() ? report.AddValidationWarning(dataSets, page, previous) : previous;
  if (pages[output] == kErrorPage) return {true, kErrorPage, report.DoError(page, model, previous)};
  if (dataSets.GetCount() == 0) {
    report.ReportNoDataError();
    return {true, pages[output], previous};
  }
  return {false, pages[output], after};
}

CStr FitOutputTitle(TextId reportName, const std::vector<int>& pages, int output, const CStr& outside) {
  if (output < 0 || output >= std::ssize(pages)) return outside;
  return FitPageTitle(reportName, pages[output]);
}

CStr FitCurveName(const GAD& dataSet, int index, bool failed) {
  if (index == 0) return FirstField(dataSet);
  CStr name = dataSet.GetFileSpec().GetBaseName();
  if (failed) name = CStr(text::FailedDataSetPrefix) + name;
  return LoadFormat(text::OverlayCurveLegend) % name % FirstField(dataSet);
}

CReportGraphData* BuildFitPlot(CReportType& report, CReportTypeData* page, CReportDataItemBase* previous,
                               const GADList& dataSets, int limit, const SFitPlot& plot,
                               const std::function<bool(int)>& failed, const std::function<void(const GAD&)>& calculate,
                               const std::function<void(CReportGraphData&, int, const CStr&)>& draw,
                               const std::function<void()>& recalculateFirst) {
  const CPlotData& range = *plot.plot;
  CReportGraphData* graph = AddGraph(page, previous, kPlotHeight);
  graph->SetTitle(plot.title);
  graph->SetLegendMode(ELegendMode::Top);
  CRSGraphAxisData* x = graph->AddAxis(plot.xAxis, EAxisKind::X, kXAxisId);
  CRSGraphAxisData* y = graph->AddAxis(plot.yAxis, EAxisKind::Y, kYAxisId);
  if (!range.autoX) FixAxisRange(*x, plot.toX(range.lower.x), plot.toX(range.upper.x));
  if (!range.autoY) FixAxisRange(*y, plot.toY(range.lower.y), plot.toY(range.upper.y));
  ApplyAxisDefaults(*x);
  y->SetScaleMode(EAxisScaleMode::Normal);
  ApplyAxisDefaults(*y);

  draw(*graph, 0, FitCurveName(*dataSets.GetAt(0), 0, false));
  if (!report.WantsOverlays()) return graph;
  const bool collecting = report.IsCollectingErrors();
  report.SetCollectErrors(false);
  for (int index = 1; index < std::min(dataSets.GetCount(), limit); ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    calculate(dataSet);
    draw(*graph, index, FitCurveName(dataSet, index, failed(index)));
  }
  report.SetCollectErrors(collecting);
  recalculateFirst();
  return graph;
}

void AddFitCurve(CReportGraphData& graph, CReportModel& model, int index, const CStr& name, const SFitCurve& fit) {
  const ReportColor color = CurveColorForIndex(index);
  const ReportColor fitColor = BlendColorTowardGray(color, kModelFade);
  CRSGraphCurveData* curve =
      graph.AddCurve(name, model.AddDataSetColumn(), kXAxisId, model.AddDataSetColumn(), kYAxisId);
  curve->SetGraphType(EGraphType::Points);
  curve->SetColor(color);
  curve->SetMarker(CurveMarkerForIndex(index));
  curve->GetXDataSet()->SetName(fit.xName);
  curve->GetYDataSet()->SetName(fit.yName);
  AddPoints(*curve, *fit.points, fit.skipMissing);
  if (fit.model) {
    CRSGraphCurveData* fitted = curve->AddSubCurve(model.AddDataSetColumn(), model.AddDataSetColumn());
    fitted->SetGraphType(EGraphType::Curve);
    fitted->SetLineFlag(true);
    fitted->SetName(fit.modelName);
    fitted->SetColor(fitColor);
    if (!fit.failed) AddPoints(*fitted, *fit.model, false);  // No model of another data set's.
    return;
  }
  if (fit.failed || !fit.line || std::abs(fit.line->slope) == std::numeric_limits<double>::max()) return;
  CRSGraphOverlayData* line = curve->CreateLineOverlay(fit.line->slope, fit.line->intercept);
  line->SetColor(fitColor);
  line->SetVisible(true);
}

SFitCheck FitCheck(TextId label, bool failed, CStr result, CStr advice) {
  return failed ? SFitCheck{label, true, std::move(result), std::move(advice)}
                : SFitCheck{label, false, CStr(text::Pass), {}};
}

SFitCheck CorrelationCheck(TextId label, int points, double r, double lowest, CStr poor, CStr advice, CStr widen) {
  if (!GivesStandardErrors(points)) return {label, true, CStr(text::CorrelationNotJudged), std::move(widen)};
  return FitCheck(label, r < lowest, std::move(poor), std::move(advice));
}

void AddCorrelationRow(CReportOptionsTable& list, TextId label, int decimals, std::optional<double> r) {
  if (r) {
    list.AddFixed(label, decimals, *r);
  } else {
    list.AddLabelIdRow(label, CStr(text::CorrelationNotDefined));
  }
}

bool AnyCheckFails(const std::vector<SFitCheck>& checks) {
  return std::any_of(checks.begin(), checks.end(), [](const SFitCheck& check) { return check.failed; });
}

void CalculateQuietlyOnce(CReportType& report, const GADList& dataSets, bool calculated) {
  if (calculated) return;
  const bool collecting = report.IsCollectingErrors();
  report.SetCollectErrors(false);
  report.Calculate(dataSets);
  report.SetCollectErrors(collecting);
}

CReportDataItemBase* AddFitChecks(CReportType& report, CReportTypeData* page, CReportModel& model,
                                  const GADList& dataSets, CReportDataItemBase* previous,
                                  const std::function<std::vector<SFitCheck>()>& checks) {
  CReportDataItemBase* note = report.AddNotGeneratedNote(dataSets, page, previous);
  if (note != previous) return note;
  CReportOptionsTable list(page, previous, report.GetDisplayName(), kReportLeft, kReportRight, model);
  for (const SFitCheck& check : checks()) list.AddRowAndBlank(CStr(check.label), check.result, check.advice);
  list.AddBlankRow();
  return list.GetItem();
}
