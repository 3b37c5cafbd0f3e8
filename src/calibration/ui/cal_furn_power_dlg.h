#pragma once

#include "link/records/analyzer_layout.h"
#include "ui_framework/views/form_dialog.h"
#include "units/value_types.h"

class CCalSystem;

/// Edits the supply voltage and the heater resistances from which the analyzer calculates its furnaces' power.
class CCalFurnPowerDlg final : public CMessageFormDlg {
 public:
  enum Control { Voltage = 2300, FirstResistance = 2301 };

  explicit CCalFurnPowerDlg(CCalSystem& system);

 private:
  bool CanAccept() override;

  CCalSystem& system_;
  DFurnaceVoltage voltage_;
  PerPort<DFurnaceResistance> resistances_;
};
