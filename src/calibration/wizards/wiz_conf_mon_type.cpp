#include "calibration/wizards/wiz_conf_mon_type.h"

#include "calibration/wizards/calib_confirm_cancel.h"
#include "calibration/wizards/wiz_conf_mon.h"
#include "instrument/config/inst_config_base.h"
#include "ui_framework/views/form_view.h"

CWizConfMonType::CWizConfMonType(const SWizConfMonTypeInfo& info, std::shared_ptr<CInstConfigBase> config,
                                 std::shared_ptr<CInstLog> log)
    : info_(info), config_(std::move(config)), log_(std::move(log)) {}

CWizConfMonType::~CWizConfMonType() = default;

void CWizConfMonType::LockUnit() {
  if (config_) config_->SetBusy();
}

void CWizConfMonType::UnlockUnit() {
  if (config_) config_->ClearBusy();
}

bool CWizConfMonType::RequestCancel(CWizConfMonWizard& wizard) {
  const CStr logText = GetCancelLogText();
  if (logText.IsEmpty()) return true;
  if (!confirmation_)
    confirmation_ =
        std::make_unique<CCalibConfirmCancel>(wizard, log_, logText, GetCancelMessage(), GetCancelCaption());
  return confirmation_->Confirm();
}

void CWizConfMonType::ReleaseConfirmation() { confirmation_.reset(); }

CKQFrameInterface* CWizConfMonType::CreateSetupView(CInstrumentSystemFrame& frame, CWizConfMonWizard&) {
  auto* page = new CKQFormView(&frame, info_.setupTemplate);
  page->InitView();
  return page;
}

void CWizConfMonType::SetNextCaption(CWizConfMonWizard* wizard, const CStr& caption) {
  if (wizard) wizard->SetButtonText(CalibrationWizard::kGoButton, caption);
}

void CWizConfMonType::SetCancelCaption(CWizConfMonWizard* wizard, const CStr& caption) {
  if (wizard) wizard->SetButtonText(CalibrationWizard::kCancelButton, caption);
}

void CWizConfMonType::ShowNextButton(CWizConfMonWizard* wizard, bool show) {
  if (wizard) wizard->ShowButton(CalibrationWizard::kGoButton, show);
}

void CWizConfMonType::ShowCancelButton(CWizConfMonWizard* wizard, bool show) {
  if (wizard) wizard->ShowButton(CalibrationWizard::kCancelButton, show);
}
