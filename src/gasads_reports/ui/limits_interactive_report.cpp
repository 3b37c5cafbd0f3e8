#include "gasads_reports/ui/limits_interactive_report.h"

#include "gasads_reports/report_type.h"

namespace {

constexpr double kLabelFraction = 0.5;

}  // namespace

void CLimitsInteractiveReport::AddLimitsPanes(const CStr& resultsTitle, std::initializer_list<int> panes, double lower,
                                              double upper) {
  // Interactive, the type fits the measured points, whatever its interpolation table.
  GetReportType().ResetErrors();
  GetReportType().Calculate(GetDataSets());
  AddValueList(kResultsPane, kLabelFraction, resultsTitle);
  for (const int pane : panes) {
    AddGraph(pane, true);
    SetGraphRange(pane, lower, upper);
  }
}

void CLimitsInteractiveReport::RecalculateForLimits() {
  limitsMoving_ = true;
  Recalculate();
  limitsMoving_ = false;
}
