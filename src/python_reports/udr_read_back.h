#pragma once

#include "python_reports/interpreter/py_object.h"
#include "python_reports/udr_output.h"

/// The lists to which the module appends what a script declares.
struct SDeclaredReports {
  /// Graphs, then tables, then summaries. A script can reach the lists directly, so whatever is malformed is skipped,
  /// and so is a report without data.
  SUDROutput ReadBack(const CStr& titlePrefix) const;

  NPython::CPyList graphs;
  NPython::CPyList tables;
  NPython::CPyList summaries;
};
