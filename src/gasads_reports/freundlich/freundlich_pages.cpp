// The pages of the Freundlich report, its validation and the listing of its options.

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/format.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/freundlich/freundlich_report.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_items.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"
#include "texts/freundlich_report.h"
#include "texts/gas_isotherm.h"
#include "texts/langmuir_report.h"
#include "texts/python_reports.h"
#include "texts/status_views.h"
#include "texts/units.h"
#include "units/base_units.h"
#include "units/units_list.h"

namespace {

constexpr float kModelFade = 0.5F;
constexpr double kLowestExponent = 1;

CStr PressureLabel() { return DPressureAbs::Formatter().GetUnitsLabel(); }
CStr QuantityLabel() { return DVolumeAds::Formatter().GetUnitsLabel(); }
CStr PressureSymbol() { return GetBaseUnits().GetUnitsLabel(UnitsOf<GasPressureSym_T>()); }

struct SCheck {
  TextId label;
  bool failed;
  CStr result;
  CStr advice;
};

std::vector<SCheck> CheckResults(const CFreundlichReportType::SResults& r) {
  const auto check = [](TextId label, bool failed, TextId result, TextId advice) {
    return failed ? SCheck{label, true, CStr(result), CStr(advice)} : SCheck{label, false, CStr(text::Pass), {}};
  };
  return {
      check(text::FreundlichNLabel, r.exponent < kLowestExponent, text::FreundlichExponentBelowOne,
            text::FreundlichExponentAdvice),
      check(text::FreundlichKLabel, r.constant < 0, text::FreundlichConstantNegative, text::FreundlichConstantAdvice)};
}

}  // namespace

std::vector<int> CFreundlichReportType::GetPageList() const {
  return FitPageList(errorPage_, reportSelected, freundlichPlotSelected, isothermPlotSelected);
}

int CFreundlichReportType::GetSubReportCount() const { return static_cast<int>(GetPageList().size()); }

CStr CFreundlichReportType::GetOutputTitle(int output) const {
  const std::vector<int> pages = GetPageList();
  if (output < 0 || output >= std::ssize(pages)) return CStr();
  return FitPageTitle(text::FreundlichReportName, pages[output]);
}

CReportDataItemBase* CFreundlichReportType::BuildReport(int output, CReportModel& model, CReportTypeData* page,
                                                        const GADList& dataSets, CReportDataItemBase* previous) {
  const std::vector<int> pages = GetPageList();
  if (output < 0 || output >= std::ssize(pages)) return previous;
  CReportDataItemBase* after = dataSets.GetCount() ? AddValidationWarning(dataSets, page, previous) : previous;
  if (pages[output] == ErrorPage) return DoError(page, model, previous);
  if (dataSets.GetCount() == 0) {
    ReportNoDataError();
    return previous;
  }
  RecalculateFirst(dataSets);
  if (pages[output] == ReportPage) return BuildResultsPage(page, model, after);
  return BuildPlotPage(page, model, dataSets, after, pages[output] == IsothermPlotPage);
}

void CFreundlichReportType::AddConstantRows(CReportOptionsTable& list, bool spaced) const {
  const SResults& r = results_;
  if (useMonolayerCapacity) {
    list.AddFixedPlusMinus(text::FreundlichRelativeConstantLabel, 4, r.constant, r.constantError);
  } else {
    list.AddFixedPlusMinus(text::FreundlichKLabel, 4, r.constant, r.constantError, QuantityLabel());
  }
  if (spaced) list.AddBlankRow();
  list.AddFixedPlusMinus(text::FreundlichNLabel, 4, r.exponent, r.exponentError);
  if (spaced) list.AddBlankRow();
}

CReportDataItemBase* CFreundlichReportType::BuildResultsPage(CReportTypeData* page, CReportModel& model,
                                                             CReportDataItemBase* previous) {
  const SResults& r = results_;
  CReportOptionsTable list(page, previous, CStr(text::FreundlichResultsTitle), kReportLeft, kReportRight, model);
  if (useMonolayerCapacity)
    AddLabelledValueById(list, text::FreundlichMonolayerLabel, monolayerCapacity, QuantityLabel());
  AddConstantRows(list);
  list.AddFixed(text::FreundlichCorrelationLabel, 6, r.fit.correlation);

  CReportStdTable table(page, list.GetItem(), CStr(), 4, kReportLeft, kReportRight, model);
  table.AddColumn(0, LoadFormat(text::FreundlichPressureHeading) % PressureLabel())->displayWidth = 100;
  table.AddColumn(1, LoadFormat(text::FreundlichQuantityHeading) % QuantityLabel())->displayWidth = 80;
  table.AddColumn(2, LoadFormat(text::FreundlichLogPressureHeading) % PressureSymbol())->displayWidth = 100;
  table.AddColumn(3, CStr(text::FreundlichLogQuantityHeading))->displayWidth = 80;
  ApplyColumnFormat(table.GetColumnInfo(0), DPressureAbs::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(1), DVolumeAds::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(2), DLogPressureAbs::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(3), DLogVolumeAds::Formatter().GetDisplayFormat());
  // A point without logarithms keeps its row, with those cells empty.
  for (int i = 0; i < r.points.GetCount(); ++i) {
    table.AddNumber(0, r.points[i].x);
    table.AddNumber(1, r.points[i].y);
    table.AddNumber(2, r.logPoints[i].x);
    table.AddNumber(3, r.logPoints[i].y);
  }
  return table.GetItem();
}

void CFreundlichReportType::AddDataSetCurve(CReportGraphData& graph, CReportModel& model, int index, const CStr& name,
                                            bool isotherm) {
  const SResults& r = results_;
  const ReportColor color = CurveColorForIndex(index);
  const ReportColor fitColor = BlendColorTowardGray(color, kModelFade);
  CRSGraphCurveData* curve =
      graph.AddCurve(name, model.AddDataSetColumn(), kXAxisId, model.AddDataSetColumn(), kYAxisId);
  curve->SetGraphType(EGraphType::Points);
  curve->SetColor(color);
  curve->SetMarker(CurveMarkerForIndex(index));
  const bool failed = failed_[index] || !r.fit.valid;
  if (isotherm) {
    curve->GetXDataSet()->SetName(LoadFormat(text::LiveGraphPressureAxis) % PressureLabel());
    curve->GetYDataSet()->SetName(LoadFormat(text::FreundlichQuantityHeading) % QuantityLabel());
    for (const CKQPoint& point : r.points) {
      curve->GetXDataSet()->AddDouble(point.x);
      curve->GetYDataSet()->AddDouble(point.y);
    }
    CRSGraphCurveData* fitted = curve->AddSubCurve(model.AddDataSetColumn(), model.AddDataSetColumn());
    fitted->SetGraphType(EGraphType::Curve);
    fitted->SetLineFlag(true);
    fitted->SetName(CStr(text::FreundlichModelCurve));
    fitted->SetColor(fitColor);
    if (failed) return;  // No model of another data set's.
    for (const CKQPoint& point : r.fitted) {
      fitted->GetXDataSet()->AddDouble(point.x);
      fitted->GetYDataSet()->AddDouble(point.y);
    }
    return;
  }
  curve->GetXDataSet()->SetName(LoadFormat(text::FreundlichLogPressureAxis) % PressureSymbol());
  curve->GetYDataSet()->SetName(LoadFormat(text::FreundlichLogQuantityAxis) % QuantityLabel());
  for (const CKQPoint& point : r.logPoints) {
    if (std::isnan(point.x)) continue;
    curve->GetXDataSet()->AddDouble(point.x);
    curve->GetYDataSet()->AddDouble(point.y);
  }
  if (failed || std::abs(r.fit.slope) == std::numeric_limits<double>::max()) return;
  CRSGraphOverlayData* line = curve->CreateLineOverlay(r.fit.slope, r.fit.intercept);
  line->SetColor(fitColor);
  line->SetVisible(true);
}

CReportDataItemBase* CFreundlichReportType::BuildPlotPage(CReportTypeData* page, CReportModel& model,
                                                          const GADList& dataSets, CReportDataItemBase* previous,
                                                          bool isotherm) {
  const CPlotData& plot = isotherm ? isothermPlot : freundlichPlot;
  CReportGraphData* graph = AddGraph(page, previous, kPlotHeight);
  graph->SetTitle(CStr(isotherm ? text::FreundlichIsothermPlotTitle : text::FreundlichPlotTitle));
  graph->SetLegendMode(ELegendMode::Top);
  CRSGraphAxisData* x =
      isotherm ? graph->AddAxis(LoadFormat(text::LiveGraphPressureAxis) % PressureLabel(), EAxisKind::X, kXAxisId)
               : graph->AddAxis(LoadFormat(text::FreundlichLogPressureAxis) % PressureSymbol(), EAxisKind::X, kXAxisId);
  CRSGraphAxisData* y = graph->AddAxis(
      LoadFormat(isotherm ? text::FreundlichQuantityHeading : text::FreundlichLogQuantityAxis) % QuantityLabel(),
      EAxisKind::Y, kYAxisId);
  const auto toX = [isotherm](double v) {
    return isotherm ? DPressureAbs(v).GetDisplayValue() : DLogPressureAbs(v).GetDisplayValue();
  };
  const auto toY = [isotherm](double v) {
    return isotherm ? DVolumeAds(v).GetDisplayValue() : DLogVolumeAds(v).GetDisplayValue();
  };
  if (!plot.autoX) FixAxisRange(*x, toX(plot.lower.x), toX(plot.upper.x));
  if (!plot.autoY) FixAxisRange(*y, toY(plot.lower.y), toY(plot.upper.y));
  ApplyAxisDefaults(*x);
  y->SetScaleMode(EAxisScaleMode::Normal);
  ApplyAxisDefaults(*y);

  const GAD& first = *dataSets.GetAt(0);
  AddDataSetCurve(*graph, model, 0, first.GetSample() ? first.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr(),
                  isotherm);
  if (!WantsOverlays()) return graph;
  const bool collecting = IsCollectingErrors();
  SetCollectErrors(false);
  for (int index = 1; index < std::min(dataSets.GetCount(), kMaxDataSets); ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    CStr name = dataSet.GetFileSpec().GetBaseName();
    if (failed_[index]) name = CStr(text::FailedDataSetPrefix) + name;
    CalculateDataSet(dataSet);
    const CStr field = dataSet.GetSample() ? dataSet.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
    AddDataSetCurve(*graph, model, index, LoadFormat(text::OverlayCurveLegend) % name % field, isotherm);
  }
  SetCollectErrors(collecting);
  RecalculateFirst(dataSets);
  return graph;
}

// Validation.

bool CFreundlichReportType::FailsValidation(const GADList& dataSets) {
  // Before the first calculation there are no results to judge.
  if (!calculated_) {
    const bool collecting = IsCollectingErrors();
    SetCollectErrors(false);
    Calculate(dataSets);
    SetCollectErrors(collecting);
  }
  const std::vector<SCheck> checks = CheckResults(results_);
  return std::any_of(checks.begin(), checks.end(), [](const SCheck& check) { return check.failed; });
}

CReportDataItemBase* CFreundlichReportType::AddValidationDetails(CReportTypeData* page, CReportModel& model, int,
                                                                 const GADList& dataSets,
                                                                 CReportDataItemBase* previous) {
  CReportDataItemBase* note = AddNotGeneratedNote(dataSets, page, previous);
  if (note != previous) return note;
  CReportOptionsTable list(page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  for (const SCheck& check : CheckResults(results_)) list.AddRowAndBlank(CStr(check.label), check.result, check.advice);
  list.AddBlankRow();
  return list.GetItem();
}

CReportDataItemBase* CFreundlichReportType::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                           CReportDataItemBase* previous, bool show) {
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  list.AddYesNo(text::UseMonolayerOption, useMonolayerCapacity);
  if (useMonolayerCapacity) AddLabelledValueById(list, text::MonolayerOption, monolayerCapacity);
  list.AddYesNo(text::FreundlichReportSelected, reportSelected);
  list.AddYesNo(text::FreundlichPlotSelected, freundlichPlotSelected);
  list.AddYesNo(text::FreundlichIsothermSelected, isothermPlotSelected);
  CReportDataItemBase* last = list.GetItem();
  if (freundlichPlotSelected) {
    last = freundlichPlot.AddAxisRangeTable(page, model, last, UnitsOf<GasLogPressure_T>(),
                                            UnitsOf<GasLogAmountAdsorbed_T>(), CStr(text::LinearPlotRanges), false,
                                            true, show);
  }
  if (isothermPlotSelected) {
    last = isothermPlot.AddAxisRangeTable(page, model, last, UnitsOf<GasPressure_T>(), UnitsOf<GasAmountAdsorbed_T>(),
                                          CStr(text::IsothermPlotRanges), false, true, show);
  }
  return last;
}
