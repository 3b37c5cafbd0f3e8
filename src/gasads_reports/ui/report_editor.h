#pragma once

#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"

// What the option forms of the report types take from one place: their number field and their opening.

/// A number of a report's options, entered and shown in its form.
using NumberField = CKQNumericEditField<double>;

/// Opens the option form `Editor` of `type` in `window`. The form `form` is measured first; one that cannot be built
/// has been reported, and nothing opens. The form keeps a snapshot of the options, to which Cancel returns them; it
/// asks whether to save them only when they differ from it.
template <class Editor, class Type>
bool OpenReportEditor(CContainer* window, Type& type, int form) {
  if (!window || !CDialogSizeProbe(form).IsValid()) return false;
  (new Editor(window, type))->SaveSnapshotAskingOnlyAfterChange();
  return true;
}
