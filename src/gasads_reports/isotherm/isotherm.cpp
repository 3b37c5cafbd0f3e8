#include "gasads_reports/isotherm/isotherm.h"

#include <algorithm>

#include "gasads_reports/report_items.h"
#include "report_model/report_options_table.h"
#include "texts/gas_isotherm.h"
#include "units/units_list.h"

CReportDataItemBase* Isotherm::AddOptionsList(CReportTypeData* page, CReportModel& model, int,
                                              CReportDataItemBase* previous, bool show) {
  CReportOptionsTable list(show, page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  list.AddYesNo(text::ElapsedTimeColumnOption, showElapsedTime);
  list.AddYesNo(text::IntervalColumnOption, showInterval);
  const bool anyPressurePlot = std::any_of(pageSelected.begin() + 1, pageSelected.begin() + 1 + PressureCompositionPlot,
                                           [](bool on) { return on; });
  if (anyPressurePlot || showWeightPercent) {
    list.AddYesNo(text::AdsorptionBranchOption, plotAdsorption);
    list.AddYesNo(text::DesorptionBranchOption, plotDesorption);
  }
  if (surfaceAreaSource == PerEnteredArea)
    AddLabelledValueById(list, text::EnteredSurfaceAreaOption, enteredSurfaceArea);
  const TextId basis = surfaceAreaSource == PerEnteredArea ? text::QuantityPerEnteredArea
                       : surfaceAreaSource == PerBetArea   ? text::QuantityPerBetArea
                                                           : text::QuantityPerGram;
  list.AddValueRow(text::PointOrderQuantity, basis);
  list.AddBlankRow();
  list.AddYesNo(text::TablePageOption, pageSelected[TablePage]);
  list.AddYesNo(text::LinearPlotOption, pageSelected[1 + LinearPlot]);
  list.AddYesNo(text::LogPlotOption, pageSelected[1 + LogPlot]);
  list.AddYesNo(text::LinearAbsolutePlotOption, pageSelected[1 + LinearAbsolutePlot]);
  list.AddYesNo(text::CompositionPlotOption, pageSelected[1 + PressureCompositionPlot]);
  previous = list.GetItem();

  static constexpr TextId kTitles[kPlotCount] = {text::LinearIsothermPlotTitle, text::LogIsothermPlotTitle,
                                                 text::LinearAbsolutePlotTitle, text::LogAbsolutePlotTitle,
                                                 text::PressureCompositionPlotTitle};
  for (int plot = 0; plot < kPlotCount; ++plot) {
    if (!pageSelected[1 + plot]) continue;
    const bool composition = plot == PressureCompositionPlot;
    const bool absolute = plot == LinearAbsolutePlot || plot == LogAbsolutePlot;
    const CUnitsList xUnits = composition ? CUnitsList()
                              : absolute  ? UnitsOf<GasPressure_T>()
                                          : UnitsOf<GasRelativePressure_T>();
    const CUnitsList yUnits = composition ? UnitsOf<GasPressure_T>() : UnitsOf<GasAmountAdsorbed_T>();
    previous =
        plots[plot].AddAxisRangeTable(page, model, previous, xUnits, yUnits, CStr(kTitles[plot]), true, true, show);
  }
  return previous;
}
