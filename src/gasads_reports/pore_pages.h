#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/records/point.h"
#include "foundation/str.h"
#include "platform/bytes.h"
#include "report_model/plot_data.h"

class CDataSetColumn;
class CPlotData;
class CRSGraphAxisData;
class CRSGraphCurveData;
class CReportDataItemBase;
class CReportGraphData;
class CReportModel;
class CReportTypeData;

// The parts that the pages of the pore-size and micropore reports share.

/// The entry that an output shows: with the error page first, it is `errorEntry` for output 0, and the others count
/// on from 1. Then the output-th set flag; `errorEntry` beyond them.
int EntryOfOutput(bool errorPage, std::span<const bool> flags, int output, int errorEntry);
/// How many outputs that; the error page counts once.
int CountOutputs(bool errorPage, std::span<const bool> flags);
/// A title, and from its second use on "title 2", "title 3" and so on.
CStr NumberedTitle(const CStr& title, int earlier);
/// How many outputs before `output` are of its kind, `kindOf` giving the kind of each output's page.
int EarlierOutputsOfKind(int output, const std::function<int(int)>& kindOf);

/// A graph across the page below `previous` (or at the top without one).
CReportGraphData* AddPoreGraph(CReportTypeData* page, CReportDataItemBase* previous);
/// Either automatic from 0 up, or the fixed range from `a` to `b` in display units, reversed when `b` is not above
/// `a` and `reverse` is allowed.
void SetAxisRange(CRSGraphAxisData& axis, bool automatic, double a, double b, bool reverse);
/// The defaults' grid or tick settings.
void ApplyAxisSettings(CRSGraphAxisData& axis, bool isX);
/// Two new columns of the model, the x and the y of each point.
std::pair<CDataSetColumn*, CDataSetColumn*> AddPointColumns(CReportModel& model, std::span<const CKQPoint> points);
/// Replaces what a curve's two columns hold with the x and the y of each point; leaves a curve without them alone.
void FillCurvePoints(CRSGraphCurveData& curve, std::span<const CKQPoint> points);
/// A curve of points in display units, in the colour and marker of `index`, drawn as the plot options say.
CRSGraphCurveData* AddStyledCurve(CReportGraphData& graph, CReportModel& model, const CStr& name,
                                  std::span<const CKQPoint> points, int index, const CPlotData& style, unsigned yAxis);
/// A value for a table: what rounding leaves of a difference of equal numbers, below 1e-12 either way, shows as 0
/// and not as "-0.0000".
double TidyValue(double value);
/// The same for a value shown with `decimals` decimals: one that rounds to zero there shows as 0.
double TidyValue(double value, int decimals);
/// A line that stands in for a graph that cannot be drawn.
CReportDataItemBase* AddTextInsteadOfGraph(CReportTypeData* page, const CStr& text, CReportDataItemBase* previous);

// The record of the older program: little-endian, fields unaligned. What lies beyond its end reads as 0.
float LegacyFloat(ByteSpan record, size_t offset);
int LegacyByte(ByteSpan record, size_t offset);
std::int16_t LegacyShort(ByteSpan record, size_t offset);
/// A plot block of 20 bytes: the ranges as two floats each from byte 2 (x) and 10 (y), the style at byte 18.
SOldPlotOptions LegacyPlotOptions(ByteSpan block);
