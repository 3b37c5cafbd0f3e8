// The pages of the Temkin report, its validation and the listing of its options.

#include <limits>

#include "foundation/format.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/fit_pages.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_items.h"
#include "gasads_reports/temkin/temkin_report.h"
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

constexpr double kLowestBindingConstant = 1;

CStr PressureLabel() { return DPressureAbs::Formatter().GetUnitsLabel(); }
CStr QuantityLabel() { return DVolumeAds::Formatter().GetUnitsLabel(); }
CStr PressureSymbol() { return GetBaseUnits().GetUnitsLabel(UnitsOf<GasPressureSym_T>()); }

/// The coefficient's label says how it is normalised.
TextId CoefficientLabel(bool perMonolayer, bool perHeat) {
  if (perMonolayer && perHeat) return text::TemkinCoefficientRelative;
  if (perMonolayer) return text::TemkinCoefficientPerMonolayer;
  return perHeat ? text::TemkinCoefficientPerHeat : text::TemkinCoefficientRow;
}

std::vector<SFitCheck> CheckResults(const CTemkinReportType::SResults& r, TextId coefficientLabel) {
  return {
      FitCheck(text::TemkinBindingRow, r.bindingConstant < kLowestBindingConstant, text::TemkinBindingBelowOne,
               text::TemkinBindingAdvice),
      FitCheck(coefficientLabel, r.coefficient < 0, text::TemkinCoefficientNegative, text::TemkinCoefficientAdvice)};
}

}  // namespace

void CTemkinReportType::AddConstantRows(CReportOptionsTable& list, bool spaced) const {
  const SResults& r = results_;
  const CStr energy(text::KilojoulePerMole);
  const TextId label = CoefficientLabel(useMonolayerCapacity, useHeatOfAdsorption);
  // Two points give no errors, and the rows then show none.
  const std::optional<double> error = r.fit.ErrorOf(r.coefficientError);
  if (useMonolayerCapacity && useHeatOfAdsorption) {
    list.AddFixedPlusMinus(label, 4, r.coefficient, error);
  } else if (useMonolayerCapacity) {
    list.AddFixedPlusMinus(label, 4, r.coefficient, error, energy);
  } else if (useHeatOfAdsorption) {
    list.AddFixedPlusMinus(label, 6, r.coefficient, error, DInverseVolume::Formatter().GetUnitsLabel());
  } else {
    list.AddFixedPlusMinus(label, 6, r.coefficient, error, LoadFormat(text::TemkinCoefficientUnit) % QuantityLabel());
  }
  if (spaced) list.AddBlankRow();
  list.AddFixedPlusMinus(text::TemkinBindingRow, 4, r.bindingConstant, r.fit.ErrorOf(r.bindingConstantError),
                         L"1/" + PressureLabel());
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
  AddCorrelationRow(list, text::TemkinCorrelationLabel, 6, r.fit.DefinedCorrelation());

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

SFitCurve CTemkinReportType::FitCurve(int index, bool isotherm) const {
  const SResults& r = results_;
  SFitCurve curve{.points = isotherm ? &r.points : &r.transformed, .failed = failed_[index] || !r.fit.valid};
  if (isotherm) {
    curve.xName = LoadFormat(text::LiveGraphPressureAxis) % PressureLabel();
    curve.yName = LoadFormat(text::TemkinQuantityHeading) % QuantityLabel();
    curve.model = &r.fitted;
    curve.modelName = CStr(text::TemkinModelCurve);
  } else {
    curve.xName = LoadFormat(text::TemkinLnPressureAxis) % PressureSymbol();
    curve.yName = LoadFormat(text::TemkinQuantityAxis) % QuantityLabel();
    curve.line = &r.fit;
  }
  return curve;
}

SFitPlot CTemkinReportType::FitPlot(bool isotherm) const {
  const auto toY = [](double v) { return DVolumeAds(v).GetDisplayValue(); };
  return isotherm ? SFitPlot{CStr(text::TemkinIsothermPlotTitle),
                             LoadFormat(text::LiveGraphPressureAxis) % PressureLabel(),
                             LoadFormat(text::TemkinQuantityHeading) % QuantityLabel(),
                             &isothermPlot,
                             [](double v) { return DPressureAbs(v).GetDisplayValue(); },
                             toY}
                  : SFitPlot{CStr(text::TemkinPlotTitle),
                             LoadFormat(text::TemkinLnPressureAxis) % PressureSymbol(),
                             LoadFormat(text::TemkinQuantityAxis) % QuantityLabel(),
                             &temkinPlot,
                             [](double v) { return DLnPressureAbs(v).GetDisplayValue(); },
                             toY};
}

// Validation.

std::vector<SFitCheck> CTemkinReportType::Checks() const {
  return CheckResults(results_, CoefficientLabel(useMonolayerCapacity, useHeatOfAdsorption));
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
