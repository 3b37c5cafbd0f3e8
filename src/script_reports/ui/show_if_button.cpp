#include "script_reports/ui/show_if_button.h"

#include "script_tests/show_if.h"

CScrShowIfButton::CScrShowIfButton(CScrShowIfBase& holder, QWidget* dialog)
    : CKQButtonField(kId), holder_(holder), dialog_(dialog) {}

bool CScrShowIfButton::Attach(CKQBaseView* view) {
  const bool attached = CKQButtonField::Attach(view);
  if (holder_.GetShowIfData().GetConditionCount() == 0) Disable();
  return attached;
}

void CScrShowIfButton::OnClicked() { holder_.EditShowIf(dialog_); }
