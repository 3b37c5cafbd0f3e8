#pragma once

#include "python_reports/udr_output.h"

class CReportGraphData;
class CReportModel;
class CReportOptionsTable;
class CReportStdTable;
class CReportTableData;

// Turns what a script declared into report items.

/// Gives `item` the axes and the curves of `graph`, in place of those that it has: a script may declare other ones each
/// time it runs. The curves' columns go into `model`.
void SUDRGraphToGraphItem(const SUDRGraph& graph, CReportModel& model, CReportGraphData& item);
/// Gives the curves that `SUDRGraphToGraphItem` made their style and their points.
void SUDRGraphToCurves(const SUDRGraph& graph, CReportGraphData& item);

/// `builder` has as many columns as the table.
CReportTableData* SUDRTableToTable(const SUDRSubTable& table, CReportStdTable& builder);
CReportTableData* SUDRSummaryToValueList(const SUDRSummarySection& section, CReportOptionsTable& list);
