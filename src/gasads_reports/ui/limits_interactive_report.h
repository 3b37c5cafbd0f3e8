#pragma once

#include <initializer_list>

#include "gasads_reports/ui/interactive_report.h"

/// The interactive page of a report that fits between two limits which the user drags on the report's own graphs
/// (BET, Langmuir, alpha-S): its results in the top right pane, its graphs showing the limits as their range, and the
/// isotherm left as it is drawn while the limits move.
class CLimitsInteractiveReport : public CInteractiveReport {
 public:
  static constexpr int kResultsPane = TopRight;

  using CInteractiveReport::CInteractiveReport;

 protected:
  /// Calculates the report afresh, and adds the results list under `resultsTitle` and each of `panes` with the range
  /// from `lower` to `upper`, as the windows show them.
  void AddLimitsPanes(const CStr& resultsTitle, std::initializer_list<int> panes, double lower, double upper);
  /// Calculates again after the limits have moved.
  void RecalculateForLimits();
  bool HasGraphChanged(int pane) const override { return !(limitsMoving_ && pane == kRangePane); }

 private:
  bool limitsMoving_ = false;
};
