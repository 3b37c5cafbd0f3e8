#include "calibration/ui/cal_request_dialog.h"

#include "calibration/calibration_steps.h"
#include "foundation/msg_box.h"
#include "instrument/config/inst_config_5917.h"
#include "platform/clock.h"
#include "shell/main_frame.h"

CalRequestDialog::CalRequestDialog(CCalSystem& system, int templateId, TextId refusal)
    : CMessageFormDlg(GetMainFrame(), templateId, false, system.GetConfig()->GetDisplayName()),
      system_(system),
      refusal_(refusal) {}

void CalRequestDialog::Report(TextId event, TextId notice, const TFormattedNumeric<double>* value) {
  Format eventText = LoadFormat(event);
  Format noticeText = LoadFormat(notice);
  if (value)
    for (Format* text : {&eventText, &noticeText}) *text % value->GetEditText() % value->GetUnitsLabel();
  if (LogCalibration(system_, eventText)) CMsgBox::Error(noticeText % system_.GetConfig()->GetDisplayName());
}

void CalRequestDialog::OnReply108(bool calibrated) {
  if (calibrated) return system_.RequestCalibration(this, GetFetchReason());
  OnRefused();
  CMsgBox::Error(refusal_);
}

CalDate CalDateNow() { return static_cast<CalDate>(GetClock().Now()); }
