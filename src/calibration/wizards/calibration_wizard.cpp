#include "calibration/wizards/calibration_wizard.h"

#include "foundation/auto_restart.h"
#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "instrument/config/inst_config_base.h"
#include "texts/calibration_runs.h"
#include "texts/windows.h"

CalibrationWizard::CalibrationWizard(const CInstConfigBase& config) : UnitSubset(config.GetSstFile()) {
  for (int button = 0; button < wizard_button::kCount; ++button)
    CWizzardHandler::ShowButton(button, button == kCancelButton);
  CWizzardHandler::SetButtonText(kCancelButton, text::WizardCancel);
}

void CalibrationWizard::OnButtonState(bool hasError, CKQFrameInterface*) { EnableButton(kGoButton, !hasError); }

void CalibrationWizard::ShowState(TextId go) {
  if (go != TextId::None) SetButtonText(kGoButton, go);
  ShowButton(kGoButton, go != TextId::None);
  EnableButton(kGoButton, true);
  RefreshButtons();
  StoreState();
}

void CalibrationWizard::StoreState() {
  if (IsValid() && !Save())
    CMsgBox::LogOnly(LoadFormat(text::CalibrationStateNotSaved) % GetFileSpec().GetPath() %
                     DescribeWriteFailure(GetFileError()));
}

void CalibrationWizard::BeginCriticalOperation() {
  if (!std::exchange(critical_, true)) BeginAutoRestart();
}

void CalibrationWizard::EndCriticalOperation() {
  if (std::exchange(critical_, false)) EndAutoRestart();
}

void CalibrationWizard::ShowWindow() {
  if (!openWindow_ || GetPageWindow()) return;
  posted_.Post([this] {
    if (IsInUse() && !GetPageWindow()) openWindow_();
  });
}
