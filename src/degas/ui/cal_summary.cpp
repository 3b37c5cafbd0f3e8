// The calibration's part of a degas unit's configuration dialog.

#include <algorithm>

#include "degas/calibration/cal_data_529.h"
#include "degas/ui/unit_config_dialog.h"
#include "foundation/format.h"
#include "ui_framework/forms.h"
#include "units/value_types/degas_values.h"

void CCalData529::OnConfigDialog(CKQBaseView& dialog) {
  const SDSGCalibration& r = record_;
  const auto show = [&dialog](int id, const CStr& text) { dialog.AddField<CKQStaticField>(id, text)->Optional(); };
  const CStr none = L"None";
  // A calibration never made says so in its date's column, as the gauge's and the servo valve's do, and in its result.
  const auto date = [&none](std::int32_t time) { return IsDegasCalTimeSet(time) ? DegasCalDateText(time) : none; };
  show(unit_config::CalOffsetDate, date(r.group1.time1));
  show(unit_config::CalOffset, IsDegasCalTimeSet(r.group1.time1)
                                   ? DCalPressure1000Scale(DegasNominalPressure(r.group1.value1)).GetValueText()
                                   : none);
  show(unit_config::CalScaleDate, date(r.group1.time2));
  show(unit_config::CalScale, IsDegasCalTimeSet(r.group1.time2)
                                  ? CStr(MakeFormat(L"%0.2f %%") % (r.group1.value2 / dsg_nominal::kScale * 100))
                                  : none);
  show(unit_config::CalVacuumDate, date(r.group2.time1));
  const bool servoSet = IsDegasCalTimeSet(r.group3.time1) && IsDegasCalTimeSet(r.group3.time2);
  show(unit_config::CalServoDate, servoSet ? DegasCalDateText(std::max(r.group3.time1, r.group3.time2)) : none);
}
