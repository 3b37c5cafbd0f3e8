#pragma once

#include "foundation/str.h"
#include "report_model/items/report_rect.h"

class CRSGraphAxisData;
class CReportDataItemBase;
class CReportGraphData;
class CReportTypeData;

// Items that the gas-adsorption report types place alike.

/// The height of a method report's graph, which has the page to itself.
inline constexpr int kPlotHeight = 650;

/// A line of text in `rect`, below `previous` when there is one.
CReportDataItemBase* AddTextLine(const CStr& text, CReportTypeData* page, CReportDataItemBase* previous,
                                 const SReportRect& rect);
/// A graph across the page, `height` high, below `previous` when there is one.
CReportGraphData* AddGraph(CReportTypeData* page, CReportDataItemBase* previous, int height);
/// Fixes an axis between two ends, reversed when they come the wrong way round.
void FixAxisRange(CRSGraphAxisData& axis, double minimum, double maximum);
/// An axis from 0, whose other end follows the points.
void AxisFromZero(CRSGraphAxisData& axis);
/// A fixed range with the ends as the user gave them, also the wrong way round (the graph then scales by itself).
void FixAxisRangeAsGiven(CRSGraphAxisData& axis, double first, double second);
/// Gives an x axis the user's grid, and a y axis the user's ticks.
void ApplyAxisDefaults(CRSGraphAxisData& axis);
