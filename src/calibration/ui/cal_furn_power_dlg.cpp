#include "calibration/ui/cal_furn_power_dlg.h"

#include <tuple>

#include "calibration/ui/cal_request_dialog.h"
#include "calibration/ui/position_forms.h"
#include "instrument/config/inst_config_5917.h"
#include "shell/main_frame.h"
#include "texts/instrument.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

const Template kFurnaceForm{15058, L"Furnace Power - %1%", [] {
                              return Column{
                                  Text{L"Enter the values as measured with the furnaces cold."}.Chars(60),
                                  Rows{{Label{L"Supply &voltage:"}, Edit{CCalFurnPowerDlg::Voltage}, Unit{L"V"}}},
                                  Group{L"Heater resistance", PortEdits(CCalFurnPowerDlg::FirstResistance, L"Ω")},
                                  OkCancel{},
                              };
                            }};

}  // namespace

CCalFurnPowerDlg::CCalFurnPowerDlg(CCalSystem& system)
    : CMessageFormDlg(GetMainFrame(), kFurnaceForm, false, system.GetConfig()->GetDisplayName()),
      system_(system),
      voltage_(system.GetFurnacePower().voltage) {
  // An analyzer that was never calibrated may report zeros, which the fields would turn into their lower limits.
  if (!voltage_.IsInRange()) voltage_.SetDefault();
  AddField<CKQNumericEditField>(Voltage, &voltage_);
  for (int port = 0; port < std::ssize(resistances_); ++port) {
    resistances_[port].SetValue(system.GetFurnacePower().resistance[port]);
    if (!resistances_[port].IsInRange()) resistances_[port].SetDefault();
    AddField<CKQNumericEditField>(FirstResistance + port, &resistances_[port]);
  }
}

bool CCalFurnPowerDlg::CanAccept() {
  SCalFurnace furnace{.voltage = static_cast<float>(voltage_.GetValue()), .date = CalDateNow()};
  std::ranges::transform(resistances_, furnace.resistance.begin(), &DFurnaceResistance::GetValue);
  // A file that refuses keeps the values until it takes them, and the analyzer works with them at once.
  std::ignore = system_.SetFurnacePower(furnace);
  system_.SendFurnacePower();
  return true;
}
