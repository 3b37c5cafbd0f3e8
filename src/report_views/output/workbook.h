#pragma once

#include <optional>

#include "platform/bytes.h"

class CReportModel;

/// A BIFF8 workbook (*.XLS) with one sheet to a page. What exceeds a sheet's 65,536 rows or 256 columns goes on to
/// further sheets. Nothing when the container cannot be made.
std::optional<Bytes> MakeWorkbook(const CReportModel& model);
