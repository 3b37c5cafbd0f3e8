#include "instrument/ui/analyzer_config_form.h"

#include "foundation/format.h"
#include "instrument/config/inst_config_5917.h"
#include "instrument/ui/unit_identity_rows.h"
#include "shell/main_frame.h"
#include "texts/instrument.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using namespace analyzer_config;

const Template kConfigurationForm{
    15034, L"Unit Configuration", [] {
      return Column{
          Group{L"Analyzer",
                Column{
                    UnitIdentityRows({Serial, BootVersion, FirmwareVersion, Program, Address}),
                    Row{Button{GasInlets, L"&Gas Inlets..."}, Button{ChangeAddress, L"Change &Address..."},
                        Button{Boards, L"&Boards..."}, Spring{}},
                }},
          Group{L"Calibration",
                Rows{
                    {Label{L"Pressures:"}, Value{PressureState}.Chars(22),
                     Button{PressureDetails, L"&Pressure Details..."}},
                    {Label{L"Temperatures:"}, Value{TemperatureState},
                     Button{TemperatureDetails, L"&Temperature Details..."}},
                    {Separator{}},
                    {Label{L"Volume calibrated:"}, Value{VolumeDate}},
                    {Label{L"System volume:"},
                     Row{Value{SystemVolume}.Wide(0), Unit{SystemVolumeUnit, L"cm³"}, Spring{}}},
                    {Label{L"Reference volume:"},
                     Row{Value{ReferenceVolume}.Wide(0), Unit{ReferenceVolumeUnit, L"cm³"}, Spring{}}},
                    {Separator{}},
                    {Label{L"Servo valve calibrated:"}, Value{ServoDate}},
                    {Label{L"Servo target:"}, Row{Value{ServoTarget}.Wide(0), Unit{ServoTargetUnit}, Spring{}}},
                    {Label{L"Servo reading:"}, Value{ServoReading}},
                }},
          OkCancel{},
      };
    }};

}  // namespace

void CInstConfig5917::Configure() {
  CMessageFormDlg dialog(GetMainFrame(), kConfigurationForm);
  dialog.SetTitle(LoadFormat(text::UnitConfigurationTitle) % GetDisplayText());
  NotifyConfigDialog(dialog);
  dialog.AddField<CKQStaticField>(BootVersion, GetFirstText());
  dialog.AddField<CKQStaticField>(FirmwareVersion, GetSecondText());
  dialog.AddField<CKQStaticField>(Program, GetAppName());
  dialog.AddField<CKQStaticField>(Serial, GetUnitId());
  dialog.RunModal() ? NotifyConfigAccepted() : NotifyConfigCancelled();
}
