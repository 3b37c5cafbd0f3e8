#include "instrument/calibration/cal_dat.h"
#include "instrument/calibration/cal_texts.h"
#include "instrument/ui/analyzer_config_form.h"
#include "instrument/ui/cal_details.h"
#include "texts/calibration_display.h"
#include "ui_framework/forms.h"
#include "units/value_types.h"

void CCalDat::ShowOnConfigPage(CKQBaseView& page) {
  using namespace analyzer_config;
  page.SetFieldText(SystemVolume, DSysVolume(GetSystemVolume()).GetEditText());
  page.SetFieldText(ReferenceVolume, DSysVolume(referenceVolume_).GetEditText());
  const CalDate volumeDate = table_.volume.date;
  page.SetFieldText(VolumeDate, volumeDate == kNeverCalibrated ? CStr(text::CalNever) : GetCalDateText(volumeDate));

  const auto state = [this](ECalKind first, ECalKind last) {
    return IsAnyMissing(first, last) ? text::CalIncomplete : text::CalComplete;
  };
  page.SetFieldText(TemperatureState, state(eCalKindTempLow, eCalKindTempHigh));
  page.SetFieldText(PressureState, state(eCalKindPortPoint, eCalKindTempOffset));
  page.AddField<CKQButtonField>(TemperatureDetails, [this, &page] { ShowTemperatureDetails(page.GetWnd(), summary_); });
  page.AddField<CKQButtonField>(PressureDetails, [this, &page] { ShowPressureDetails(page.GetWnd(), summary_); });

  const SCalSummaryPair& servo = summary_.servo;
  if (servo.valueDate == kNeverCalibrated) {
    page.SetFieldText(ServoDate, text::CalNever);
    page.SetFieldText(ServoTarget, text::CalNotCalibrated);
    page.SetFieldText(ServoReading, text::CalNotCalibrated);
    return;
  }
  const DServoTarget target(servo.value);
  page.SetFieldText(ServoDate, GetCalDateText(servo.valueDate));
  page.SetFieldText(ServoTarget, target.GetEditText());
  page.SetFieldText(ServoTargetUnit, target.GetUnitsLabel());
  page.SetFieldText(ServoReading, GetCalReadingText(servo.reading));
}
