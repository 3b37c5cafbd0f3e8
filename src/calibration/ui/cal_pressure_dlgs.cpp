#include "calibration/ui/cal_pressure_dlgs.h"

#include "calibration/calibration_steps.h"
#include "calibration/ui/position_forms.h"
#include "foundation/msg_box.h"
#include "instrument/config/inst_config_5917.h"
#include "texts/calibration_runs.h"
#include "ui_framework/forms.h"
#include "units/value_types.h"

namespace {

using namespace form;

const Template kScaleForm{
    15042, L"Transducer Scale", [] {
      return Column{
          Text{L"Bring the selected transducers to a pressure that a reference gauge measures."}.Chars(70),
          Rows{
              {Radio{CCalPressScaleDlg::SetScale, L"&Scale to the reference pressure:"},
               Edit{CCalPressScaleDlg::Pressure}, Unit{CCalPressScaleDlg::PressureUnit}},
              {Radio{CCalPressScaleDlg::ResetScale, L"&Reset to the nominal scale"}},
          },
          Group{L"Transducers", PositionChecks(CCalPressScaleDlg::FirstPosition, kSensorPositions)},
          OkCancel{},
      };
    }};

const Template kResetForm{15043, L"Reset Pressure Calibration - %1%", [] {
                            return Column{
                                // The analyzer's servo valve and vacuum gauge records go with its transducers'.
                                Text{L"This returns every pressure transducer, the servo valve and the vacuum gauge to "
                                     L"their nominal calibration. Zero, scale and match the transducers, and "
                                     L"calibrate the servo valve and the vacuum gauge, again before the next analysis."}
                                    .Chars(70),
                                OkCancel{},
                            };
                          }};

}  // namespace

CCalPressScaleDlg::CCalPressScaleDlg(ERange range, CCalSystem& system)
    : CalRequestDialog(system, kScaleForm, text::CalibrationRefused),
      high_(range == ERange::High),
      pressure_(high_ ? DCalScale1000::Formatter() : DCalScale10::Formatter()) {
  SetTitle(LoadFormat(high_ ? text::Scale1000Title : text::Scale10Title) % system.GetConfig()->GetDisplayName());
  auto* action = AddField<CKQRadioField>(SetScale, ResetScale, &reset_);
  action->EnableWhenSelected(AddField<CKQNumericEditField>(Pressure, &pressure_, 0, PressureUnit), SetScale);
  transducers_.selected.fill(true);
  for (int position = 0; position < std::ssize(transducers_.selected); ++position)
    AddField<CKQCheckField>(FirstPosition + position, &transducers_.selected[position]);
}

bool CCalPressScaleDlg::CanAccept() {
  if (std::ranges::count(transducers_.selected, true) > 0) return CheckSent(Send());
  CMsgBox::Error(text::NoScaleTransducerSelected, this);
  return false;
}

bool CCalPressScaleDlg::Send() {
  CComOperFE& analyzer = system_.GetOperFE();
  if (reset_)
    return high_ ? analyzer.ResetPressureScale1000(*this, transducers_)
                 : analyzer.ResetPressureScale10(*this, transducers_);
  const SPressureScale scale{transducers_, static_cast<float>(pressure_.GetValue()), CalDateNow()};
  return high_ ? analyzer.SendPressureScale1000(*this, scale) : analyzer.SendPressureScale10(*this, scale);
}

void CCalPressScaleDlg::OnCalibrationChanged() {
  if (reset_ && high_) return Report(text::Scale1000ResetEvent, text::Scale1000Reset);
  if (reset_) return Report(text::Scale10ResetEvent, text::Scale10Reset);
  if (high_) return Report(text::Scale1000SetEvent, text::Scale1000Set, &pressure_);
  Report(text::Scale10SetEvent, text::Scale10Set, &pressure_);
}

CCalResetPressDlg::CCalResetPressDlg(CCalSystem& system)
    : CalRequestDialog(system, kResetForm, text::PressureResetRefused) {}

bool CCalResetPressDlg::CanAccept() { return CheckSent(system_.GetOperFE().ResetPressure(*this)); }

void CCalResetPressDlg::OnCalibrationChanged() { Report(text::PressureResetEvent, text::PressureCalibrationReset); }
