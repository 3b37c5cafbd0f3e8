#pragma once

#include "ui_framework/views/form_view.h"

class CWizzardHandler;

/// A page on which an analysis is set up. It lets the wizard go on only while its input is complete and valid.
class CSetupView : public CKQFormView {
 public:
  void SetFieldError(CKQField* field) override;
  void ClearFieldError(CKQField* field) override;
  void OnDataChanged() override { UpdateNextButton(); }
  void UpdateNextButton();

 protected:
  CSetupView(CPanelHost* frame, CWizzardHandler& wizard, int templateId)
      : CKQFormView(frame, templateId), wizard_(wizard) {}

  CWizzardHandler& GetWizard() const { return wizard_; }
  virtual bool IsComplete() const = 0;

 private:
  CWizzardHandler& wizard_;
};

/// Enables or disables the wizard's Next on behalf of a page that is current, or is being built.
void EnableNextFor(const QWidget* page, CWizzardHandler& wizard, bool enable);
