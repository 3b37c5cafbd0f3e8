// The pages of the Temkin report, its validation and the listing of its options.

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/format.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_items.h"
#include "gasads_reports/temkin/temkin_report.h"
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
#include "texts/pore_reports.h"
#include "texts/python_reports.h"
#include "texts/status_views.h"
#include "texts/temkin_report.h"
#include "texts/units.h"
#include "units/base_units.h"
#include "units/units_list.h"

namespace {

constexpr float kModelFade = 0.5F;
constexpr double kLowestBindingConstant = 1;

CStr PressureLabel() { return DPressureAbs::Formatter().GetUnitsLabel(); }
CStr QuantityLabel() { return DVolumeAds::Formatter().GetUnitsLabel(); }
CStr PressureSymbol() { return GetBaseUnits().GetUnitsLabel(UnitsOf<GasPressureSym_T>()); }

struct SCheck {
  TextId label;
  bool failed;
  CStr result;
  CStr advice;
};

/// The coefficient's label says how it is normalised.
TextId CoefficientLabel(bool perMonolayer, bool perHeat) {
  if (perMonolayer && perHeat) return text::TemkinCoefficientRelative;
  if (perMonolayer) return text::TemkinCoefficientPerMonolayer;
  return perHeat ? text::TemkinCoefficientPerHeat : text::TemkinCoefficientRow;
}

std::vector<SCheck> CheckResults(const CTemkinReportType::SResults& r, TextId coefficientLabel) {
  const auto check = [](TextId label, bool failed, TextId result, TextId advice) {
    return failed ? SCheck{label, true, CStr(result), CStr(advice)} : SCheck{label, false, CStr(text::Pass), {}};
  };
  return {check(text::TemkinBindingRow, r.bindingConstant < kLowestBindingConstant, text::TemkinBindingBelowOne,
                text::TemkinBindingAdvice),
          check(coefficientLabel, r.coefficient < 0, text::TemkinCoefficientNegative, text::TemkinCoefficientAdvice)};
}

}  // namespace

std::vector<int> CTemkinReportType::GetPageList() const {
  return FitPageList(errorPage_, reportSelected, temkinPlotSelected, isothermPlotSelected);
}

int CTemkinReportType::GetSubReportCount() const { return static_cast<int>(GetPageList().size()); }

CStr CTemkinReportType::GetOutputTitle(int output) const {
  const std::vector<int> pages = GetPageList();
  if (output < 0 || output >= std::ssize(pages)) return CStr();
  return FitPageTitle(text::TemkinReportName, pages[output]);
}

CReportDataItemBase* CTemkinReportType::BuildReport(int output, CReportModel& model, CReportTypeData* page,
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

void CTemkinReportType::AddConstantRows(CReportOptionsTable& list, bool spaced) const {
  const SResults& r = results_;
  const CStr energy(text::KilojoulePerMole);
  const TextId label = CoefficientLabel(useMonolayerCapacity, useHeatOfAdsorption);
  if (useMonolayerCapacity && useHeatOfAdsorption) {
    list.AddFixedPlusMinus(label, 4, r.coefficient, r.coefficientError);
  } else if (useMonolayerCapacity) {
    list.AddFixedPlusMinus(label, 4, r.coefficient, r.coefficientError, energy);
  } else if (useHeatOfAdsorption) {
    list.AddFixedPlusMinus(label, 6, r.coefficient, r.coefficientError, DInverseVolume::Formatter().GetUnitsLabel());
  } else {
    list.AddFixedPlusMinus(label, 6, r.coefficient, r.coefficientError,
                           LoadFormat(text::TemkinCoefficientUnit) % QuantityLabel());
  }
  if (spaced) list.AddBlankRow();
  list.AddFixedPlusMinus(text::TemkinBindingRow, 4, r.bindingConstant, r.bindingConstantError, L"1/" + PressureLabel());
  if (spaced) list.AddBlankRow();
}

CReportDataItemBase* CTemkinReportType::BuildResultsPage(CReportTypeData* page, CReportModel& model,
                                                         CReportDataItemBase* previous) {
  const SResults& r = results_;
  CReportOptionsTable list(page, previous, CStr(text::TemkinResultsTitle), kReportLeft, kReportRight, model);
  if (useMonolayerCapacity) AddLabelledValueById(list, text::TemkinMonolayerLabel, monolayerCapacity);
  if (useHeatOfAdsorption)
    AddLabelledValueById(list, text::TemkinHeatLabel, heatOfAdsorption, CStr(text::KilojoulePerMole));
  AddConstantRows(list);
  list.AddFixed(text::TemkinCorrelationLabel, 6, r.fit.correlation);

  CReportStdTable table(page, list.GetItem(), CStr(), 3, kReportLeft, kReportRight, model);
  table.AddColumn(0, LoadFormat(text::TemkinPressureHeading) % PressureLabel())->displayWidth = 100;
  table.AddColumn(1, LoadFormat(text::TemkinQuantityHeading) % QuantityLabel())->displayWidth = 80;
  table.AddColumn(2, LoadFormat(text::TemkinLnPressureHeading) % PressureSymbol())->displayWidth = 100;
  ApplyColumnFormat(table.GetColumnInfo(0), DPressureAbs::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(1), DVolumeAds::Formatter().GetDisplayFormat());
  ApplyColumnFormat(table.GetColumnInfo(2), DLnPressureAbs::Formatter().GetDisplayFormat());
  for (int i = 0; i < r.points.GetCount(); ++i) {
    table.AddNumber(0, r.points[i].x);
    table.AddNumber(1, r.points[i].y);
    table.AddNumber(2, i < r.transformed.GetCount() ? r.transformed[i].x : std::numeric_limits<double>::quiet_NaN());
  }
  return table.GetItem();
}

void CTemkinReportType::AddDataSetCurve(CReportGraphData& graph, CReportModel& model, int index, const CStr& name,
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
    curve->GetYDataSet()->SetName(LoadFormat(text::TemkinQuantityHeading) % QuantityLabel());
    for (const CKQPoint& point : r.points) {
      curve->GetXDataSet()->AddDouble(point.x);
      curve->GetYDataSet()->AddDouble(point.y);
    }
    CRSGraphCurveData* fitted = curve->AddSubCurve(model.AddDataSetColumn(), model.AddDataSetColumn());
    fitted->SetGraphType(EGraphType::Curve);
    fitted->SetLineFlag(true);
    fitted->SetName(CStr(text::TemkinModelCurve));
    fitted->SetColor(fitColor);
    if (failed) return;  // No model of another data set's.
    for (const CKQPoint& point : r.fitted) {
      fitted->GetXDataSet()->AddDouble(point.x);
      fitted->GetYDataSet()->AddDouble(point.y);
    }
    return;
  }
  curve->GetXDataSet()->SetName(LoadFormat(text::TemkinLnPressureAxis) % PressureSymbol());
  curve->GetYDataSet()->SetName(LoadFormat(text::TemkinQuantityAxis) % QuantityLabel());
  for (const CKQPoint& point : r.transformed) {
    curve->GetXDataSet()->AddDouble(point.x);
    curve->GetYDataSet()->AddDouble(point.y);
  }
  if (failed || std::abs(r.fit.slope) == std::numeric_limits<double>::max()) return;
  CRSGraphOverlayData* line = curve->CreateLineOverlay(r.fit.slope, r.fit.intercept);
  line->SetColor(fitColor);
  line->SetVisible(true);
}

CReportDataItemBase* CTemkinReportType::BuildPlotPage(CReportTypeData* page, CReportModel& model,
                                                      const GADList& dataSets, CReportDataItemBase* previous,
                                                      bool isotherm) {
  const CPlotData& plot = isotherm ? isothermPlot : temkinPlot;
  CReportGraphData* graph = AddGraph(page, previous, kPlotHeight);
  graph->SetTitle(CStr(isotherm ? text::TemkinIsothermPlotTitle : text::TemkinPlotTitle));
  graph->SetLegendMode(ELegendMode::Top);
  CRSGraphAxisData* x =
      isotherm ? graph->AddAxis(LoadFormat(text::LiveGraphPressureAxis) % PressureLabel(), EAxisKind::X, kXAxisId)
               : graph->AddAxis(LoadFormat(text::TemkinLnPressureAxis) % PressureSymbol(), EAxisKind::X, kXAxisId);
  CRSGraphAxisData* y =
      graph->AddAxis(LoadFormat(isotherm ? text::TemkinQuantityHeading : text::TemkinQuantityAxis) % QuantityLabel(),
                     EAxisKind::Y, kYAxisId);
  const auto toX = [isotherm](double v) {
    return isotherm ? DPressureAbs(v).GetDisplayValue() : DLnPressureAbs(v).GetDisplayValue();
  };
  const auto toY = [](double v) { return DVolumeAds(v).GetDisplayValue(); };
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

bool CTemkinReportType::FailsValidation(const GADList& dataSets) {
  // Before the first calculation there are no results to judge.
  if (!calculated_) {
    const bool collecting = IsCollectingErrors();
    SetCollectErrors(false);
    Calculate(dataSets);
    SetCollectErrors(collecting);
  }
  const std::vector<SCheck> checks =
      CheckResults(results_, CoefficientLabel(useMonolayerCapacity, useHeatOfAdsorption));
  return std::any_of(checks.begin(), checks.end(), [](const SCheck& check) { return check.failed; });
}

CReportDataItemBase* CTemkinReportType::AddValidationDetails(CReportTypeData* page, CReportModel& model, int,
                                                             const GADList& dataSets, CReportDataItemBase* previous) {
  CReportDataItemBase* note = AddNotGeneratedNote(dataSets, page, previous);
  if (note != previous) return note;
  CReportOptionsTable list(page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  for (const SCheck& check : CheckResults(results_, CoefficientLabel(useMonolayerCapacity, useHeatOfAdsorption)))
    list.AddRowAndBlank(CStr(check.label), check.result, check.advice);
  list.AddBlankRow();
  return list.GetItem();
}

CReportDataItemBase* CTemkinReportType::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                                       CReportDataItemBase* previous, bool show) {
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  list.AddYesNo(text::UseMonolayerForTemkin, useMonolayerCapacity);
  if (useMonolayerCapacity) AddLabelledValueById(list, text::TemkinMonolayerOption, monolayerCapacity);
  list.AddYesNo(text::UseHeatOfAdsorption, useHeatOfAdsorption);
  if (useHeatOfAdsorption) AddLabelledValueById(list, text::HeatOfAdsorptionOption, heatOfAdsorption);
  list.AddYesNo(text::FreundlichReportSelected, reportSelected);
  list.AddYesNo(text::FreundlichPlotSelected, temkinPlotSelected);
  list.AddYesNo(text::FreundlichIsothermSelected, isothermPlotSelected);
  CReportDataItemBase* last = list.GetItem();
  if (temkinPlotSelected) {
    last = temkinPlot.AddAxisRangeTable(page, model, last, UnitsOf<GasLnPressure_T>(), UnitsOf<GasAmountAdsorbed_T>(),
                                        CStr(text::LinearPlotRanges), false, true, show);
  }
  if (isothermPlotSelected) {
    last = isothermPlot.AddAxisRangeTable(page, model, last, UnitsOf<GasPressure_T>(), UnitsOf<GasAmountAdsorbed_T>(),
                                          CStr(text::IsothermPlotRanges), false, true, show);
  }
  return last;
}
