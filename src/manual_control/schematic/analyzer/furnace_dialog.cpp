#include "manual_control/schematic/analyzer/furnace_dialog.h"

#include "foundation/option_flags.h"
#include "texts/schematic.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control {
  Target = 2302,
  TargetLabel = 2303,
  TargetUnit = 2304,
  Rate = 2305,
  RateLabel = 2306,
  RateUnit = 2307,
  Power = 2308,
  PowerLabel = 2309,
  PowerUnit = 2310,
  CoolingOpen = 2312,
  CoolingClosed = 2313,
  Note = 2315,
  ServicePane = 2316,
  ModePane = 2317,
  ModeTemperature = 2640,
  ModeOff = 2641,
  ModePower = 2642,
};

// clang-format off
const Template kFurnaceForm{15056, L"Furnace of Port %1%", [] { return Column{
    Pane{ModePane, Column{
        Radio{ModeTemperature, L"Heat to a &temperature"},
        Indent{Rows{
            NumberRow(L"T&arget:", Target, TargetLabel, TargetUnit),
            NumberRow(L"Heating &rate:", Rate, RateLabel, RateUnit),
        }},
        Radio{ModeOff, L"O&ff"},
        Radio{ModePower, L"&Power control"},
    }},
    Pane{ServicePane, Indent{
        Rows{{Label{PowerLabel, L"Po&wer:"}, Edit{Power}, Unit{PowerUnit, L"%"}}},
        Radios{CoolingOpen, {L"Cooling valve &open", L"Cooling valve &closed"}},
    }},
    Text{Note},
    OkCancel{},
}; }};
// clang-format on

}  // namespace

FurnaceDialog::FurnaceDialog(QWidget* parent, int port, bool raised, SFurnaceSettings& settings)
    : CMessageFormDlg(parent, kFurnaceForm, false, CStr::FromInt(port + 1)) {
  const bool serviceMode = IsOptionSet(EOption::ServiceMode);
  if (!serviceMode) settings.powerPercent.SetValue(0);
  if (!raised) settings.mode = EFurnaceMode::Power;

  auto* mode = AddField<CKQRadioField>(ModeTemperature, ModePower, &settings.mode);
  mode->EnableWhenSelected(AddField<CKQNumericEditField>(Target, &settings.target, TargetLabel, TargetUnit),
                           ModeTemperature);
  mode->EnableWhenSelected(AddField<CKQNumericEditField>(Rate, &settings.heatingRate, RateLabel, RateUnit),
                           ModeTemperature);
  mode->EnableWhenSelected(AddField<CKQNumericEditField>(Power, &settings.powerPercent, PowerLabel, PowerUnit),
                           ModePower);
  const CKQRadioField::CRadioData cooling{[&settings] { return settings.coolingValveOpen ? 0 : 1; },
                                          [&settings](int position) { settings.coolingValveOpen = position == 0; }};
  mode->EnableWhenSelected(AddField<CKQRadioField>(CoolingOpen, CoolingClosed, cooling), ModePower);
  if (raised) SetCurrentField(mode);

  CStr note;
  if (!raised) note = text::FurnaceNotRaised;
  if (!serviceMode) note.AppendWithSeparator(text::FurnaceNoPower, L" ");
  SetFieldText(Note, note);
  ShowField(Note, !note.IsEmpty());
  ShowField(ModePane, raised);
  ShowField(ServicePane, serviceMode);
}
