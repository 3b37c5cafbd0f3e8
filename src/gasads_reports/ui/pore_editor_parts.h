#pragma once

#include <vector>

#include "ui_framework/form/form.h"

class CKQBaseView;
class CKQField;
class CKQIEditor;
class CPressureRange;

// The parts that the option forms of the pore-size reports share.

/// "Pressure range: [from] to [to] unit" on five consecutive controls from `first`.
form::Cells PressureRangeLine(int first);
/// Binds that line to the report's range, relative or absolute as the range is.
void AddPressureRangeFields(CKQBaseView* view, int first, CPressureRange& range);
/// Enters `fields` among those that audit mode locks and locks them as the edited document's status asks. With
/// `restrictedSeesOnly`, a restricted user finds every field disabled. Option forms call it after `InitView`.
void ApplyReportFormAccess(CKQIEditor& editor, const std::vector<CKQField*>& fields, bool restrictedSeesOnly);
