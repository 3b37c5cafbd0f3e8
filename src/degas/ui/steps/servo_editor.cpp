// The editor of a servo step.

#include "degas/steps/servo_step.h"
#include "degas/ui/steps/step_dialog.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control {
  Control = 168,
  Off = 169,
  Target = 170,
  TargetLabel = 171,
  TargetUnit = 172,
  RateLabel = 173,
  Rate = 174,
  RateUnit = 175,
  TimeLabel = 176,
  Time = 177,
  TimeUnit = 178,
  Ramp = 284,
};

const Template kServoForm{7046, L"Servo Valve", [] {
                            return Column{
                                Radio{Control, L"&Control the pressure"},
                                Indent{Column{
                                    Rows{NumberRow(L"&Target:", Target, TargetLabel, TargetUnit)},
                                    Check{Ramp, L"&Ramp to the target"},
                                    Indent{Rows{
                                        NumberRow(L"R&ate:", Rate, RateLabel, RateUnit),
                                        NumberRow(L"T&ime:", Time, TimeLabel, TimeUnit),
                                    }},
                                }},
                                Radio{Off, L"Switch the servo valve &off"},
                                OkCancel{},
                            };
                          }};

}  // namespace

bool CScrDSGSetServo::Edit(QWidget* parent, bool editable, CScrRecordBlockList*, bool) {
  CDSGStepDialog dialog(parent, kServoForm, editable, *this);
  auto* modeField = dialog.AddField<CKQRadioField>(Control, Off, &mode);
  auto* rampField = dialog.AddField<CKQCheckField>(Ramp, &ramp);
  modeField->EnableWhenSelected(dialog.AddField<CKQNumericEditField>(Target, &target, TargetLabel, TargetUnit),
                                Control);
  modeField->EnableWhenSelected(rampField, Control);
  const auto controlled = [this] { return NKQActionField::When(mode == EMode::Control && ramp); };
  for (CKQField* field :
       {static_cast<CKQField*>(dialog.AddField<CKQNumericEditField>(Rate, &rampRate, RateLabel, RateUnit)),
        static_cast<CKQField*>(dialog.AddField<CKQNumericEditField>(Time, &rampTime, TimeLabel, TimeUnit))}) {
    modeField->AddRule(field, controlled);
    rampField->AddRule(field, controlled, false);
  }
  return dialog.RunModal();
}
