#pragma once

#include <functional>
#include <optional>

#include "platform/bytes.h"

class CReportModel;
class CReportTypeData;
class QPagedPaintDevice;
class QPrinter;

/// Prints on the printer's paper, and keeps to its range of sheets. With `onlyPage`, prints that page under the sheet
/// numbers that it has in the whole report. False when that failed; the operator has been told.
bool PrintReport(const CReportModel& model, QPrinter& printer, int copies, const CReportTypeData* onlyPage = nullptr);

/// The same sheets as a PDF file, with graphs as drawings and text as text.
std::optional<Bytes> MakePdfFile(const CReportModel& model);

/// Whether to print the sheet of that page and number.
using SheetFilter = std::function<bool(const CReportTypeData&, int)>;

/// Paints the sheets that `wanted` takes, `copies` times over, each on a page of `device`, scaled to its paper. False
/// when that failed.
bool PaintReport(const CReportModel& model, QPagedPaintDevice& device, int copies, const SheetFilter& wanted);
