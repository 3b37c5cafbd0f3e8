#include "chemisorption_method/conditions/ui/temperature_editor.h"

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control {
  Furnace = 14400,
  External,
  TargetLabel,
  Target,
  TargetUnit,
  RateLabel,
  Rate,
  RateUnit,
  ExternalNote,
  HeldLabel,
  Held,
  HeldUnit,
};

const Template kTemperatureForm{14009, L"Temperature", [] {
                                  return Column{
                                      Radio{Furnace, L"Heat the sample with the &furnace"},
                                      Indent{Rows{
                                          NumberRow(L"Analysis &temperature:", Target, TargetLabel, TargetUnit),
                                          NumberRow(L"&Heating rate:", Rate, RateLabel, RateUnit),
                                      }},
                                      Radio{External, L"Control the temperature &externally"},
                                      Indent{
                                          Label{ExternalNote, L"Hold the sample at this temperature, as with a bath."},
                                          Rows{NumberRow(L"Analysis te&mperature:", Held, HeldLabel, HeldUnit)},
                                      },
                                  };
                                }};

}  // namespace

int CTemperatureEditor::GetFormId(const CAnalysisConditions&) { return kTemperatureForm; }

CTemperatureEditor::CTemperatureEditor(CEditorHost* host, CAnalysisConditions& conditions)
    : CConditionsPage(kTemperatureForm, host, &conditions.temperature, conditions) {
  CTemperatureOptions& options = conditions.temperature;
  auto* control = AddField<CKQRadioField>(Furnace, External, &options.controlType);
  const auto addTemperature = [&](int id, DTaskTemperature& value, int labelId, int unitId) {
    return Lockable(AddField<CKQNumericEditField>(id, &value, labelId, unitId))
        ->SetRange(value.GetMin(), conditions.GetMaxTaskTemperature());
  };
  control->EnableWhenSelected(addTemperature(Target, options.furnaceTemperature, TargetLabel, TargetUnit), Furnace);
  control->EnableWhenSelected(Lockable(AddField<CKQNumericEditField>(Rate, &options.heatingRate, RateLabel, RateUnit)),
                              Furnace);
  control->EnableWhenSelected(Lockable(AddField<CKQStaticField>(ExternalNote)), External);
  control->EnableWhenSelected(addTemperature(Held, options.externalTemperature, HeldLabel, HeldUnit), External);
  RegisterLockControl(control, kLockedOnceStarted);
  SetCurrentField(control);
  Open();
}
