#pragma once

#include "foundation/str.h"

/// Adds a line to the problems that are shown together before an analysis starts.
inline void AppendLine(CStr& messages, const CStr& line) { messages += line + L"\r\n"; }
