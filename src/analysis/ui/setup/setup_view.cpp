#include "analysis/ui/setup/setup_view.h"

#include "ui_framework/wizard/wizzard_handler.h"

void EnableNextFor(const QWidget* page, CWizzardHandler& wizard, bool enable) {
  // A page that has been replaced lives on for a moment, and has no say any more.
  const QWidget* current = wizard.GetPageWindow();
  if (!current || current == page) wizard.EnableButton(wizard_button::Next, enable);
}

void CSetupView::SetFieldError(CKQField* field) {
  CKQFormView::SetFieldError(field);
  UpdateNextButton();
}

void CSetupView::ClearFieldError(CKQField* field) {
  CKQFormView::ClearFieldError(field);
  UpdateNextButton();
}

void CSetupView::UpdateNextButton() { EnableNextFor(this, wizard_, !HasFieldError() && IsComplete()); }
