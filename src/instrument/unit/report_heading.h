#pragma once

#include <ostream>

#include "foundation/str.h"

/// The line that divides a unit's information file.
inline std::wstring ReportRule() { return std::wstring(80, L'-'); }

/// Begins a section of that file.
inline void WriteReportHeading(std::wostream& out, const CStr& title) {
  out << ReportRule() << L'\n' << title << L'\n' << ReportRule() << L'\n';
}
