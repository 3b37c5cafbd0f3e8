#pragma once

#include "ui_framework/form/form.h"

class CKQBaseView;
class CPressureRange;

// The parts that the option forms of the pore-size reports share.

/// "Pressure range: [from] to [to] unit" on five consecutive controls from `first`.
form::Cells PressureRangeLine(int first);
/// Binds that line to the report's range, relative or absolute as the range is.
void AddPressureRangeFields(CKQBaseView* view, int first, CPressureRange& range);
