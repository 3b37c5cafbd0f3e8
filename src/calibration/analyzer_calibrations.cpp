#include "calibration/analyzer_calibrations.h"

#include "calibration/cal_extended.h"
#include "calibration/cal_volume.h"
#include "calibration/transducer_calibrations.h"
#include "calibration/ui/cal_2point_dlg.h"
#include "calibration/ui/cal_furn_power_dlg.h"
#include "calibration/ui/cal_pressure_dlgs.h"
#include "calibration/ui/mass_flow_dlgs.h"
#include "instrument/unit/instrument_system_5917.h"
#include "instrument/unit/unit_commands.h"

namespace {

template <class Dialog, class... Mode>
void AddDialog(CInstrumentSystem5917& analyzer, CommandId offset, Mode... mode) {
  analyzer.AddCalibrationDialog(
      offset, [&analyzer, mode...] { return std::make_unique<Dialog>(mode..., analyzer.GetCalSystem()); });
}

}  // namespace

void AddCalibrations(CInstrumentSystem5917& analyzer) {
  using namespace unit_command;
  CCalSystem& system = analyzer.GetCalSystem();

  analyzer.AddController<CCalExtended>(std::make_unique<CCalTypeZero>(system));
  analyzer.AddController<CCalExtended>(std::make_unique<CCalTypeMatch>(system));
  analyzer.AddController<CCalExtended>(std::make_unique<CCalTypeServo>(system));
  analyzer.AddController<CCalVolume>(system);

  AddDialog<CCal2PointDlg>(analyzer, CalibrateVacuumGauge, CCal2PointDlg::EMode::VacuumGauge);
  AddDialog<CCal2PointDlg>(analyzer, TwoPointTemperature, CCal2PointDlg::EMode::TemperaturePoints);
  AddDialog<CCal2PointDlg>(analyzer, TemperatureOffsets, CCal2PointDlg::EMode::TemperatureOffsets);
  AddDialog<CCalPressScaleDlg>(analyzer, PressureScale1000, CCalPressScaleDlg::ERange::High);
  AddDialog<CCalPressScaleDlg>(analyzer, PressureScale10, CCalPressScaleDlg::ERange::Low);
  AddDialog<CCalResetPressDlg>(analyzer, ResetPressure);
  AddDialog<CGasFlowConstCalDlg>(analyzer, GasConstant);
  AddDialog<CCalMFCFullScaleDlg>(analyzer, MassFlowFullScale);
  analyzer.AddCalibrationCommand(FurnacePower, [&system] {
    if (CCalFurnPowerDlg(system).RunModal()) system.ReportFurnacePowerChanged();
  });
}
