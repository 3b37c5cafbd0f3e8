// The editor of a repeat step.

#include "degas/steps/repeat_step.h"
#include "degas/ui/steps/step_dialog.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control {
  ByCount = 152,
  UntilStable = 153,
  Count = 154,
  MaxRepeats = 155,
  Slope = 156,
  SlopeLabel = 157,
  SlopeUnit = 158,
  Interval = 159,
  IntervalLabel = 160,
  IntervalUnit = 161,
  StablePoints = 162,
  StablePointsLabel = 163,
  Variant0 = 164,
  Variant1 = 165,
};

const Template kRepeatForm{
    7043, L"Repeat", [] {
      return Column{
          Radio{ByCount, L"Repeat a &number of times"},
          Indent{Rows{{Label{L"&Times:"}, Edit{Count}}}},
          Radio{UntilStable, L"Repeat until the pressure is &stable"},
          Indent{Column{
              Rows{
                  {Label{L"&At most:"}, Edit{MaxRepeats}, Unit{L"times"}},
                  {Label{SlopeLabel, L"&Pressure change below:"}, Edit{Slope}, Unit{SlopeUnit, L"mmHg"}},
                  {Label{IntervalLabel, L"&Reading every:"}, Edit{Interval}, Unit{IntervalUnit, L"s"}},
                  {Label{StablePointsLabel, L"Rea&dings:"}, Edit{StablePoints}},
              },
              Radio{Variant0, L"The change between the first and last readings"},
              Radio{Variant1, L"The slope &fitted through the readings"},
          }},
          OkCancel{},
      };
    }};

}  // namespace

bool CScrDSGRepeatStart::Edit(QWidget* parent, bool editable, CScrRecordBlockList*, bool) {
  CDSGStepDialog dialog(parent, kRepeatForm, editable, *this);
  auto* kindField = dialog.AddField<CKQRadioField>(ByCount, UntilStable, &kind);
  kindField->EnableWhenSelected(dialog.AddField<CKQNumericEditField>(Count, &count), ByCount);
  for (CKQField* field : std::initializer_list<CKQField*>{
           dialog.AddField<CKQNumericEditField>(MaxRepeats, &maxRepeats),
           dialog.AddField<CKQNumericEditField>(Slope, &slopeLimit, SlopeLabel),
           dialog.AddField<CKQNumericEditField>(Interval, &interval, IntervalLabel),
           dialog.AddField<CKQNumericEditField>(StablePoints, &stablePoints, StablePointsLabel),
           dialog.AddField<CKQRadioField>(Variant0, Variant1, &variant),
       })
    kindField->EnableWhenSelected(field, UntilStable);
  return dialog.RunModal();
}
