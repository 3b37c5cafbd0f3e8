#include "calibration/cal_ext_type.h"

#include "calibration/calibration_steps.h"
#include "foundation/msg_box.h"
#include "instrument/calibration/cal_system.h"
#include "instrument/config/inst_config_5917.h"

void CCalExtType::ReportSuccess() const {
  if (LogCalibration(system_, info_.doneEvent))
    CMsgBox::Notice(LoadFormat(info_.doneNotice) % system_.GetConfig()->GetDisplayName());
}

bool CCalExtType::Validate() const { return CheckNitrogen(system_); }
