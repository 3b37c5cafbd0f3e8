#pragma once

#include "link/records/manual_status.h"
#include "ui_framework/views/form_dialog.h"
#include "units/value_types/instrument_values.h"

/// What a furnace does, or is to do.
struct SFurnaceSettings {
  EFurnaceMode mode = EFurnaceMode::Power;
  DTargetTemperature target{273.15};
  DTaskHeatingRate heatingRate{5};
  DFurnacePowerPercent powerPercent{0};
  bool coolingValveOpen = false;
};

/// Edits `settings`. A furnace that is not raised can only be put under power control; outside service mode the power
/// is 0 and the cooling valve stays as it is.
class FurnaceDialog final : public CMessageFormDlg {
 public:
  FurnaceDialog(QWidget* parent, int port, bool raised, SFurnaceSettings& settings);
};
