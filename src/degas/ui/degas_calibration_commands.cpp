#include "degas/ui/degas_calibration_commands.h"

#include "degas/calibration/cal_system_dsg.h"
#include "degas/system/instrument_system_529.h"
#include "degas/ui/cal_dialogs.h"
#include "degas/ui/cal_wizards.h"
#include "degas/ui/wiz_forms.h"
#include "instrument/unit/unit_commands.h"
#include "shell/main_frame.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"

void AddDegasCalibration(CInstrumentSystem529& unit) {
  CCalSystemDSG& calibration = unit.GetCalibration();
  if (COperDSGSrc* status = unit.GetStatusSource()) calibration.Attach(*status);
  AddDegasCalibrationWizards(unit);
  const auto allowed = [&calibration] { return CanOpenCalibrationDialogs(calibration); };
  unit.AddCommand(
      degas_command::CalibrateVacuum, [&calibration] { OpenVacuumLevelDialog(calibration, GetMainFrame()); }, allowed);
  unit.AddCommand(
      degas_command::CalibratePressure, [&calibration] { OpenPressureScaleDialog(calibration, GetMainFrame()); },
      allowed);
  const auto isFree = [&unit] { return !unit.GetConfig()->IsBusy(); };
  unit.AddCommand(
      unit_command::LoadCalibration, [&unit] { unit.OnLoadCalibration(); }, isFree);
  unit.AddCommand(
      unit_command::SaveCalibration, [&unit] { unit.OnSaveCalibration(); }, isFree);
  zMenu* menu = GetMainMenu();
  if (!menu) return;
  const CommandId base = unit.GetConfig()->GetUnitBase();
  menu->OnOpening(&unit, [menu, base, allowed] {
    menu->EnableMenuItem(base + degas_command::CalibrateVacuum, allowed());
    menu->EnableMenuItem(base + degas_command::CalibratePressure, allowed());
  });
}
