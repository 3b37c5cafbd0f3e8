#pragma once

#include "platform/bytes.h"

class CReportModel;

// Both are UTF-8, with a tab between the cells of a row. Tabs and line ends inside a cell become blanks.

/// The cells of every page, with an empty line between pages. Numbers keep all their digits and use ".".
Bytes MakeTextFile(const CReportModel& model);

/// A row of five texts for each result: report title, item title, label, value, unit. Results are the rows of exchange
/// tables and of lists of labels and values.
Bytes MakeDataExchangeFile(const CReportModel& model);
