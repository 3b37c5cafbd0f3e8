// The editor of a do-if step's conditions.

#include "script_tests/do_if_start.h"
#include "ui_framework/forms.h"

bool CScrAnlDoIfStart::Edit(QWidget* parent, bool editable, CScrRecordBlockList* /*blocks*/, bool /*isNew*/) {
  PushSnapshot();
  CScrShowIfData& data = GetShowIfData();
  CMessageFormDlg dialog(parent, form_.templateId, !editable);
  auto* always = dialog.AddField<CKQCheckField>(form_.alwaysId, data.GetAlwaysFlag());
  for (std::size_t i = 0; i < data.GetConditionCount(); ++i) {
    const int first = form_.firstRadioId + 4 * static_cast<int>(i);
    always->EnableWhenUnchecked(dialog.AddField<CKQRadioField>(first, first + 2, data.GetStateField(i)));
  }
  const bool accepted = dialog.RunModal();
  if (!accepted && HasSnapshot()) RestoreSnapshot();
  PopSnapshot();
  return accepted;
}
