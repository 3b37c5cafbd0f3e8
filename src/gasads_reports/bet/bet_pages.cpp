// The pages of the BET report, its validation and the listing of its options.

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/format.h"
#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/fit_pages.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_items.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/python_reports.h"
#include "texts/status_views.h"
#include "texts/units.h"

namespace {

constexpr float kOutsideFade = 0.4F;
constexpr float kModelFade = 0.5F;
constexpr double kHighestC = 300;
constexpr double kLowestCorrelation = 0.9975;
constexpr double kLowestBetPressure = 0.05;
constexpr double kHighestBetPressure = 0.3;

CStr RelativePressureLabel() { return DPressureRel::Formatter().GetUnitsLabel(); }
CStr QuantityLabel() { return DVolumeAds::Formatter().GetUnitsLabel(); }
// The transform 1/[Q(Po/P - 1)] is a reciprocal quantity, and is labelled so.
CStr InverseLabel() { return DBETTransform::Formatter().GetUnitsLabel(); }

double DisplayRelative(double x) { return DPressureRel(x).GetDisplayValue(); }
double DisplayTransform(double y) { return DBETTransform(y).GetDisplayValue(); }
double DisplayQuantity(double y) { return DVolumeAds(y).GetDisplayValue(); }

/// The four checks of a fit.
std::vector<SFitCheck> CheckFit(const CBETFit& fit) {
  const CBETFit::SResults& results = fit.GetResults();
  std::vector<SFitCheck> checks;
  if (results.c < 0) {
    checks.push_back(
        {text::BetConstantCheck, true, CStr(text::BetConstantNegative), CStr(text::BetConstantNegativeAdvice)});
  } else if (results.c > kHighestC) {
    checks.push_back({text::BetConstantCheck, true, CStr(text::BetConstantAbove300), CStr()});
  } else {
    checks.push_back({text::BetConstantCheck, false, CStr(text::Pass), CStr()});
  }
  checks.push_back(CorrelationCheck(text::BetCorrelationLabel, fit.GetFittedPoints().transform.GetCount(),
                                    results.correlation, kLowestCorrelation,
                                    LoadFormat(text::PoorCorrelation) % CStr(text::BetPageTitle),
                                    CStr(text::PoorCorrelationAdvice), CStr(text::BetTwoPointsAdvice)));
  if (results.surfaceArea < 0) {
    checks.push_back(
        {text::SurfaceAreaCheck, true, CStr(text::SurfaceAreaNegative), CStr(text::SurfaceAreaNegativeAdvice)});
  } else {
    checks.push_back({text::SurfaceAreaCheck, false, CStr(text::Pass), CStr()});
  }
  const CDoubleArray& fitted = fit.GetFittedPoints().relativePressures;
  if (!fitted.IsEmpty()) {
    const bool outside = fitted[0] < kLowestBetPressure || fitted[fitted.GetCount() - 1] > kHighestBetPressure;
    checks.push_back({text::BetRangeCheck, outside, CStr(outside ? text::BetRangeOutside : text::Pass),
                      outside ? CStr(text::BetRangeOutsideAdvice) : CStr()});
  }
  return checks;
}

/// Replaces the curve's points. The conversions into the user's units are proportional, so each axis takes one factor:
/// converting every point by itself would cost a drag on the interactive page more than the drawing does.
void FillCurve(CRSGraphCurveData& curve, const CDoubleArray& x, const CDoubleArray& y, double (*toX)(double),
               double (*toY)(double)) {
  const double xFactor = toX(1);
  const double yFactor = toY(1);
  std::vector<double> xs;
  std::vector<double> ys;
  for (int i = 0; i < x.GetCount() && i < y.GetCount(); ++i) {
    xs.push_back(x[i] * xFactor);
    ys.push_back(y[i] * yFactor);
  }
  curve.GetXDataSet()->SetDoubles(xs);
  curve.GetYDataSet()->SetDoubles(ys);
}

void NameColumns(CRSGraphCurveData& curve) {
  curve.GetXDataSet()->SetName(LoadFormat(text::RelativePressureAxis) % RelativePressureLabel());
  curve.GetYDataSet()->SetName(LoadFormat(text::LiveGraphQuantityAxis) % QuantityLabel());
}

}  // namespace

// Pages.

CStr CBETReportType::GetOutputTitle(int output) const {
  return FitOutputTitle(text::BetPageTitle, GetPageList(), output, CStr(text::BetPageTitle));
}

CReportDataItemBase* CBETReportType::BuildPage(int kind, CReportModel& model, CReportTypeData* page,
                                               const GADList& dataSets, CReportDataItemBase* after) {
  if (fits_[0].GetFittedPoints().relativePressures.GetCount() < 2) {
    return AddTextLine(CStr(text::BetTooFewPoints), page, after, {30, 0, 775, 25});
  }
  switch (kind) {
    case ReportPage:
      return BuildResultsPage(page, model, dataSets, after);
    case BetPlotPage:
      return BuildBetPlotPage(page, model, dataSets, after);
    default:
      return BuildIsothermPlotPage(page, model, dataSets, after);
  }
}

void CBETReportType::FillResultsList(CReportOptionsTable& list, const CBETFit& fit, double crossSection) {
  const CBETFit::SResults& r = fit.GetResults();
  if (r.slope == 0 && r.slopeError == 0 && r.intercept == 0 && r.interceptError == 0 && r.correlation == 0) {
    list.AddValueRow(text::BetResultLabel, text::FitNeedsTwoPoints);
    return;
  }
  const CStr inverse = DBETTransform::Formatter().GetUnitsLabel();
  // Two points give no errors, and the rows then show none.
  const auto displayedError = [&](double error) { return fit.ErrorOf(DisplayTransform(error)); };
  list.AddFixedPlusMinus(text::BetSurfaceAreaLabel, 4, r.surfaceArea, fit.ErrorOf(r.surfaceAreaError),
                         CStr(text::SquareMetresPerGram));
  list.AddFixedPlusMinus(text::BetSlopeLabel, 6, DisplayTransform(r.slope), displayedError(r.slopeError), inverse);
  list.AddFixedPlusMinus(text::BetInterceptLabel, 6, DisplayTransform(r.intercept), displayedError(r.interceptError),
                         inverse);
  list.AddFixed(text::BetConstantLabel, 6, r.c);
  AddLabelledValueById(list, text::BetMonolayerLabel, DVolumeAds(r.monolayerQuantity));
  AddCorrelationRow(list, text::BetCorrelationLabel, 7, fit.DefinedCorrelation());
  list.AddFixed(text::CrossSectionLabel, 4, crossSection, CStr(text::SquareNanometres));
}

CReportDataItemBase* CBETReportType::BuildResultsPage(CReportTypeData* page, CReportModel& model,
                                                      const GADList& dataSets, CReportDataItemBase* previous) const {
  const CBETFit& fit = fits_[0];
  CReportOptionsTable list(page, previous, CStr(text::BetResultsTitle), kReportLeft, kReportRight, model);
  FillResultsList(list, fit, dataSets.GetAt(0)->GetValue(GAD::CrossSection));

  CReportStdTable table(page, list.GetItem(), CStr(), 3, kReportLeft, kReportRight, model);
  table.AddColumn(0, LoadFormat(text::BetTableRelativePressure) % RelativePressureLabel())->displayWidth = 90;
  table.AddColumn(1, LoadFormat(text::BetTableQuantity) % QuantityLabel())->displayWidth = 80;
  table.AddColumn(2, LoadFormat(text::BetTableTransform) % InverseLabel())->displayWidth = 100;
  ApplyColumnFormat(table.GetColumnInfo(0), DPressureRel::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(1), DVolumeAds::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(2), DBETTransform::Formatter().GetDisplayFormat());
  const CBETFit::SPoints& fitted = fit.GetFittedPoints();
  for (int i = 0; i < fitted.relativePressures.GetCount(); ++i) {
    table.AddNumber(0, DisplayRelative(fitted.relativePressures[i]));
    table.AddNumber(1, DisplayQuantity(fitted.quantities[i]));
    table.AddNumber(2, DisplayTransform(fitted.transform[i]));
  }
  return table.GetItem();
}

CStr CBETReportType::CurveName(const GADList& dataSets, int index) const {
  const GAD& dataSet = *dataSets.GetAt(index);
  const CStr field = dataSet.GetSample() ? dataSet.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
  if (index == 0) return field;
  CStr name = dataSet.GetFileSpec().GetBaseName();
  if (failed_[index]) name = CStr(text::FailedDataSetPrefix) + name;
  return LoadFormat(text::OverlayCurveLegend) % name % field;
}

void CBETReportType::SetUpRouquerolAxes(CReportGraphData& graph) const {
  graph.SetTitle(CStr(text::RouquerolPlotTitle));
  graph.SetLegendMode(ELegendMode::Top);
  CRSGraphAxisData* x =
      graph.AddAxis(LoadFormat(text::BetRelativePressureAxis) % RelativePressureLabel(), EAxisKind::X, kXAxisId);
  CRSGraphAxisData* y = graph.AddAxis(LoadFormat(text::RouquerolAxis) % RelativePressureLabel() % QuantityLabel(),
                                      EAxisKind::Y, kYAxisId);
  if (betAutoX) {
    // A logarithmic axis cannot start at 0: it starts where the points do.
    x->SetLogarithmic();
    x->SetTickFlags(true, true);
  } else {
    FixAxisRange(*x, DisplayRelative(betMinimum.x), DisplayRelative(betMaximum.x));
  }
  betAutoY ? AxisFromZero(*y) : FixAxisRange(*y, DisplayTransform(betMinimum.y), DisplayTransform(betMaximum.y));
  ApplyAxisDefaults(*x);
  y->SetScaleMode(EAxisScaleMode::Normal);
  ApplyAxisDefaults(*y);
}

void CBETReportType::SetUpBetAxes(CReportGraphData& graph) const {
  graph.SetTitle(CStr(text::BetPlotTitle));
  graph.SetLegendMode(ELegendMode::Top);
  CRSGraphAxisData* x =
      graph.AddAxis(LoadFormat(text::BetRelativePressureAxis) % RelativePressureLabel(), EAxisKind::X, kXAxisId);
  CRSGraphAxisData* y = graph.AddAxis(LoadFormat(text::BetTransformAxis) % InverseLabel(), EAxisKind::Y, kYAxisId);
  betAutoX ? AxisFromZero(*x) : FixAxisRange(*x, DisplayRelative(betMinimum.x), DisplayRelative(betMaximum.x));
  betAutoY ? AxisFromZero(*y) : FixAxisRange(*y, DisplayTransform(betMinimum.y), DisplayTransform(betMaximum.y));
  ApplyAxisDefaults(*x);
  y->SetScaleMode(EAxisScaleMode::Normal);
  ApplyAxisDefaults(*y);
}

CRSGraphCurveData* CBETReportType::AddBetPlotCurves(CReportGraphData& graph, CReportModel& model, int index,
                                                    const CStr& name, bool withLine) const {
  const ReportColor color = CurveColorForIndex(index);
  CRSGraphCurveData* curve =
      graph.AddCurve(name, model.AddDataSetColumn(), kXAxisId, model.AddDataSetColumn(), kYAxisId);
  curve->SetGraphType(EGraphType::Points);
  curve->SetMarker(ECurveMarker::Circle);
  curve->SetColor(color);
  NameColumns(*curve);
  CRSGraphCurveData* outside = curve->AddSubCurve(model.AddDataSetColumn(), model.AddDataSetColumn());
  outside->SetGraphType(EGraphType::Points);
  outside->SetLineFlag(true);
  outside->SetName(CStr(text::ExcludedPointsCurve));
  outside->SetColor(BlendColorTowardGray(color, kOutsideFade));
  outside->SetMarker(CurveMarkerForIndex(index == 0 ? 0 : index + 1));
  NameColumns(*outside);
  FillBetPlotCurves(*curve, index, withLine);
  return curve;
}

void CBETReportType::FillBetPlotCurves(CRSGraphCurveData& curve, int index, bool withLine) const {
  const CBETFit& fit = fits_[index];
  FillCurve(curve, fit.GetFittedPoints().relativePressures, fit.GetFittedPoints().transform, DisplayRelative,
            DisplayTransform);
  if (CRSGraphCurveData* outside = curve.GetSubCurve()) {
    FillCurve(*outside, fit.GetOutsidePoints().relativePressures, fit.GetOutsidePoints().transform, DisplayRelative,
              DisplayTransform);
  }
  const CBETFit::SResults& results = fit.GetResults();
  if (!withLine || std::abs(results.slope) == std::numeric_limits<double>::max()) return;
  // The line in the units of the axes: both conversions are proportional.
  const double intercept = DisplayTransform(results.intercept);
  const double slope = (DisplayTransform(results.intercept + results.slope) - intercept) / DisplayRelative(1);
  CRSGraphOverlayData* line = curve.GetLineOverlay();
  if (!line) {
    line = curve.CreateLineOverlay(slope, intercept);
    line->SetColor(BlendColorTowardGray(curve.GetColor(), kModelFade));
    line->SetVisible(true);
  }
  line->SetLine(slope, intercept);
}

void CBETReportType::FillRouquerolCurves(CRSGraphCurveData& curve, int index) const {
  const CBETFit& fit = fits_[index];
  FillCurve(curve, fit.GetFittedPoints().relativePressures, fit.GetFittedPoints().rouquerol, DisplayRelative,
            DisplayQuantity);
  if (CRSGraphCurveData* outside = curve.GetSubCurve()) {
    FillCurve(*outside, fit.GetOutsidePoints().relativePressures, fit.GetOutsidePoints().rouquerol, DisplayRelative,
              DisplayQuantity);
  }
}

CReportDataItemBase* CBETReportType::BuildBetPlotPage(CReportTypeData* page, CReportModel& model,
                                                      const GADList& dataSets, CReportDataItemBase* previous) const {
  CReportGraphData* graph = AddGraph(page, previous, kPlotHeight);
  SetUpBetAxes(*graph);
  const int count = betOverlays ? std::min(dataSets.GetCount(), kDataSetCount) : 1;
  for (int index = 0; index < count; ++index) {
    if (index == 0 || calculatedSets_[index]) AddBetPlotCurves(*graph, model, index, CurveName(dataSets, index));
  }
  return graph;
}

CRSGraphCurveData* CBETReportType::AddIsothermCurves(CReportGraphData& graph, CReportModel& model, int index,
                                                     const CStr& name) const {
  const CBETFit& fit = fits_[index];
  const ReportColor color = CurveColorForIndex(index);
  CRSGraphCurveData* curve =
      graph.AddCurve(name, model.AddDataSetColumn(), kXAxisId, model.AddDataSetColumn(), kYAxisId);
  curve->SetGraphType(EGraphType::Points);
  curve->SetColor(color);
  curve->SetMarker(CurveMarkerForIndex(index));
  CRSGraphCurveData* model_ = curve->AddSubCurve(model.AddDataSetColumn(), model.AddDataSetColumn());
  model_->SetGraphType(EGraphType::Curve);
  model_->SetColor(BlendColorTowardGray(color, kModelFade));
  model_->SetName(failed_[index] ? name : CStr(MakeFormat(L"%1% - %2%") % name % CStr(text::BetModelCurve)));
  // The measured points in the order of rising pressure, below saturation.
  const CDoubleArray& x = fit.GetRelativePressures();
  const CDoubleArray& y = fit.GetQuantities();
  const CDoubleArray& modelled = fit.GetModelQuantities();
  double last = -std::numeric_limits<double>::infinity();
  for (int i = 0; i < x.GetCount(); ++i) {
    if (!(x[i] < 1) || x[i] < last) continue;
    last = x[i];
    curve->GetXDataSet()->AddDouble(DisplayRelative(x[i]));
    curve->GetYDataSet()->AddDouble(DisplayQuantity(y[i]));
    model_->GetXDataSet()->AddDouble(DisplayRelative(x[i]));
    model_->GetYDataSet()->AddDouble(DisplayQuantity(i < modelled.GetCount() ? modelled[i] : 0));
  }
  NameColumns(*curve);
  NameColumns(*model_);
  return curve;
}

CReportDataItemBase* CBETReportType::BuildIsothermPlotPage(CReportTypeData* page, CReportModel& model,
                                                           const GADList& dataSets,
                                                           CReportDataItemBase* previous) const {
  CReportGraphData* graph = AddGraph(page, previous, kPlotHeight);
  graph->SetTitle(CStr(text::BetIsothermPlotTitle));
  graph->SetLegendMode(ELegendMode::Top);
  CRSGraphAxisData* x =
      graph->AddAxis(LoadFormat(text::BetRelativePressureAxis) % RelativePressureLabel(), EAxisKind::X, kXAxisId);
  CRSGraphAxisData* y =
      graph->AddAxis(LoadFormat(text::LiveGraphQuantityAxis) % QuantityLabel(), EAxisKind::Y, kYAxisId);
  isothermAutoX ? AxisFromZero(*x)
                : FixAxisRange(*x, DisplayRelative(isothermMinimum.x), DisplayRelative(isothermMaximum.x));
  const CDoubleArray& quantities = fits_[0].GetQuantities();
  if (!isothermAutoY) {
    FixAxisRange(*y, DisplayQuantity(isothermMinimum.y), DisplayQuantity(isothermMaximum.y));
  } else if (!quantities.IsEmpty()) {
    // A little room above the highest point.
    const auto [smallest, largest] = std::minmax_element(quantities.begin(), quantities.end());
    y->SetTickFlags(true, false);
    y->SetAxisMax(DisplayQuantity(*largest + (std::abs(*largest) + std::abs(*smallest)) * 0.1 / 2));
  }
  ApplyAxisDefaults(*x);
  y->SetScaleMode(EAxisScaleMode::Normal);
  ApplyAxisDefaults(*y);
  const int count = isothermOverlays ? std::min(dataSets.GetCount(), kDataSetCount) : 1;
  for (int index = 0; index < count; ++index) {
    if ((index == 0 || calculatedSets_[index]) && !failed_[index])
      AddIsothermCurves(*graph, model, index, CurveName(dataSets, index));
  }
  return graph;
}

// Validation.

bool CBETReportType::FailsValidation(const GADList& dataSets) {
  // The checks run as the pages are built, after the calculation has collected its errors for the error page; a
  // second calculation must not add them to that page again.
  CalculateQuietlyOnce(*this, dataSets, false);
  return AnyCheckFails(CheckFit(fits_[0]));
}

CReportDataItemBase* CBETReportType::AddValidationDetails(CReportTypeData* page, CReportModel& model, int,
                                                          const GADList& dataSets, CReportDataItemBase* previous) {
  return AddFitChecks(*this, page, model, dataSets, previous, [this] { return CheckFit(fits_[0]); });
}

// The options report.

CReportDataItemBase* CBETReportType::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                    CReportDataItemBase* previous, bool show) {
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  list.AddYesNo(text::BetReportSelected, reportSelected);
  list.AddYesNo(text::BetPlotSelected, betPlotSelected);
  if (betPlotSelected) {
    AddPlotOptionRows<DPressureRel, DBETTransform>(list, betOverlays, betAutoX, betAutoY, betMinimum, betMaximum);
  }
  list.AddBlankRow();
  list.AddYesNo(text::BetIsothermPlotSelected, isothermPlotSelected);
  if (isothermPlotSelected) {
    AddPlotOptionRows<DPressureRel, DVolumeAds>(list, isothermOverlays, isothermAutoX, isothermAutoY, isothermMinimum,
                                                isothermMaximum);
  }
  list.AddBlankRow();
  AddRangeById(list, text::BetLimitsLabel, DPressureRel(lowerLimit.GetValue()), DPressureRel(upperLimit.GetValue()));
  list.AddBlankRow();
  return list.GetItem();
}
