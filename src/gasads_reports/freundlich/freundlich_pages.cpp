// The pages of the Freundlich report, its validation and the listing of its options.

#include "foundation/format.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/fit_pages.h"
#include "gasads_reports/freundlich/freundlich_report.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_items.h"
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

constexpr double kLowestExponent = 1;

CStr PressureLabel() { return DPressureAbs::Formatter().GetUnitsLabel(); }
CStr QuantityLabel() { return DVolumeAds::Formatter().GetUnitsLabel(); }
CStr PressureSymbol() { return GetBaseUnits().GetUnitsLabel(UnitsOf<GasPressureSym_T>()); }

std::vector<SFitCheck> CheckResults(const CFreundlichReportType::SResults& r) {
  return {FitCheck(text::FreundlichNLabel, r.exponent < kLowestExponent, text::FreundlichExponentBelowOne,
                   text::FreundlichExponentAdvice),
          FitCheck(text::FreundlichKLabel, r.constant < 0, text::FreundlichConstantNegative,
                   text::FreundlichConstantAdvice)};
}

}  // namespace

void CFreundlichReportType::AddConstantRows(CReportOptionsTable& list, bool spaced) const {
  const SResults& r = results_;
  // Two points give no errors, and the rows then show none.
  const std::optional<double> constantError = r.fit.ErrorOf(r.constantError);
  if (useMonolayerCapacity) {
    list.AddFixedPlusMinus(text::FreundlichRelativeConstantLabel, 4, r.constant, constantError);
  } else {
    list.AddFixedPlusMinus(text::FreundlichKLabel, 4, r.constant, constantError, QuantityLabel());
  }
  if (spaced) list.AddBlankRow();
  list.AddFixedPlusMinus(text::FreundlichNLabel, 4, r.exponent, r.fit.ErrorOf(r.exponentError));
  if (spaced) list.AddBlankRow();
}

CReportDataItemBase* CFreundlichReportType::BuildResultsPage(CReportTypeData* page, CReportModel& model,
                                                             CReportDataItemBase* previous) {
  const SResults& r = results_;
  CReportOptionsTable list(page, previous, CStr(text::FreundlichResultsTitle), kReportLeft, kReportRight, model);
  if (useMonolayerCapacity)
    AddLabelledValueById(list, text::FreundlichMonolayerLabel, monolayerCapacity, QuantityLabel());
  AddConstantRows(list);
  AddCorrelationRow(list, text::FreundlichCorrelationLabel, 6, r.fit.DefinedCorrelation());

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

SFitCurve CFreundlichReportType::FitCurve(int index, bool isotherm) const {
  const SResults& r = results_;
  SFitCurve curve{.points = isotherm ? &r.points : &r.logPoints, .failed = failed_[index] || !r.fit.valid};
  if (isotherm) {
    curve.xName = LoadFormat(text::LiveGraphPressureAxis) % PressureLabel();
    curve.yName = LoadFormat(text::FreundlichQuantityHeading) % QuantityLabel();
    curve.model = &r.fitted;
    curve.modelName = CStr(text::FreundlichModelCurve);
  } else {
    curve.xName = LoadFormat(text::FreundlichLogPressureAxis) % PressureSymbol();
    curve.yName = LoadFormat(text::FreundlichLogQuantityAxis) % QuantityLabel();
    curve.skipMissing = true;
    curve.line = &r.fit;
  }
  return curve;
}

SFitPlot CFreundlichReportType::FitPlot(bool isotherm) const {
  return isotherm ? SFitPlot{CStr(text::FreundlichIsothermPlotTitle),
                             LoadFormat(text::LiveGraphPressureAxis) % PressureLabel(),
                             LoadFormat(text::FreundlichQuantityHeading) % QuantityLabel(),
                             &isothermPlot,
                             [](double v) { return DPressureAbs(v).GetDisplayValue(); },
                             [](double v) { return DVolumeAds(v).GetDisplayValue(); }}
                  : SFitPlot{CStr(text::FreundlichPlotTitle),
                             LoadFormat(text::FreundlichLogPressureAxis) % PressureSymbol(),
                             LoadFormat(text::FreundlichLogQuantityAxis) % QuantityLabel(),
                             &freundlichPlot,
                             [](double v) { return DLogPressureAbs(v).GetDisplayValue(); },
                             [](double v) { return DLogVolumeAds(v).GetDisplayValue(); }};
}

std::vector<SFitCheck> CFreundlichReportType::Checks() const { return CheckResults(results_); }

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
