// The pages of the Langmuir report, its validation and the listing of its options.

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/format.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/fit_pages.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/report_items.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "numerics/range_ends.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/langmuir_report.h"
#include "texts/pore_reports.h"
#include "texts/status_views.h"
#include "texts/units.h"
#include "units/base_units.h"
#include "units/units_list.h"

namespace {

constexpr float kOutsideFade = 0.4F;
constexpr float kModelFade = 0.5F;

CStr PressureLabel() { return DPressureAbs::Formatter().GetUnitsLabel(); }
CStr QuantityLabel() { return DVolumeAds::Formatter().GetUnitsLabel(); }
/// "P/Q (mmHg/(cm³/g STP))", with the user's symbol of pressure.
CStr TransformTitle(TextId format) {
  return LoadFormat(format) % GetBaseUnits().GetUnitsLabel(UnitsOf<GasPressureSym_T>()) %
         DLangmuirTransform::Formatter().GetUnitsLabel();
}

double DisplayPressure(double p) { return DPressureAbs(p).GetDisplayValue(); }
double DisplayTransform(double y) { return DLangmuirTransform(y).GetDisplayValue(); }
double DisplayQuantity(double q) { return DVolumeAds(q).GetDisplayValue(); }

std::vector<SFitCheck> CheckResults(const CLangmuirReportType::SResults& r) {
  return {
      FitCheck(text::LangmuirConstantCheck, r.constant < 0, CStr(text::LangmuirConstantNegative),
               CStr(text::LangmuirConstantNegativeAdvice)),
      CorrelationCheck(text::BetCorrelationLabel, r.fit.count, r.fit.correlation,
                       CLangmuirReportType::kLowestCorrelation, LoadFormat(text::PoorCorrelation) % CStr(L"Langmuir"),
                       CStr(text::LangmuirPoorCorrelationAdvice), CStr(text::LangmuirTwoPointsAdvice)),
      FitCheck(text::SurfaceAreaCheck, r.surfaceArea < 0, CStr(text::SurfaceAreaNegative),
               CStr(text::LangmuirSurfaceAreaAdvice)),
  };
}

void NameColumns(CRSGraphCurveData& curve, const CStr& y) {
  curve.GetXDataSet()->SetName(LoadFormat(text::LangmuirPressureHeading) % PressureLabel());
  curve.GetYDataSet()->SetName(y);
}

}  // namespace

// Pages.

CStr CLangmuirReportType::GetOutputTitle(int output) const {
  const std::vector<int> pages = GetPageList();
  if (output < 0 || output >= std::ssize(pages)) return CStr(text::LangmuirReportPageTitle);
  static constexpr TextId kTitles[] = {text::LangmuirReportPageTitle, text::LangmuirPlotPageTitle,
                                       text::LangmuirIsothermPageTitle};
  return CStr(pages[output] == ErrorPage ? text::LangmuirErrorPageTitle : kTitles[pages[output]]);
}

CReportDataItemBase* CLangmuirReportType::BuildPage(int kind, CReportModel& model, CReportTypeData* page,
                                                    const GADList& dataSets, CReportDataItemBase* after) {
  const bool collecting = IsCollectingErrors();
  SetCollectErrors(false);  // The run has listed them.
  CalculateDataSet(*dataSets.GetAt(0));
  SetCollectErrors(collecting);
  if (results_.reportPoints.GetCount() < 2) {
    return AddTextLine(CStr(text::FitNeedsTwoPoints), page, after, {30, 0, 775, 25});
  }
  switch (kind) {
    case ReportPage:
      return BuildResultsPage(page, model, after);
    case LangmuirPlotPage:
      return BuildPlotPage(page, model, dataSets, after, false);
    default:
      return BuildPlotPage(page, model, dataSets, after, true);
  }
}

void CLangmuirReportType::FillResultsList(CReportOptionsTable& list) const {
  const SResults& r = results_;
  const SLinearFit& fit = r.fit;
  if (fit.slope == 0 && fit.slopeError == 0 && fit.intercept == 0 && fit.interceptError == 0 && fit.correlation == 0) {
    list.AddValueRow(text::BetResultLabel, text::FitNeedsTwoPoints);
    return;
  }
  // Two points give no errors, and the rows then show none.
  list.AddFixedPlusMinus(text::LangmuirSurfaceAreaLabel, 4, r.surfaceArea, fit.ErrorOf(r.surfaceAreaError),
                         CStr(text::AreaUnitText));
  AddValuePlusMinusById(list, text::LangmuirSlopeLabel, DInverseVolume(fit.slope), fit.ErrorOf(fit.slopeError),
                        DInverseVolume::Formatter().GetUnitsLabel());
  // With the slope's six decimals: the three of the P/Q column would print the small intercept of a strongly adsorbing
  // sample, and its error, as 0.
  const auto displayed = [](double transform) { return DLangmuirTransform(transform).GetDisplayValue(); };
  list.AddFixedPlusMinus(text::LangmuirInterceptLabel, 6, displayed(fit.intercept),
                         fit.ErrorOf(displayed(fit.interceptError)), DLangmuirTransform::Formatter().GetUnitsLabel());
  AddLabelledValueById(list, text::LangmuirBLabel, DInversePressure(r.constant));
  AddLabelledValueById(list, text::BetMonolayerLabel, DMonolayerCapacity(r.monolayerCapacity));
  AddCorrelationRow(list, text::LangmuirCorrelationLabel, 6, fit.DefinedCorrelation());
  list.AddFixed(text::LangmuirCrossSectionLabel, 4, r.crossSection, CStr(text::SquareNanometres));
}

CReportDataItemBase* CLangmuirReportType::BuildResultsPage(CReportTypeData* page, CReportModel& model,
                                                           CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, CStr(text::LangmuirResultsTitle), kReportLeft, kReportRight, model);
  FillResultsList(list);

  CReportStdTable table(page, list.GetItem(), CStr(), 3, kReportLeft, kReportRight, model);
  table.AddColumn(0, LoadFormat(text::LangmuirPressureHeading) % PressureLabel());
  table.AddColumn(1, LoadFormat(text::LangmuirQuantityHeading) % QuantityLabel());
  table.AddColumn(2, TransformTitle(text::LangmuirTransformHeading));
  ApplyColumnFormat(table.GetColumnInfo(0), DPressureAbs::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(1), DVolumeAds::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(2), DLangmuirTransform::Formatter().GetDisplayFormat());
  const double lower = lowerLimit.GetValue();
  const double upper = upperLimit.GetValue();
  for (int i = 0; i < results_.reportPoints.GetCount(); ++i) {
    const CKQPoint& point = results_.reportPoints[i];
    if (!IsWithinRangeEnds(point.x, lower, upper)) continue;
    table.AddNumber(0, DisplayPressure(point.x));
    table.AddNumber(1, DisplayQuantity(point.y));
    table.AddNumber(2, DisplayTransform(results_.transformed[i].y));
  }
  return table.GetItem();
}

CStr CLangmuirReportType::CurveName(const GADList& dataSets, int index) const {
  const GAD& dataSet = *dataSets.GetAt(index);
  const CStr field = dataSet.GetSample() ? dataSet.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
  if (index == 0) return field;
  CStr name = LoadFormat(text::OverlayCurveLegend) % dataSet.GetFileSpec().GetBaseName() % field;
  return failed_[index] ? CStr(text::FailedDataSetPrefix) + name : name;
}

void CLangmuirReportType::SetUpLangmuirAxes(CReportGraphData& graph, const CStr& title, bool interactive) const {
  graph.SetTitle(title);
  graph.SetLegendMode(ELegendMode::Top);
  CRSGraphAxisData* x =
      graph.AddAxis(LoadFormat(text::LangmuirPressureHeading) % PressureLabel(), EAxisKind::X, kXAxisId);
  CRSGraphAxisData* y = graph.AddAxis(TransformTitle(text::LangmuirTransformAxis), EAxisKind::Y, kYAxisId);
  const CPlotData& plot = langmuirPlot;
  if (interactive) {
    // The interactive page shows its pressures as the isotherm plot does; both of its ends may scale.
    const CPlotData& isotherm = isothermPlot;
    isotherm.autoX ? x->SetTickFlags(true, true)
                   : FixAxisRange(*x, DisplayPressure(isotherm.lower.x), DisplayPressure(isotherm.upper.x));
  } else {
    plot.autoX ? AxisFromZero(*x) : FixAxisRange(*x, DisplayPressure(plot.lower.x), DisplayPressure(plot.upper.x));
  }
  plot.autoY ? AxisFromZero(*y) : FixAxisRange(*y, DisplayTransform(plot.lower.y), DisplayTransform(plot.upper.y));
  ApplyAxisDefaults(*x);
  y->SetScaleMode(EAxisScaleMode::Normal);
  ApplyAxisDefaults(*y);
}

CRSGraphCurveData* CLangmuirReportType::AddTransformCurves(CReportGraphData& graph, CReportModel& model, int index,
                                                           const CStr& name) const {
  const ReportColor color = CurveColorForIndex(index);
  const CStr yName = TransformTitle(text::LangmuirTransformAxis);
  CRSGraphCurveData* curve =
      graph.AddCurve(name, model.AddDataSetColumn(), kXAxisId, model.AddDataSetColumn(), kYAxisId);
  curve->SetGraphType(EGraphType::Points);
  curve->SetMarker(index == 0 ? ECurveMarker::Circle : CurveMarkerForIndex(index));
  curve->SetColor(color);
  NameColumns(*curve, yName);
  CRSGraphCurveData* outside = curve->AddSubCurve(model.AddDataSetColumn(), model.AddDataSetColumn());
  outside->SetGraphType(EGraphType::Points);
  outside->SetOptionByte(1);
  outside->SetName(CStr(text::ExcludedPointsCurve));
  outside->SetColor(BlendColorTowardGray(color, kOutsideFade));
  NameColumns(*outside, yName);
  return curve;
}

void CLangmuirReportType::FillTransformCurves(CRSGraphCurveData& curve, const GAD& dataSet, bool failed) const {
  const auto* own = dynamic_cast<const CLangmuirReportType*>(dataSet.GetReportType(report_id::Langmuir));
  if (!own) own = this;
  const double lower = own->lowerLimit.GetValue();
  const double upper = own->upperLimit.GetValue();
  std::vector<double> inX, inY, outX, outY;
  for (int i = 0; i < results_.reportPoints.GetCount(); ++i) {
    const double p = results_.reportPoints[i].x;
    const bool inside = IsWithinRangeEnds(p, lower, upper);
    (inside ? inX : outX).push_back(DisplayPressure(p));
    (inside ? inY : outY).push_back(DisplayTransform(results_.transformed[i].y));
  }
  curve.GetXDataSet()->SetDoubles(inX);
  curve.GetYDataSet()->SetDoubles(inY);
  if (CRSGraphCurveData* outside = curve.GetSubCurve()) {
    outside->GetXDataSet()->SetDoubles(outX);
    outside->GetYDataSet()->SetDoubles(outY);
  }
  // A data set without a fit draws no line, rather than another's.
  const SLinearFit& fit = results_.fit;
  const bool drawn = !failed && fit.valid && std::abs(fit.slope) != std::numeric_limits<double>::max();
  CRSGraphOverlayData* line = curve.GetLineOverlay();
  if (!drawn) {
    if (line) line->SetVisible(false);
    return;
  }
  // Both conversions are proportional, so the line stays a line in the user's units.
  const double intercept = DisplayTransform(fit.intercept);
  const double slope = (DisplayTransform(fit.intercept + fit.slope) - intercept) / DisplayPressure(1);
  if (!line) {
    line = curve.CreateLineOverlay(slope, intercept);
    line->SetColor(BlendColorTowardGray(CurveColorForIndex(0), kModelFade));
  }
  line->SetColor(BlendColorTowardGray(curve.GetColor(), kModelFade));
  line->SetLine(slope, intercept);
  line->SetVisible(true);
}

void CLangmuirReportType::AddIsothermCurves(CReportGraphData& graph, CReportModel& model, int index,
                                            const CStr& name) const {
  const ReportColor color = CurveColorForIndex(index);
  const CStr yName = LoadFormat(text::LiveGraphQuantityAxis) % QuantityLabel();
  CRSGraphCurveData* curve =
      graph.AddCurve(name, model.AddDataSetColumn(), kXAxisId, model.AddDataSetColumn(), kYAxisId);
  curve->SetGraphType(EGraphType::Points);
  curve->SetColor(color);
  curve->SetMarker(CurveMarkerForIndex(index));
  NameColumns(*curve, yName);
  CRSGraphCurveData* fitted = curve->AddSubCurve(model.AddDataSetColumn(), model.AddDataSetColumn());
  fitted->SetGraphType(EGraphType::Curve);
  fitted->SetLineFlag(true);
  fitted->SetColor(BlendColorTowardGray(color, kModelFade));
  fitted->SetName(MakeFormat(L"%1% - %2%") % name % CStr(text::LangmuirModelCurve));
  NameColumns(*fitted, yName);
  if (failed_[index] || !results_.fit.valid) return;
  // The adsorption branch: the curves stop where the pressure first falls.
  double last = -std::numeric_limits<double>::infinity();
  for (int i = 0; i < results_.isothermPoints.GetCount(); ++i) {
    const CKQPoint& point = results_.isothermPoints[i];
    if (point.x < last) break;
    last = point.x;
    curve->GetXDataSet()->AddDouble(DisplayPressure(point.x));
    curve->GetYDataSet()->AddDouble(DisplayQuantity(point.y));
    fitted->GetXDataSet()->AddDouble(DisplayPressure(point.x));
    fitted->GetYDataSet()->AddDouble(DisplayQuantity(results_.modelQuantities[i]));
  }
}

CReportDataItemBase* CLangmuirReportType::BuildPlotPage(CReportTypeData* page, CReportModel& model,
                                                        const GADList& dataSets, CReportDataItemBase* previous,
                                                        bool isotherm) {
  const CPlotData& plot = isotherm ? isothermPlot : langmuirPlot;
  const TextId title = plot.overlay ? text::LangmuirOverlayGraphTitle
                                    : (isotherm ? text::LangmuirIsothermGraphTitle : text::LangmuirPlotGraphTitle);
  CReportGraphData* graph = AddGraph(page, previous, kPlotHeight);
  if (isotherm) {
    graph->SetTitle(CStr(title));
    graph->SetLegendMode(ELegendMode::Top);
    CRSGraphAxisData* x =
        graph->AddAxis(LoadFormat(text::LangmuirPressureHeading) % PressureLabel(), EAxisKind::X, kXAxisId);
    CRSGraphAxisData* y =
        graph->AddAxis(LoadFormat(text::LiveGraphQuantityAxis) % QuantityLabel(), EAxisKind::Y, kYAxisId);
    if (!plot.autoX) FixAxisRange(*x, DisplayPressure(plot.lower.x), DisplayPressure(plot.upper.x));
    if (!plot.autoY) FixAxisRange(*y, DisplayQuantity(plot.lower.y), DisplayQuantity(plot.upper.y));
    ApplyAxisDefaults(*x);
    y->SetScaleMode(EAxisScaleMode::Normal);
    ApplyAxisDefaults(*y);
  } else {
    SetUpLangmuirAxes(*graph, CStr(title));
  }
  const int count = plot.overlay ? std::min(dataSets.GetCount(), kDataSetCount) : 1;
  const bool collecting = IsCollectingErrors();
  SetCollectErrors(false);
  for (int index = 0; index < count; ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    CalculateDataSet(dataSet);
    const CStr name = CurveName(dataSets, index);
    if (isotherm) {
      AddIsothermCurves(*graph, model, index, name);
    } else {
      FillTransformCurves(*AddTransformCurves(*graph, model, index, name), dataSet, failed_[index]);
    }
  }
  // What other reports read is the sample's own.
  if (count > 1) CalculateDataSet(*dataSets.GetAt(0));
  SetCollectErrors(collecting);
  return graph;
}

// Validation.

bool CLangmuirReportType::FailsValidation(const GADList& dataSets) {
  CalculateQuietlyOnce(*this, dataSets, calculated_);
  return AnyCheckFails(CheckResults(results_));
}

CReportDataItemBase* CLangmuirReportType::AddValidationDetails(CReportTypeData* page, CReportModel& model, int,
                                                               const GADList& dataSets, CReportDataItemBase* previous) {
  return AddFitChecks(*this, page, model, dataSets, previous, [this] { return CheckResults(results_); });
}

// The options report.

CReportDataItemBase* CLangmuirReportType::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                         CReportDataItemBase* previous, bool show) {
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  list.AddYesNo(text::LangmuirReportSelected, reportSelected);
  list.AddYesNo(text::LangmuirPlotSelected, langmuirPlotSelected);
  if (langmuirPlotSelected) AddPlotOptionRows<DPressureReading, DLangmuirTransform>(list, langmuirPlot);
  list.AddBlankRow();
  list.AddYesNo(text::BetIsothermPlotSelected, isothermPlotSelected);
  if (isothermPlotSelected) AddPlotOptionRows<DPressureReading, DVolumeAds>(list, isothermPlot);
  list.AddBlankRow();
  AddRangeById(list, text::LangmuirFitRangeLabel, lowerLimit, upperLimit);
  list.AddBlankRow();
  return list.GetItem();
}
