#pragma once

#include "python_reports/udr_output.h"

class CReportOptionsTable;
class QWidget;

namespace form {
class Template;
}  // namespace form

// What the interactive editors of the user-defined reports of both kinds of sample share: each shows one slot's
// first two graphs and first summary section beside the isotherm, on one form.

/// The form of those editors: the panes alone.
const form::Template& UDRInteractiveForm();

/// The script's graph of that number, or null when it declared fewer.
const SUDRGraph* FindScriptGraph(const SUDROutput& output, int number);
/// The first section of the script's first summary, or null.
const SUDRSummarySection* FindScriptSection(const SUDROutput& output);
/// A pane that stands where a graph would, and says why there is none.
QWidget* MakeScriptMessage(const CStr& message);
/// The section under its name, or a row that says why there is none and a row for each error of the run.
void FillScriptValueList(CReportOptionsTable& values, const SUDROutput& output, bool packagesMissing);
