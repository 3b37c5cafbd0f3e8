#include "gasads_reports/isotherm/isotherm.h"

#include <algorithm>

#include "gasads_reports/legacy_record.h"
#include "gasads_reports/report_items.h"
#include "report_model/report_options_table.h"
#include "texts/gas_isotherm.h"
#include "units/units_list.h"
#include "units/units_type.h"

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
  // A sample without a mass above 0 has its quantities for the whole sample, not per gram.
  const TextId perGram = WholeSampleLabels::IsActive() ? text::QuantityOfWholeSample : text::QuantityPerGram;
  const TextId basis = surfaceAreaSource == PerEnteredArea ? text::QuantityPerEnteredArea
                       : surfaceAreaSource == PerBetArea   ? text::QuantityPerBetArea
                                                           : perGram;
  list.AddValueRow(text::QuantityBasisOption, basis);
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

// The options of older programs' records.

namespace {

/// A plot's drawing as a byte of an old record gave it: 0 curve and points, 1 points, 2 curve.
void ImportDrawing(CPlotData& plot, std::uint8_t mode) {
  plot.drawCurve = mode == 0 || mode == 2;
  plot.drawPoints = mode == 0 || mode == 1;
}

void ImportRanges(ByteSpan record, std::size_t offset, CPlotData& plot) {
  ImportLegacyRange(record, offset, plot.autoX, plot.lower.x, plot.upper.x);
  ImportLegacyRange(record, offset + 8, plot.autoY, plot.lower.y, plot.upper.y);
}

}  // namespace

void Isotherm::ImportLegacyOptions(CReportListBase&, ByteSpan record) {
  pageSelected[TablePage] = true;
  pageSelected[1 + LinearPlot] = LegacyValueAt<std::uint16_t>(record, 8464) != 0;
  pageSelected[1 + LogPlot] = false;
  plotAdsorption = plotDesorption = true;
  CPlotData& linear = plots[LinearPlot];
  linear.drawCurve = linear.drawPoints = linear.autoX = linear.autoY = true;
  linear.overlay = false;
}

void Isotherm::ImportLegacyOptions(CReportListBase&, ByteSpan record, int, const CStr&) {
  pageSelected[TablePage] = LegacyValueAt<std::uint8_t>(record, 36) != 0;
  pageSelected[1 + LinearPlot] = LegacyValueAt<std::uint8_t>(record, 37) != 0;
  pageSelected[1 + LogPlot] = LegacyValueAt<std::uint8_t>(record, 47) == 0;
  for (int plot = LinearAbsolutePlot; plot < kPlotCount; ++plot) pageSelected[1 + plot] = false;
  plotAdsorption = true;
  plotDesorption = false;
  ImportDrawing(plots[LinearPlot], LegacyValueAt<std::uint8_t>(record, 64));
  ImportRanges(record, 48, plots[LinearPlot]);
  ImportRanges(record, 48, plots[LogPlot]);
  plots[LinearPlot].overlay = false;
}

void Isotherm::ImportLegacyOptions(CReportListBase&, ByteSpan record, const CStr&) {
  pageSelected[TablePage] = LegacyValueAt<std::uint8_t>(record, 25) != 0;
  pageSelected[1 + LinearPlot] = LegacyValueAt<std::uint8_t>(record, 26) != 0;
  for (int plot = LogPlot; plot < kPlotCount; ++plot) pageSelected[1 + plot] = false;
  const auto branches = LegacyValueAt<std::uint8_t>(record, 50);
  plotAdsorption = branches == 0 || branches == 2;
  plotDesorption = branches == 1 || branches == 2;
  ImportDrawing(plots[LinearPlot], LegacyValueAt<std::uint8_t>(record, 51));
  ImportRanges(record, 34, plots[LinearPlot]);
  plots[LinearPlot].overlay = false;
}
