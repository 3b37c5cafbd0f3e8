// The pages of the t-plot report, its validation and the listing of its options.

#include <algorithm>

#include "foundation/format.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/fit_pages.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_items.h"
#include "gasads_reports/tplot/tplot_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/user_locale.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "texts/bet_report.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"
#include "texts/pore_reports.h"
#include "texts/tplot_report.h"
#include "texts/units.h"
#include "units/base_units.h"
#include "units/units_list.h"

namespace {

constexpr float kOutsideFade = 0.4F;

CStr LengthLabel() { return GetBaseUnits().GetUnitsLabel(UnitsOf<SmallLength_T>()); }
CStr QuantityLabel() { return GetBaseUnits().GetUnitsLabel(UnitsOf<GasAmountAdsorbed_T>()); }
/// Both scale linearly, so a line in Å and cm³/g STP stays a line in the user's units.
double QuantityScale() { return GetBaseUnits().ToDisplay(1.0, UnitsOf<GasAmountAdsorbed_T>()); }
double LengthScale() { return GetBaseUnits().ToDisplay(1.0, UnitsOf<SmallLength_T>()); }

}  // namespace

// Pages.

CReportDataItemBase* CTPlotReportType::BuildPage(int kind, CReportModel& model, CReportTypeData* page,
                                                 const GADList& dataSets, CReportDataItemBase* previous) {
  return kind == TablesPage ? BuildTablesPage(page, model, dataSets, previous)
                            : BuildGraphPage(page, model, dataSets, previous);
}

bool CTPlotReportType::HasMicroporeArea() const {
  const SResult& r = results_[0];
  return r.areas.microporeVolume > 0 && r.areas.externalArea < r.totalArea;
}

void CTPlotReportType::FillResultsList(CReportOptionsTable& list, double densityFactor, bool interactive) const {
  const SResult& r = results_[0];
  if (interactive && r.plot.fitted < 3) {
    list.AddValueRow(text::BetResultLabel, text::TPlotTooFewForResults);
    return;
  }
  const double a = QuantityScale();
  const double k = a / LengthScale();
  const CStr area(text::AreaUnitText);
  const SLinearFit& line = r.plot.line;
  list.AddFixed(text::TPlotMicroporeVolumeLabel, 6, DPoreVolume(r.areas.microporeVolume).GetDisplayValue(),
                DPoreVolume::Formatter().GetUnitsLabel());
  if (HasMicroporeArea()) {
    list.AddFixed(text::TPlotMicroporeAreaLabel, 4, r.microporeArea, area);
  } else {
    list.AddLabelIdRow(text::TPlotMicroporeAreaLabel, L"*");
  }
  // Two points give no errors, and the rows then show none.
  list.AddFixedPlusMinus(text::TPlotExternalAreaLabel, 4, r.areas.externalArea, line.ErrorOf(r.areas.externalAreaError),
                         area);
  list.AddFixedPlusMinus(text::TPlotSlopeLabel, 6, line.slope * k, line.ErrorOf(line.slopeError * k),
                         MakeFormat(L"(%1%)/%2%") % QuantityLabel() % LengthLabel());
  list.AddFixedPlusMinus(text::TPlotInterceptLabel, 6, line.intercept * a, line.ErrorOf(line.interceptError * a),
                         QuantityLabel());
  AddCorrelationRow(list, text::TPlotCorrelationLabel, 6, line.DefinedCorrelation());
  list.AddFixed(text::TPlotCorrectionLabel, 3, correctionFactor);
  list.AddFixed(text::DensityFactorLabel, 7, densityFactor);
  const CStr totalLabel = LoadFormat(text::TPlotTotalAreaLabel) % GetTotalAreaSourceText();
  // A total area that could not be had is no figure, on paper as on screen.
  if (r.totalArea <= 0) {
    list.AddRow(totalLabel, CStr(totalAreaSource == AreaFromBet ? text::TPlotNoBetArea : text::TPlotNoTotalArea));
  } else {
    list.AddRow(totalLabel, Format(L"%0.4f %s", DecimalPoint()) % r.totalArea % area);
  }
  list.AddLabelIdRow(text::TPlotThicknessRangeLabel, DThickness(lowerThickness).GetValueText() + L" " +
                                                         CStr(text::TPlotRangeTo) + L" " +
                                                         DThickness(upperThickness).GetValueText());
  list.AddLabelIdRow(text::TPlotThicknessCurveLabel, GetEquationName());
}

CReportDataItemBase* CTPlotReportType::BuildTablesPage(CReportTypeData* page, CReportModel& model,
                                                       const GADList& dataSets, CReportDataItemBase* previous) const {
  const double density = dataSets.GetAt(0)->GetValue(GAD::DensityFactor);
  CReportOptionsTable list(page, previous, CStr(text::TPlotResultsTitle), kReportLeft, kReportRight, model);
  FillResultsList(list, density, false);
  CReportDataItemBase* last = list.GetItem();

  const CStr relative =
      LoadFormat(text::TPlotPressureHeading) % GetBaseUnits().GetUnitsLabel(UnitsOf<GasRelativePressure_T>());
  const CStr length = LoadFormat(text::TPlotThicknessHeading) % LengthLabel();
  if (thickness.selection == Equation::eUserDefined) {
    CReportStdTable curve(page, last, CStr(text::TPlotThicknessCurveTitle), 2, kReportLeft, kReportRight, model);
    curve.AddColumn(0, relative)->SetAlignMode2();
    curve.AddColumn(1, length)->SetAlignMode2();
    ApplyColumnFormat(curve.GetColumnInfo(0), DPressureRel::Formatter().GetDisplayFormat());
    ApplyColumnFormat(curve.GetColumnInfo(1), DThickness::Formatter().GetDisplayFormat());
    for (const CKQPoint& point : thickness.userDefined.GetPoints()) {
      curve.AddNumber(0, DPressureRel(point.x).GetDisplayValue());
      curve.AddNumber(1, DThickness(point.y).GetDisplayValue());
    }
    last = curve.GetItem();
  } else {
    CReportOptionsTable formula(page, last, CStr(text::TPlotThicknessCurveTitle), kReportLeft, kReportRight, model);
    formula.SetNarrowMode();
    formula.AddRow(CStr(), GetEquation().GetFormula());
    last = formula.GetItem();
  }

  const SResult& r = results_[0];
  CReportStdTable points(page, last, CStr(text::TPlotPointsTitle), 4, kReportLeft, kReportRight, model);
  const int widths[] = {100, 100, 80, 50};
  const CStr headings[] = {relative, length, LoadFormat(text::TPlotQuantityHeading) % QuantityLabel(),
                           CStr(text::TPlotInRangeHeading)};
  for (int column = 0; column < 4; ++column) {
    STableColumnInfo* info = points.AddColumn(column, headings[column]);
    info->displayWidth = widths[column];
    if (column < 3) {
      info->SetAlignMode2();
    } else {
      info->SetAlignMode1();
    }
  }
  ApplyColumnFormat(points.GetColumnInfo(0), DPressureRel::Formatter().GetDisplayFormat());
  ApplyColumnFormat(points.GetColumnInfo(1), DThickness::Formatter().GetDisplayFormat());
  ApplyColumnFormat(points.GetColumnInfo(2), DVolumeAds::Formatter().GetDisplayFormat());
  for (int i = 0; i < r.points.GetCount() && i < std::ssize(r.plot.thickness); ++i) {
    const double t = r.plot.thickness[static_cast<std::size_t>(i)];
    // A curve that does not reach a point's pressure gives it no thickness, and the point no row.
    if (!(t > 0)) continue;
    points.AddNumber(0, DPressureRel(r.points[i].x).GetDisplayValue());
    points.AddNumber(1, DThickness(t).GetDisplayValue());
    points.AddNumber(2, DVolumeAds(r.points[i].y).GetDisplayValue());
    points.AddString(3, IsInThicknessRange(t) ? CStr(L"*") : CStr());
  }
  last = points.GetItem();
  if (!HasMicroporeArea()) {
    last = AddTextLine(CStr(L"* ") + CStr(text::TPlotMicroporeAreaFootnote), page, last,
                       {kReportLeft, 0, kReportRight, 25});
  }
  return last;
}

// The graph.

void CTPlotReportType::SetUpAxes(CReportGraphData& graph) const {
  graph.SetTitle(CStr(text::TPlotGraphTitle));
  graph.SetSubtitle(GetEquationName());
  graph.SetLegendMode(ELegendMode::Top);
  CRSGraphAxisData* x = graph.AddAxis(LoadFormat(text::TPlotThicknessAxis) % LengthLabel(), EAxisKind::X, kXAxisId);
  CRSGraphAxisData* y = graph.AddAxis(LoadFormat(text::TPlotQuantityAxis) % QuantityLabel(), EAxisKind::Y, kYAxisId);
  if (plot.autoX) {
    AxisFromZero(*x);
  } else {
    FixAxisRange(*x, DThickness(plot.lower.x).GetDisplayValue(), DThickness(plot.upper.x).GetDisplayValue());
  }
  if (plot.autoY) {
    AxisFromZero(*y);
  } else {
    FixAxisRangeAsGiven(*y, DVolumeAds(plot.lower.y).GetDisplayValue(), DVolumeAds(plot.upper.y).GetDisplayValue());
  }
  ApplyAxisDefaults(*x);
  y->SetScaleMode(EAxisScaleMode::Normal);
  ApplyAxisDefaults(*y);
}

CRSGraphCurveData* CTPlotReportType::AddPlotCurves(CReportGraphData& graph, CReportModel& model, int index,
                                                   const CStr& name) const {
  const ReportColor color = CurveColorForIndex(index);
  CRSGraphCurveData* curve =
      graph.AddCurve(name, model.AddDataSetColumn(), kXAxisId, model.AddDataSetColumn(), kYAxisId);
  curve->SetGraphType(EGraphType::Points);
  curve->SetMarker(ECurveMarker::Circle);
  curve->SetColor(color);
  curve->Show();
  CRSGraphOverlayData* line = curve->CreateLineOverlay(0, 0);
  line->SetColor(color);
  line->SetVisible(false);
  CRSGraphCurveData* outside = curve->AddSubCurve(model.AddDataSetColumn(), model.AddDataSetColumn());
  outside->SetGraphType(EGraphType::Points);
  outside->SetName(CStr(text::TPlotOutsideRangeCurve));
  outside->SetOptionByte(1);
  outside->SetColor(BlendColorTowardGray(color, kOutsideFade));
  outside->SetMarker(CurveMarkerForIndex(index == 0 ? 0 : index + 1));
  outside->Show();
  return curve;
}

void CTPlotReportType::FillPlotCurves(CRSGraphCurveData& curve, const GAD& dataSet, int index) const {
  const SResult& r = results_.at(index);
  // The range of the data set's own sample decides what was fitted, and so what is drawn as fitted.
  const auto* own = dynamic_cast<const CTPlotReportType*>(dataSet.GetReportType(report_id::TPlot));
  if (!own) own = this;
  std::vector<double> inX, inY, outX, outY;
  for (int i = 0; i < r.points.GetCount() && i < std::ssize(r.plot.thickness); ++i) {
    const double t = r.plot.thickness[static_cast<std::size_t>(i)];
    if (!(t > 0)) continue;
    const bool inside = own->IsInThicknessRange(t);
    (inside ? inX : outX).push_back(DThickness(t).GetDisplayValue());
    (inside ? inY : outY).push_back(DVolumeAds(r.points[i].y).GetDisplayValue());
  }
  curve.GetXDataSet()->SetDoubles(inX);
  curve.GetYDataSet()->SetDoubles(inY);
  if (CRSGraphCurveData* outside = curve.GetSubCurve()) {
    outside->GetXDataSet()->SetDoubles(outX);
    outside->GetYDataSet()->SetDoubles(outY);
  }
  if (CRSGraphOverlayData* line = curve.GetLineOverlay()) {
    const double a = QuantityScale();
    line->SetLine(r.plot.line.slope * a / LengthScale(), r.plot.line.intercept * a);
    // A data set without a line draws none, rather than another's.
    line->SetVisible(r.valid);
  }
}

CStr CTPlotReportType::CurveName(const GADList& dataSets, int index) const {
  const GAD& dataSet = *dataSets.GetAt(index);
  const CStr field = dataSet.GetSample() ? dataSet.GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
  if (index == 0) return field;
  return LoadFormat(text::OverlayCurveLegend) % dataSet.GetFileSpec().GetBaseName() % field;
}

CReportDataItemBase* CTPlotReportType::BuildGraphPage(CReportTypeData* page, CReportModel& model,
                                                      const GADList& dataSets, CReportDataItemBase* previous) const {
  CReportGraphData* graph = AddGraph(page, previous, kPlotHeight);
  SetUpAxes(*graph);
  const int count = WantsOverlays() ? std::min(dataSets.GetCount(), kDataSetCount) : 1;
  for (int index = 0; index < count; ++index) {
    FillPlotCurves(*AddPlotCurves(*graph, model, index, CurveName(dataSets, index)), *dataSets.GetAt(index), index);
  }
  return graph;
}

// Validation.

CReportDataItemBase* CTPlotReportType::AddValidationDetails(CReportTypeData* page, CReportModel& model, int,
                                                            const GADList& dataSets, CReportDataItemBase* previous) {
  CReportDataItemBase* note = AddNotGeneratedNote(dataSets, page, previous);
  if (note != previous) return note;
  CReportOptionsTable list(page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  for (const auto& [label, failed] : Checks()) {
    list.AddRowAndBlank(CStr(label), CStr(failed ? text::TPlotNegative : text::Pass),
                        failed ? CStr(text::TPlotNegativeAdvice) : CStr());
  }
  list.AddBlankRow();
  return list.GetItem();
}

// The options report.

CReportDataItemBase* CTPlotReportType::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                      CReportDataItemBase* previous, bool show) {
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  list.AddYesNo(text::TPlotTablesSelected, tablesSelected);
  list.AddYesNo(text::TPlotGraphSelected, graphSelected);
  AddLabelledValueById(list, text::TPlotLowerThicknessLabel, DThickness(lowerThickness));
  AddLabelledValueById(list, text::TPlotUpperThicknessLabel, DThickness(upperThickness));
  list.AddLabelIdRow(text::TPlotCorrectionOption, Format(L"%9.3f", DecimalPoint()) % correctionFactor);
  GetEquation().AddCoefficientRows(list);
  list.AddLabelIdRow(text::TPlotTotalAreaSource, GetTotalAreaSourceText());
  list.AddBlankRow();
  return list.GetItem();
}
