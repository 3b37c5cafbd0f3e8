// The pages of the alpha-S report and the listing of its options.

#include <cmath>
#include <limits>

#include "foundation/format.h"
#include "gasads_reports/alphas/alphas_report.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/fit_pages.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_items.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/table_column_info.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "texts/alphas_report.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"
#include "texts/freundlich_report.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "units/units_type.h"

namespace {

constexpr float kOutsideFade = 0.4F;
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

CStr QuantityLabel() { return DVolumeAds::Formatter().GetUnitsLabel(); }
double DisplayQuantity(double q) { return DVolumeAds(q).GetDisplayValue(); }
CStr QuantityAxisTitle() { return LoadFormat(text::AlphaSQuantityAxis) % QuantityLabel(); }

void NameColumns(CRSGraphCurveData& curve) {
  curve.GetXDataSet()->SetName(CStr(text::AlphaSAxis));
  curve.GetYDataSet()->SetName(QuantityAxisTitle());
}

}  // namespace

CReportDataItemBase* CAlphaSReportType::BuildPage(int kind, CReportModel& model, CReportTypeData* page,
                                                  const GADList& dataSets, CReportDataItemBase* previous) {
  RecalculateFirst(dataSets);
  return kind == TablePage ? BuildTablePage(page, model, previous) : BuildPlotPage(page, model, dataSets, previous);
}

void CAlphaSReportType::FillResultsList(CReportOptionsTable& list) const {
  const SLinearFit& fit = plot_.fit;
  if (fit.slope == 0 && fit.slopeError == 0 && fit.intercept == 0 && fit.interceptError == 0 && fit.correlation == 0) {
    list.AddValueRow(text::BetResultLabel, text::AlphaSTooFewPoints);
    return;
  }
  // Two points give no errors, and the rows then show none.
  const auto withError = [&](TextId label, double value, double error) {
    list.AddFixedPlusMinus(label, 4, DisplayQuantity(value), fit.ErrorOf(DisplayQuantity(error)), QuantityLabel());
  };
  withError(text::AlphaSSlopeLabel, fit.slope, fit.slopeError);
  withError(text::AlphaSInterceptLabel, fit.intercept, fit.interceptError);
  AddCorrelationRow(list, text::AlphaSCorrelationLabel, 6, fit.DefinedCorrelation());
  if (referenceArea.GetValue() > 0) {
    if (const std::optional<double> area = GetSurfaceArea()) {
      AddLabelledValueById(list, text::AlphaSSurfaceAreaLabel, DSurfaceArea0(*area));
    } else {
      list.AddValueRow(text::AlphaSSurfaceAreaLabel, text::AlphaSNoQuantityAt04);
    }
  }
  AddLabelledValueById(list, text::AlphaSMicroporeVolumeLabel, DPoreVolume(GetMicroporeVolume()));
  list.AddFixed(text::AlphaSDensityFactorLabel, 7, densityFactor_);
}

CReportDataItemBase* CAlphaSReportType::BuildTablePage(CReportTypeData* page, CReportModel& model,
                                                       CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, CStr(text::AlphaSResultsTitle), kReportLeft, kReportRight, model);
  FillResultsList(list);

  CReportStdTable table(page, list.GetItem(), referenceName, 4, kReportLeft, kReportRight, model);
  table.AddColumn(0, LoadFormat(text::AlphaSPressureHeading) % DPressureRel::Formatter().GetUnitsLabel());
  table.AddColumn(1, LoadFormat(text::AlphaSQuantityHeading) % QuantityLabel());
  table.AddColumn(2, CStr(text::AlphaSValueHeading));
  table.AddColumn(3, CStr(text::AlphaSInFitHeading));
  ApplyColumnFormat(table.GetColumnInfo(0), DPressureRel::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(1), DVolumeAds::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(2), DAlphaS::Formatter().GetDisplayFormat());
  for (int i = 0; i < points_.GetCount(); ++i) {
    table.AddNumber(0, DPressureRel(points_[i].x).GetDisplayValue());
    table.AddNumber(1, DisplayQuantity(points_[i].y));
    table.AddNumber(2, plot_.hasAlphaS[i] ? plot_.points[i].x : kNoNumber);
    table.AddString(3, plot_.inFit[i] ? CStr(L"*") : CStr());
  }
  return table.GetItem();
}

CStr CAlphaSReportType::CurveName(const GADList& dataSets, int index) const {
  const GAD& dataSet = *dataSets.GetAt(index);
  const CStr field = dataSet.GetSample() ? dataSet.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
  if (index == 0) return field;
  const CStr name = LoadFormat(text::OverlayCurveLegend) % dataSet.GetFileSpec().GetBaseName() % field;
  return HasFailed(index) ? CStr(text::FailedDataSetPrefix) + name : name;
}

void CAlphaSReportType::SetUpAxes(CReportGraphData& graph) const {
  graph.SetTitle(CStr(text::AlphaSPlotTitle));
  graph.SetLegendMode(ELegendMode::Top);
  CRSGraphAxisData* x = graph.AddAxis(CStr(text::AlphaSAxis), EAxisKind::X, kXAxisId);
  CRSGraphAxisData* y = graph.AddAxis(QuantityAxisTitle(), EAxisKind::Y, kYAxisId);
  ApplyAxisRanges(graph);
  ApplyAxisDefaults(*x);
  ApplyAxisDefaults(*y);
}

void CAlphaSReportType::ApplyAxisRanges(CReportGraphData& graph) const {
  CRSGraphAxisData* x = graph.FindAxis(kXAxisId);
  CRSGraphAxisData* y = graph.FindAxis(kYAxisId);
  if (!x || !y) return;
  x->SetScaleMode(EAxisScaleMode::Normal);
  plot.autoX ? AxisFromZero(*x) : FixAxisRange(*x, plot.lower.x, plot.upper.x);
  plot.autoY ? AxisFromZero(*y) : FixAxisRangeAsGiven(*y, DisplayQuantity(plot.lower.y), DisplayQuantity(plot.upper.y));
  y->SetScaleMode(EAxisScaleMode::Normal);
}

CRSGraphCurveData* CAlphaSReportType::AddAlphaSCurves(CReportGraphData& graph, CReportModel& model, int index,
                                                      const CStr& name) const {
  const ReportColor color = CurveColorForIndex(index);
  CRSGraphCurveData* curve =
      graph.AddCurve(name, model.AddDataSetColumn(), kXAxisId, model.AddDataSetColumn(), kYAxisId);
  curve->SetGraphType(EGraphType::Points);
  curve->SetMarker(index == 0 ? ECurveMarker::Circle : CurveMarkerForIndex(index));
  curve->SetColor(color);
  NameColumns(*curve);
  CRSGraphCurveData* outside = curve->AddSubCurve(model.AddDataSetColumn(), model.AddDataSetColumn());
  outside->SetGraphType(EGraphType::Points);
  outside->SetOptionByte(1);
  outside->SetName(CStr(text::ExcludedPointsCurve));
  outside->SetColor(BlendColorTowardGray(color, kOutsideFade));
  NameColumns(*outside);
  return curve;
}

void CAlphaSReportType::FillAlphaSCurves(CRSGraphCurveData& curve, int index, bool interactive) const {
  const SLinearFit& fit = plot_.fit;
  // Without a line the points of a page's interval mean nothing: they are left out, and the others are drawn greyed
  // under the sample's own name. The interactive page keeps showing what the interval holds while it is moved.
  const bool fitted = fit.valid || interactive;
  std::vector<double> inX, inY, outX, outY;
  for (int i = 0; i < plot_.points.GetCount(); ++i) {
    if (!plot_.hasAlphaS[i]) continue;
    const bool inside = plot_.inFit[i];
    if (inside && !fitted) continue;
    (inside ? inX : outX).push_back(plot_.points[i].x);
    (inside ? inY : outY).push_back(DisplayQuantity(plot_.points[i].y));
  }
  const ReportColor color = CurveColorForIndex(index);
  CRSGraphCurveData* outside = curve.GetSubCurve();
  if (fitted) {
    curve.SetColor(color);
    curve.GetXDataSet()->SetDoubles(inX);
    curve.GetYDataSet()->SetDoubles(inY);
    if (outside) {
      outside->GetXDataSet()->SetDoubles(outX);
      outside->GetYDataSet()->SetDoubles(outY);
    }
  } else {
    curve.SetColor(BlendColorTowardGray(color, kOutsideFade));
    curve.GetXDataSet()->SetDoubles(outX);
    curve.GetYDataSet()->SetDoubles(outY);
    if (outside) {
      outside->GetXDataSet()->SetDoubles({});
      outside->GetYDataSet()->SetDoubles({});
    }
  }
  CRSGraphOverlayData* line = curve.GetLineOverlay();
  if (!fit.valid || std::abs(fit.slope) == std::numeric_limits<double>::max()) {
    if (line) line->SetVisible(false);
    return;
  }
  // The conversion of quantities is proportional, so the line stays a line in the user's unit.
  const double slope = DisplayQuantity(fit.slope);
  const double intercept = DisplayQuantity(fit.intercept);
  if (!line) line = curve.CreateLineOverlay(slope, intercept);
  line->SetColor(BlendColorTowardGray(color, kOutsideFade));
  line->SetLine(slope, intercept);
  line->SetVisible(true);
}

CReportDataItemBase* CAlphaSReportType::BuildPlotPage(CReportTypeData* page, CReportModel& model,
                                                      const GADList& dataSets, CReportDataItemBase* previous) {
  CReportGraphData* graph = AddGraph(page, previous, kPlotHeight);
  SetUpAxes(*graph);
  const int count = plot.overlay ? std::min(dataSets.GetCount(), kDataSetCount) : 1;
  const bool collecting = IsCollectingErrors();
  SetCollectErrors(false);
  for (int index = 0; index < count; ++index) {
    CalculateDataSet(*dataSets.GetAt(index));
    FillAlphaSCurves(*AddAlphaSCurves(*graph, model, index, CurveName(dataSets, index)), index);
  }
  SetCollectErrors(collecting);
  // What other reports read is the sample's own.
  if (count > 1) RecalculateFirst(dataSets);
  return graph;
}

// The options report.

CReportDataItemBase* CAlphaSReportType::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                       CReportDataItemBase* previous, bool show) {
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  list.AddLabelIdRow(text::AlphaSReferenceLabel, referenceName);
  AddRangeById(list, text::AlphaSFitIntervalLabel, lowerLimit, upperLimit);
  {
    // The reference material's area is per gram of it, whatever the mass of the sample reported.
    const PerGramLabels perGram;
    AddLabelledValueById(list, text::AlphaSReferenceAreaLabel, referenceArea);
    if (referenceQuantity.GetValue() > 0) {
      AddLabelledValueById(list, text::AlphaSReferenceQuantityLabel, referenceQuantity);
    } else {
      list.AddValueRow(text::AlphaSReferenceQuantityLabel, text::AlphaSQuantityNotGiven);
    }
  }
  list.AddYesNo(text::AlphaSTableSelected, tableSelected);
  list.AddYesNo(text::AlphaSPlotSelected, plotSelected);
  if (plotSelected) {
    AddPlotOptionRows<DAlphaS, DVolumeAds>(list, plot);
  }
  list.AddBlankRow();
  return list.GetItem();
}
