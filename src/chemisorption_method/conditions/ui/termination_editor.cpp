#include "chemisorption_method/conditions/ui/termination_editor.h"

#include "adsorptives/ui/adsorptive_combos.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { Backfill = 14500, GasLabel, Cool, Gas = 12661 };

const Template kTerminationForm{14010, L"Termination", [] {
                                  return Column{
                                      Check{Backfill, L"&Backfill the sample tube at the end of the analysis"},
                                      Indent{Rows{{Label{GasLabel, L"Backfill &gas:"}, Combo{Gas}}}},
                                      Check{Cool, L"Cool the sample &down after an analysis in the furnace"},
                                  };
                                }};

}  // namespace

int CTerminationEditor::GetFormId(const CAnalysisConditions&) { return kTerminationForm; }

CTerminationEditor::CTerminationEditor(CEditorHost* host, CAnalysisConditions& conditions)
    : CConditionsPage(kTerminationForm, host, &conditions.termination, conditions),
      gas_(AddField<CLocalAdsorptiveCombo>(Gas, &conditions.termination.backfillGas)) {
  CTerminationOptions& options = conditions.termination;
  auto* backfill = AddField<CKQCheckField>(Backfill, &options.backfill);
  for (CKQField* field : std::initializer_list<CKQField*>{AddField<CKQStaticField>(GasLabel), gas_}) {
    field->Show(conditions.HasFeature(EFeature::TerminationBackfillGas));
    RegisterLockControl(field, kLockedOnceStarted);
    backfill->AddRule(field, [this, &options] {
      return NKQActionField::When(options.backfill && (GetStatus() & kLockedOnceStarted) == 0);
    });
  }
  Lockable(backfill);
  Lockable(AddField<CKQCheckField>(Cool, &options.coolSample));
  Open();
}

void CTerminationEditor::RevertData() {
  gas_->RestoreSaved();
  CConditionsPage::RevertData();
}
