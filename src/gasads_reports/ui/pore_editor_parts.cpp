#include "gasads_reports/ui/pore_editor_parts.h"

#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/pressure_range_editor.h"
#include "shell/file_subsystem.h"
#include "ui_framework/forms.h"

form::Cells PressureRangeLine(int first) {
  using namespace form;
  return {Label{first + 1, L"Pressure &range:"}, Edit{first}.Chars(12), Label{first + 3, L"to"},
          Edit{first + 2}.Chars(12), Unit{first + 4}};
}

void AddPressureRangeFields(CKQBaseView* view, int first, CPressureRange& range) {
  new CPressureRangeSubEditor(view, range, {first, first + 1, first + 2, first + 3, first + 4});
}

void ApplyReportFormAccess(CKQIEditor& editor, const std::vector<CKQField*>& fields, bool restrictedSeesOnly) {
  for (CKQField* field : fields) Lockable(editor, field);
  editor.ApplyCurrentLockState();
  if (const CFileSubsystem* files = GetFileSubsystem(); restrictedSeesOnly && files && files->IsUserRestricted())
    editor.DisableAllFields();
}
