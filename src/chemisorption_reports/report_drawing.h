#pragma once

#include <span>

#include "chemisorption_reports/report_content.h"
#include "report_model/plot_data.h"

class CDataSetList;
class CReportGraphData;
class CReportHeaderData;
class CReportStdTable;
struct SReportHeaderOptions;

// Turns a report's content into the items of a report model.

/// Gives a page's header its title, its logo and the program's name.
void FillHeaderTop(CReportHeaderData& header, const SReportHeaderOptions& options);

/// Each of these adds its items below `previous`, which may be null, and returns the last.
CReportDataItemBase* AddSections(std::span<const SResultSection> sections, CReportTypeData* page, CReportModel& model,
                                 CReportDataItemBase* previous);
CReportDataItemBase* AddTable(const CStr& title, std::span<const SReportColumn> columns, CReportTypeData* page,
                              CReportModel& model, CReportDataItemBase* previous);
CReportDataItemBase* AddPlot(const SPlotLayout& layout, const CPlotData& options, const PlotSeriesList& series,
                             CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous);
/// Sentences, one below the other across the page.
CReportDataItemBase* AddNotes(const CStr& title, std::span<const CStr> notes, CReportTypeData* page,
                              CReportModel& model, CReportDataItemBase* previous);

/// Replaces the columns of an empty table, whose builder must have room for them.
void FillColumns(CReportStdTable& table, std::span<const SReportColumn> columns);
/// Gives an empty graph its title, axes and legend.
void SetUpPlot(CReportGraphData& graph, const SPlotLayout& layout, const CPlotData& options);
/// Adds a curve for each series. Their points go into new columns of `columns`, which must outlive the curves.
void DrawSeries(CReportGraphData& graph, const SPlotLayout& layout, const CPlotData& options,
                const PlotSeriesList& series, CDataSetList& columns);
