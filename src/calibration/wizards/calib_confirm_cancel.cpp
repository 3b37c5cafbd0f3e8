#include "calibration/wizards/calib_confirm_cancel.h"

#include "calibration/wizards/calibration_wizard.h"
#include "eventlog_security/log/inst_log.h"
#include "texts/calibration_runs.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

const Template kConfirmForm{
    1075, L"Cancel", [] {
      return Column{
          Text{CCalibConfirmCancel::Message, L"The calibration is still running. Do you want to cancel it?"}.Chars(50),
          Buttons{Button{OkButton, L"&Yes"}, Button{CancelButton, L"&No"}.Default()},
      };
    }};

}  // namespace

class CCalibConfirmCancel::CCalibConfirmCancelDlg final : public CKQFormDialog {
 public:
  explicit CCalibConfirmCancelDlg(CCalibConfirmCancel& owner)
      : CKQFormDialog(owner.wizard_.GetPageWindow(), kConfirmForm), owner_(owner) {
    SetTitle(owner.caption_);
    if (!owner.message_.IsEmpty()) SetFieldText(Message, owner.message_);
    SetCurrentField(GetCancelField());  // A stray Enter must not end the run.
    DeleteOnClose();
  }

  void OnOK() override {
    CKQFormDialog::OnOK();
    owner_.confirmed_ = true;
    owner_.wizard_.OnCancel();  // Last, because it may end the owner.
  }

 private:
  void OnDestroyHook() override { owner_.dialog_ = nullptr; }

  CCalibConfirmCancel& owner_;
};

CCalibConfirmCancel::CCalibConfirmCancel(CalibrationWizard& wizard, std::shared_ptr<CInstLog> log, CStr logText,
                                         CStr message, CStr caption)
    : wizard_(wizard),
      log_(std::move(log)),
      logText_(std::move(logText)),
      message_(std::move(message)),
      caption_(caption.IsEmpty() ? text::ConfirmCancelTitle : std::move(caption)) {}

CCalibConfirmCancel::~CCalibConfirmCancel() { delete dialog_; }

bool CCalibConfirmCancel::Confirm() {
  if (confirmed_) {
    if (log_ && !logText_.IsEmpty()) log_->LogCalibrationText(CDateTimeValue::Now(), std::exchange(logText_, {}), true);
    return true;
  }
  if (!dialog_) {
    dialog_ = new CCalibConfirmCancelDlg(*this);
    dialog_->Create();
  }
  return false;
}
