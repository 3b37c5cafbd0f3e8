#pragma once

#include "chemisorption_reports/report_content.h"
#include "report_views/windows/report_graph_range_win.h"

class CPressureRange;

// What the windows share in which a pressure range is picked on an isotherm.

/// Its title tells the user to drag the range and click points out, unless the graph is `locked` against both.
SPlotLayout RangePlotLayout(bool locked = false);

/// Shows the range and the excluded points, and has `target` hear of the user's changes.
void ShowSelection(CReportGraphRangeWin& window, const CPressureRange& range, const ExcludedPoints& excluded,
                   CReportGraphRangeWinNotify* target, int pane);

/// The internal pressure for an end that the window reports, rounded as pressures are shown. An end of `range` that has
/// not been moved stays exactly what it was, so that a point that lies on it stays in.
double ToRangeEnd(double displayed, const CPressureRange& range);
