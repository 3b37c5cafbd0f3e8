#include "degas/ui/degas_windows.h"

#include "degas/startup/inst_init_529.h"
#include "degas/status/diag_data_dsg.h"
#include "degas/system/degas_system_529.h"
#include "degas/system/instrument_system_529.h"
#include "degas/ui/diag_view_dsg.h"
#include "degas/ui/dsg_status_view.h"
#include "degas/ui/evac_backfill_wizard.h"
#include "degas/ui/schematic/manual_control_view_dsg.h"
#include "degas/ui/wiz_forms.h"
#include "degas/ui/wiz_type_degas.h"
#include "degas/ui/wiz_type_quick_start.h"
#include "degas/unit/instrument_dsg.h"
#include "instrument/unit/unit_windows.h"
#include "script_tests/ui/script_test_commands.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"
#include "ui_framework/menus/menu_template.h"

namespace {

constexpr SActivityDescriptor kDegasStatusWindow{
    unit_command::StatusWindow,  true,         L"DSGStatusWindow",
    text::DegasPortsWindowTitle, icon::Status, text::DegasPortsWindowShortTitle};
constexpr SActivityDescriptor kSchematicWindow{
    unit_command::InstrumentWindow,  true, L"DSGInstrumentWindow", text::InstrumentWindowTitle, icon::Instrument,
    text::InstrumentWindowShortTitle};
constexpr SActivityDescriptor kDiagnosticsWindow{degas_command::Diagnostics, false,
                                                 L"DSGDiagViewWindow",       text::DiagnosticsWindowTitle,
                                                 icon::Instrument,           text::DiagnosticsWindowShortTitle};

/// The menu of degas unit `index` + 1, in the Degas menu.
std::vector<menu::Entry> DegasUnitMenu(int index) {
  const auto item = [index](CommandId offset, const wchar_t* caption) {
    return menu::Item(CInstConfig529::kFirstUnitBase + index * unit_command::kPerUnit + offset, caption);
  };
  return {
      item(degas_command::Degas, L"&Degas..."),
      item(degas_command::Evacuate, L"&Evacuate..."),
      item(degas_command::Backfill, L"&Backfill..."),
      item(degas_command::QuickStart, L"&Quick Start Conditions..."),
      menu::Separator(),
      item(unit_command::ManualControl, L"Enable &Manual Control"),
      item(unit_command::InstrumentWindow, L"Show &Instrument Schematic"),
      item(unit_command::StatusWindow, L"Show &Status"),
      item(degas_command::Diagnostics, L"Show Dia&gnostics"),
      item(unit_command::LogWindow, L"Show Unit &Log"),
      menu::Separator(),
      item(script_test_command::Open, L"Open Script &Tests..."),
      item(script_test_command::Reports, L"Ru&n Script Test Reports..."),
      item(script_test_command::PrintSummaries, L"Print Script Test Summ&aries..."),
      item(script_test_command::List, L"List S&cript Tests..."),
      item(script_test_command::OpenSavedReports, L"S&how Saved Test Reports..."),
      item(script_test_command::ServiceTest, L"Run Service &Test..."),
      item(script_test_command::UserDiagnostics, L"Run Dia&gnostic Test..."),
      item(script_test_command::EditSchedule, L"Edit Diagnostic Sched&ule..."),
      item(script_test_command::ProblemPackage, L"Create &Problem Package..."),
      menu::Separator(),
      item(degas_command::CalibratePressure, L"Calibrate &Pressure Scale..."),
      item(degas_command::CalibrateVacuum, L"Calibrate &Vacuum Level..."),
      item(degas_command::CalibrateZero, L"Calibrate &Zero..."),
      item(degas_command::CalibrateServo, L"Calibrate Se&rvo Valve..."),
      item(unit_command::LoadCalibration, L"L&oad Calibration..."),
      item(unit_command::SaveCalibration, L"Sa&ve Calibration..."),
      menu::Separator(),
      item(unit_command::Configure, L"&Unit Configuration..."),
  };
}

const menu::Template kDegasMenu1{kDegasMenuBase, DegasUnitMenu(0)};
const menu::Template kDegasMenu2{kDegasMenuBase + 1, DegasUnitMenu(1)};
const menu::Template kDegasMenu3{kDegasMenuBase + 2, DegasUnitMenu(2)};
const menu::Template kDegasMenu4{kDegasMenuBase + 3, DegasUnitMenu(3)};

}  // namespace

void AddDegasStatusWindow(CInstrumentSystem529& unit) {
  SSimpleViews views;
  views.main = [&unit](CKQViewFrame& frame) {
    return new CDSGStatusView(&frame, unit.GetInstrument(), *unit.GetStatusSource());
  };
  unit.AddWindow(kDegasStatusWindow, views);
}

void AddDegasSchematicWindow(CInstrumentSystem529& unit) {
  SSimpleViews views;
  views.main = [&unit](CKQViewFrame& frame) {
    return new CManualControlViewDSG(&frame, unit.GetInstrument()->GetManualSource(), unit.GetConfig());
  };
  unit.AddWindow(kSchematicWindow, views);
  unit.AddCommand(unit_command::ManualControl, [&unit] { unit.ToggleManualControl(); });
  if (zMenu* menu = GetMainMenu()) {
    const auto config = unit.GetConfig();
    menu->OnOpening(&unit, [menu, config] {
      menu->CheckMenuItem(config->GetUnitBase() + unit_command::ManualControl, config->IsManualControlOn());
    });
  }
}

void AddDegasDiagnosticsWindow(CInstrumentSystem529& unit) {
  SSimpleViews views;
  views.main = [&unit](CKQViewFrame& frame) { return new CDiagViewDSG(&frame, unit.GetDiagnostics()); };
  unit.AddWindow(kDiagnosticsWindow, views);
}

void AddDegasWizards(CInstrumentSystem529& unit) {
  CDegasSystem529& system = *unit.GetRunControl();
  const auto config = unit.GetConfig();
  unit.AddController<CWizConfMon>(config, std::make_unique<CWizTypeDegas>(config, system));
  unit.AddController<CWizConfMon>(config, std::make_unique<CWizTypeQuickStart>(config, system));
  unit.AddController<CWizConfMon>(config, std::make_unique<CWizTypeEvacBackfill529>(config, system, true));
  unit.AddController<CWizConfMon>(config, std::make_unique<CWizTypeEvacBackfill529>(config, system, false));
}
