// The editor of a wait step.

#include <set>

#include "degas/steps/wait_step.h"
#include "degas/ui/steps/step_dialog.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using EType = CScrDSGWait::EType;

enum Control {
  FirstType = 236,
  LastType = 246,
  Minutes = 247,
  MinutesLabel = 248,
  Seconds = 249,
  SecondsLabel = 250,
  Prompt = 251,
  Below = 252,
  Above = 253,
  Target = 254,
  TargetLabel = 255,
  BelowWithTimeout = 256,
  AboveWithTimeout = 257,
  TargetWithTimeout = 258,
  TargetWithTimeoutLabel = 259,
  PressureTimeout = 260,
  PressureTimeoutLabel = 261,
  SlopeTimeout = 262,
  SlopeTimeoutLabel = 263,
  Gauge0 = 264,
  Gauge1 = 265,
  SlopeLabel = 266,
  Slope = 267,
  SlopeUnit = 268,
  Temperature = 269,
  TemperatureLabel = 270,
  TemperatureWithTimeout = 271,
  TemperatureWithTimeoutLabel = 272,
  TemperatureTimeout = 273,
  TemperatureTimeoutLabel = 274,
  TemperatureTimeoutUnit = 275,
  TempSlopeTimeout = 276,
  TempSlopeTimeoutLabel = 277,
  Mantle = 278,
  MantleLabel = 279,
  MantleUnit = 280,
  TempSlope = 281,
  TempSlopeLabel = 282,
  TempSlopeUnit = 283,
  // The units of the values that the type lines and the pressure group hold.
  MinutesUnit = 290,
  SecondsUnit = 291,
  TargetUnit = 292,
  TargetWithTimeoutUnit = 293,
  PressureTimeoutUnit = 294,
  SlopeTimeoutUnit = 295,
  TemperatureUnit = 296,
  TemperatureWithTimeoutUnit = 297,
  TempSlopeTimeoutUnit = 298,
};

constexpr int TypeButton(EType type) { return FirstType + static_cast<int>(type); }

/// A wait type's button, and beside it what that type waits for.
Cells TypeLine(EType type, const wchar_t* caption, Cells values = {}) {
  Cells cells{Radio{TypeButton(type), caption}};
  for (Element& value : values) cells.push_back(std::move(value));
  return cells;
}

const Template kWaitForm{
    7041, L"Wait", [] {
      return Column{
          Row{
              Group{L"Wait for",
                    Rows{
                        TypeLine(EType::Minutes, L"A time in &minutes",
                                 {Label{MinutesLabel, L"Time:"}, Edit{Minutes}, Unit{MinutesUnit}}),
                        TypeLine(EType::Seconds, L"A time in &seconds",
                                 {Label{SecondsLabel, L"Time:"}, Edit{Seconds}, Unit{SecondsUnit}}),
                        TypeLine(EType::Prompt, L"The &operator", {Label{L"Prompt:"}, TextEdit{Prompt}.Chars(30)}),
                        TypeLine(EType::Pressure, L"A &pressure",
                                 {Label{TargetLabel, L"Target:"}, Edit{Target}, Unit{TargetUnit},
                                  Radio{Below, L"Below"}, Radio{Above, L"Above"}}),
                        TypeLine(EType::PressureSlope, L"A steady p&ressure"),
                        TypeLine(EType::PressureWithTimeout, L"A pressure, with a &time-out",
                                 {Label{TargetWithTimeoutLabel, L"Target:"}, Edit{TargetWithTimeout},
                                  Unit{TargetWithTimeoutUnit}, Radio{BelowWithTimeout, L"Below"},
                                  Radio{AboveWithTimeout, L"Above"}}),
                        TypeLine(EType::PressureSlopeWithTimeout, L"A steady pressure, with a t&ime-out",
                                 {Label{SlopeTimeoutLabel, L"Time-out:"}, Edit{SlopeTimeout}, Unit{SlopeTimeoutUnit}}),
                        TypeLine(EType::Temperature, L"A &heater temperature",
                                 {Label{TemperatureLabel, L"Target:"}, Edit{Temperature}, Unit{TemperatureUnit}}),
                        TypeLine(EType::TemperatureSlope, L"A steady h&eater temperature"),
                        TypeLine(EType::TemperatureWithTimeout, L"A heater temperature, with a time-o&ut",
                                 {Label{TemperatureWithTimeoutLabel, L"Target:"}, Edit{TemperatureWithTimeout},
                                  Unit{TemperatureWithTimeoutUnit}}),
                        TypeLine(EType::TemperatureSlopeWithTimeout, L"A steady heater temperature, &with a time-out",
                                 {Label{TempSlopeTimeoutLabel, L"Time-out:"}, Edit{TempSlopeTimeout},
                                  Unit{TempSlopeTimeoutUnit}}),
                    }},
          },
          Group{
              L"Pressure",
              Rows{
                  {Label{PressureTimeoutLabel, L"Time-out of a pressure wait:"}, Edit{PressureTimeout},
                   Unit{PressureTimeoutUnit}},
                  {Label{SlopeLabel, L"Steady when it changes less than:"}, Edit{Slope}, Unit{SlopeUnit, L"mmHg/min"}},
                  {Label{L"Read by:"}, Radio{Gauge0, L"The pressure transducer"}, Radio{Gauge1, L"The vacuum gauge"}},
              }},
          Group{L"Heater",
                Rows{
                    {Label{MantleLabel, L"Heater:"}, Edit{Mantle}, Unit{MantleUnit, L"(1 to 6)"}},
                    {Label{TemperatureTimeoutLabel, L"Time-out of a temperature wait:"}, Edit{TemperatureTimeout},
                     Unit{TemperatureTimeoutUnit}},
                    {Label{TempSlopeLabel, L"Steady when it changes less than:"}, Edit{TempSlope}, Unit{TempSlopeUnit}},
                }},
          OkCancel{},
      };
    }};

}  // namespace

bool CScrDSGWait::Edit(QWidget* parent, bool editable, CScrRecordBlockList*, bool) {
  CDSGStepDialog dialog(parent, kWaitForm, editable, *this);
  auto* typeField = dialog.AddField<CKQRadioField>(FirstType, LastType, &type);
  const auto when = [typeField](EType only, CKQField* field) {
    typeField->EnableWhenSelected(field, TypeButton(only));
  };
  // The fields that more than one type uses are enabled while the type is one of a set.
  const auto whenAny = [this, typeField](std::set<EType> types, CKQField* field) {
    typeField->AddRule(field, [this, types] { return NKQActionField::When(types.contains(type)); });
  };

  when(EType::Minutes, dialog.AddField<CKQNumericEditField>(Minutes, &minutes, MinutesLabel, MinutesUnit));
  when(EType::Seconds, dialog.AddField<CKQNumericEditField>(Seconds, &seconds, SecondsLabel, SecondsUnit));
  when(EType::Prompt, dialog.AddField<CKQTextEditField>(Prompt, &prompt, 0, input::kParagraphs));
  when(EType::Pressure, dialog.AddField<CKQRadioField>(Below, Above, &condition));
  when(EType::Pressure, dialog.AddField<CKQNumericEditField>(Target, &target, TargetLabel, TargetUnit));
  when(EType::PressureWithTimeout,
       dialog.AddField<CKQRadioField>(BelowWithTimeout, AboveWithTimeout, &conditionWithTimeout));
  when(EType::PressureWithTimeout, dialog.AddField<CKQNumericEditField>(TargetWithTimeout, &targetWithTimeout,
                                                                        TargetWithTimeoutLabel, TargetWithTimeoutUnit));
  when(EType::PressureWithTimeout, dialog.AddField<CKQNumericEditField>(PressureTimeout, &pressureTimeout,
                                                                        PressureTimeoutLabel, PressureTimeoutUnit));
  when(EType::PressureSlopeWithTimeout,
       dialog.AddField<CKQNumericEditField>(SlopeTimeout, &slopeTimeout, SlopeTimeoutLabel, SlopeTimeoutUnit));
  when(EType::Temperature,
       dialog.AddField<CKQNumericEditField>(Temperature, &temperature, TemperatureLabel, TemperatureUnit));
  when(EType::TemperatureWithTimeout,
       dialog.AddField<CKQNumericEditField>(TemperatureWithTimeout, &temperatureWithTimeout,
                                            TemperatureWithTimeoutLabel, TemperatureWithTimeoutUnit));
  when(EType::TemperatureWithTimeout,
       dialog.AddField<CKQNumericEditField>(TemperatureTimeout, &temperatureTimeout, TemperatureTimeoutLabel,
                                            TemperatureTimeoutUnit));
  when(EType::TemperatureSlopeWithTimeout,
       dialog.AddField<CKQNumericEditField>(TempSlopeTimeout, &temperatureSlopeTimeout, TempSlopeTimeoutLabel,
                                            TempSlopeTimeoutUnit));

  whenAny({EType::Pressure, EType::PressureSlope, EType::PressureWithTimeout, EType::PressureSlopeWithTimeout},
          dialog.AddField<CKQRadioField>(Gauge0, Gauge1, &gauge));
  whenAny({EType::PressureSlope, EType::PressureSlopeWithTimeout},
          dialog.AddField<CKQNumericEditField>(Slope, &pressureSlope, SlopeLabel));
  whenAny(
      {EType::Temperature, EType::TemperatureSlope, EType::TemperatureWithTimeout, EType::TemperatureSlopeWithTimeout},
      dialog.AddField<CKQNumericEditField>(Mantle, &mantle, MantleLabel));
  whenAny({EType::TemperatureSlope, EType::TemperatureSlopeWithTimeout},
          dialog.AddField<CKQNumericEditField>(TempSlope, &temperatureSlope, TempSlopeLabel, TempSlopeUnit));
  return dialog.RunModal();
}
