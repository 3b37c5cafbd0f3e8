#include "chemisorption_reports/ui/range_plot.h"

#include "report_model/pressure_range.h"
#include "texts/chem_reports.h"
#include "units/value_types/result_values.h"

SPlotLayout RangePlotLayout(bool locked) {
  return {locked ? text::LockedRangePaneTitle : text::RangePaneTitle, PressureAxis(), QuantityAxis()};
}

void ShowSelection(CReportGraphRangeWin& window, const CPressureRange& range, const ExcludedPoints& excluded,
                   CReportGraphRangeWinNotify* target, int pane) {
  const TFormatter<double>& pressure = DPressureAbs::Formatter();
  window.SetRange(pressure.ToDisplay(range.GetFrom()), pressure.ToDisplay(range.GetTo()), excluded, target, pane);
}

double ToRangeEnd(double displayed, const CPressureRange& range) {
  const TFormatter<double>& pressure = DPressureAbs::Formatter();
  for (double end : {range.GetFrom(), range.GetTo()}) {
    if (pressure.ToDisplay(end) == displayed) return end;
  }
  return pressure.SnapToDisplay(std::max(pressure.ToInternal(displayed), 0.0));
}
