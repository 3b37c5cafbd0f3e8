#pragma once

#include "python_reports/udr_output.h"

class CDataSetList;
class CReportDataItemBase;
class CReportGraphData;
class CReportModel;
class CReportOptionsTable;
class CReportStdTable;
class CReportTableData;
class CReportTypeData;

// Turns what a script declared into report items.

/// Gives `item` the axes and the curves of `graph`, in place of those that it has: a script may declare other ones each
/// time it runs. The curves' columns go into `columns`.
void SUDRGraphToGraphItem(const SUDRGraph& graph, CDataSetList& columns, CReportGraphData& item);
/// Gives the curves that `SUDRGraphToGraphItem` made their style and their points.
void SUDRGraphToCurves(const SUDRGraph& graph, CReportGraphData& item);

/// `builder` has as many columns as the table.
CReportTableData* SUDRTableToTable(const SUDRSubTable& table, CReportStdTable& builder);
CReportTableData* SUDRSummaryToValueList(const SUDRSummarySection& section, CReportOptionsTable& list);

/// Adds a graph, a table report or a summary to the page, below `previous`, which may be null. Returns the last item
/// added, or `previous` when `output` is none of the three.
CReportDataItemBase* AddOutputItem(const SUDROutputItem& output, CReportTypeData* page, CReportModel& model,
                                   CReportDataItemBase* previous);
