#pragma once

#include <optional>

#include "platform/bytes.h"

class CReportModel;
class CReportTypeData;
class QPrinter;

/// Prints on the printer's paper, and keeps to its range of sheets. With `onlyPage`, prints that page under the sheet
/// numbers that it has in the whole report. False when that failed; the operator has been told.
bool PrintReport(const CReportModel& model, QPrinter& printer, int copies, const CReportTypeData* onlyPage = nullptr);

/// Names the job. False when the system has no printer, so that it can only print to a file.
bool PreparePrinter(const CReportModel& model, QPrinter& printer);

/// The same sheets as a PDF file, with graphs as drawings and text as text.
std::optional<Bytes> MakePdfFile(const CReportModel& model);
