#include "chemisorption_method/conditions/ui/dosing_editor.h"

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control {
  LimitQuantity = 140,
  MaxIncrement,
  MaxIncrementLabel,
  MaxIncrementUnit,
  FixedDoses,
  Dose,
  DoseLabel,
  DoseUnit,
  Delay,
  DelayLabel,
  DelayUnit,
  Absolute = 11627,
  AbsoluteLabel = 11630,
  AbsoluteUnit,
  Relative,
  RelativeLabel,
  RelativeUnit,
  DelayGroup = 11640,
  MinDelay,
  MinDelayLabel,
  MinDelayUnit,
  MaxDelay,
  MaxDelayLabel,
  MaxDelayUnit,
};

Element DosingForm(Cells limits) {
  limits.insert(limits.begin(), Group{L"Tolerance of the target pressures",
                                      Rows{
                                          NumberRow(L"&Absolute:", Absolute, AbsoluteLabel, AbsoluteUnit),
                                          NumberRow(L"&Relative:", Relative, RelativeLabel, RelativeUnit),
                                      }});
  limits.push_back(Group{DelayGroup, L"Equilibration delay",
                         Rows{
                             NumberRow(L"Mi&nimum:", MinDelay, MinDelayLabel, MinDelayUnit),
                             NumberRow(L"Ma&ximum:", MaxDelay, MaxDelayLabel, MaxDelayUnit),
                         }});
  return Column(std::move(limits));
}

Element FixedDosesCheck() { return Check{FixedDoses, L"Give &fixed doses at low pressure"}; }
Cells DoseRow() { return NumberRow(L"&Dose amount:", Dose, DoseLabel, DoseUnit); }

const Template kPlainForm{12650, L"Dosing", [] { return DosingForm({}); }};
const Template kDelayForm{14019, L"Dosing", [] {
                            return DosingForm({
                                FixedDosesCheck(),
                                Indent{Rows{DoseRow(), NumberRow(L"Dose dela&y:", Delay, DelayLabel, DelayUnit)}},
                            });
                          }};
const Template kLimitForm{
    14020, L"Dosing", [] {
      return DosingForm({
          Check{LimitQuantity, L"&Limit the quantity adsorbed between two points"},
          Indent{Rows{NumberRow(L"&Maximum increment:", MaxIncrement, MaxIncrementLabel, MaxIncrementUnit)}},
          FixedDosesCheck(),
          Indent{Rows{DoseRow()}},
      });
    }};

}  // namespace

int CDosingEditor::GetFormId(const CAnalysisConditions& conditions) {
  if (conditions.HasFeature(EFeature::DoseIncrementAndDelay)) return kDelayForm;
  return conditions.HasFeature(EFeature::MaxVolumeIncrement) ? kLimitForm : kPlainForm;
}

CDosingEditor::CDosingEditor(CEditorHost* host, CAnalysisConditions& conditions)
    : CConditionsPage(GetFormId(conditions), host, &conditions.dosing, conditions) {
  CDosingOptions& options = conditions.dosing;
  const auto addNumber = [this](int id, auto& value, int labelId, int unitId) {
    return Lockable(AddField<CKQNumericEditField>(id, &value, labelId, unitId));
  };
  addNumber(Absolute, options.absoluteTolerance, AbsoluteLabel, AbsoluteUnit);
  addNumber(Relative, options.relativeTolerance, RelativeLabel, RelativeUnit);
  if (HasControl(LimitQuantity)) {
    auto* increment = addNumber(MaxIncrement, options.maxVolumeIncrement, MaxIncrementLabel, MaxIncrementUnit);
    Lockable(AddField<CKQCheckField>(LimitQuantity, &options.useMaxVolumeIncrement))->EnableWhenChecked(increment);
  }
  if (HasControl(FixedDoses)) {
    auto* fixedDoses = AddField<CKQCheckField>(FixedDoses, &options.useDoseIncrement);
    fixedDoses->EnableWhenChecked(addNumber(Dose, options.doseIncrement, DoseLabel, DoseUnit));
    if (HasControl(Delay)) fixedDoses->EnableWhenChecked(addNumber(Delay, options.doseDelay, DelayLabel, DelayUnit));
    Lockable(fixedDoses);
  }
  if (conditions.HasFeature(EFeature::EquilibrationDelays)) {
    addNumber(MinDelay, options.minEquilibrationDelay, MinDelayLabel, MinDelayUnit);
    addNumber(MaxDelay, options.maxEquilibrationDelay, MaxDelayLabel, MaxDelayUnit);
  } else {
    ShowField(DelayGroup, false);
  }
  Open();
}
