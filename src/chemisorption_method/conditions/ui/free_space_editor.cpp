#include "chemisorption_method/conditions/ui/free_space_editor.h"

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control {
  Measured = 101,
  Entered,
  Warm = 103,
  WarmLabel,
  WarmUnit,
  EstimatedWarm = 106,
  EstimatedWarmLabel,
  EstimatedWarmUnit,
  EstimatedColdLabel = 113,
  EstimatedCold,
  EstimatedColdUnit,
  ColdLabel = 116,
  Cold,
  ColdUnit,
  Time = 615,
  TimeLabel,
  TimeUnit,
};

const Template kFreeSpaceForm{
    14011, L"Free Space", [] {
      return Column{
          Radio{Measured, L"&Measure the free space"},
          Indent{Rows{
              NumberRow(L"Es&timated free space:", EstimatedWarm, EstimatedWarmLabel, EstimatedWarmUnit),
              NumberRow(L"Est&imated cold free space:", EstimatedCold, EstimatedColdLabel, EstimatedColdUnit),
              NumberRow(L"E&vacuation time:", Time, TimeLabel, TimeUnit),
          }},
          Radio{Entered, L"&Enter the free space"},
          Indent{Rows{
              NumberRow(L"&Free space:", Warm, WarmLabel, WarmUnit),
              NumberRow(L"Col&d free space:", Cold, ColdLabel, ColdUnit),
          }},
      };
    }};

}  // namespace

int CFreeSpaceEditor::GetFormId(const CAnalysisConditions&) { return kFreeSpaceForm; }

CFreeSpaceEditor::CFreeSpaceEditor(CEditorHost* host, CAnalysisConditions& conditions)
    : CConditionsPage(kFreeSpaceForm, host, &conditions.freeSpace, conditions) {
  CFreeSpaceOptions& options = conditions.freeSpace;
  auto* type = AddField<CKQRadioField>(Measured, Entered, &options.type);
  const auto addNumber = [&](int button, int id, auto& value, int labelId, int unitId) {
    auto* field = Lockable(AddField<CKQNumericEditField>(id, &value, labelId, unitId));
    type->EnableWhenSelected(field, button);
    return field;
  };
  const bool hasCold = conditions.HasFeature(EFeature::ColdFreeSpace);
  addNumber(Measured, EstimatedWarm, options.estimated.warm, EstimatedWarmLabel, EstimatedWarmUnit);
  addNumber(Measured, EstimatedCold, options.estimated.cold, EstimatedColdLabel, EstimatedColdUnit)->Show(hasCold);
  addNumber(Measured, Time, options.evacuationTime, TimeLabel, TimeUnit)
      ->Show(conditions.HasFeature(EFeature::FreeSpaceEvacuationTime));
  addNumber(Entered, Warm, options.entered.warm, WarmLabel, WarmUnit);
  addNumber(Entered, Cold, options.entered.cold, ColdLabel, ColdUnit)->Show(hasCold);
  SetCurrentField(Lockable(type));
  Open();
}
