#include "chemisorption_method/conditions/ui/conditions_file_combo.h"

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "foundation/storage/subset_file.h"
#include "samples/sample_status.h"
#include "ui_framework/fields/static_field.h"

namespace {

CStr CreatorOf(const CCoordSubset& subset) {
  return subset.GetSubsetFile() ? subset.GetSubsetFile()->GetAttribute(attribute::Creator) : CStr();
}

}  // namespace

CConditionsFileCombo::CConditionsFileCombo(int id, CAnalysisConditions* conditions, std::function<void()> onLoaded)
    : CFileSelectComboField(id, EFileCategory::AnalysisConditions, &conditions->description, true,
                            CreatorOf(*conditions)),
      conditions_(conditions),
      onLoaded_(std::move(onLoaded)) {}

bool CConditionsFileCombo::OnSelChange() {
  // Choosing renames the conditions before the file is known to be readable.
  const CStr description = conditions_->GetDescription();
  const bool chosen = CFileSelectComboField::OnSelChange();
  conditions_->SetDescription(description);

  const bool loaded = chosen && conditions_->ImportFrom(GetItemPath(GetCurSel()));
  UpdateControl();
  if (loaded) onLoaded_();
  return loaded;
}

CNoviceAnalysisCondSubEditor::CNoviceAnalysisCondSubEditor(CKQBaseView* view, CAnalysisConditions* conditions,
                                                           int comboId, int labelId)
    : CSubEditor(view) {
  AddField<CConditionsFileCombo>(comboId, conditions, [view] {
    view->UpdateControls();
    view->SetModified(true);
  });
  if (labelId != 0) AddField<CKQStaticField>(labelId);
  // As in the full editor: conditions chosen later would give the points of entered data another gas.
  for (CKQField* field : GetFields())
    view->RegisterLockControl(field, sample_status::Complete | sample_status::Analyzing | sample_status::Entered);
  view->InitView();
}

CSubEditor* CAnalysisConditions::CreateNoviceSubEditor(CKQBaseView* view, int comboId, int labelId) {
  return new CNoviceAnalysisCondSubEditor(view, this, comboId, labelId);
}
