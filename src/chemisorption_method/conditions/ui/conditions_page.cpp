#include "chemisorption_method/conditions/ui/conditions_page.h"

#include "foundation/storage/coord_subset.h"

CConditionsPage::CConditionsPage(int templateId, CEditorHost* host, CDataContainer* record, const CCoordSubset& owner)
    : CKQIEditor(templateId, host, record, owner.GetFileManager(), owner.GetFileSpec()),
      lockBits_(owner.HasFeature(EFeature::EditableDuringAnalysis) ? kLockedWithData : kLockedOnceStarted) {}

int CConditionsPage::ApplyLockState(unsigned status, bool disableOnly) {
  status_ = status;
  return CKQIEditor::ApplyLockState(status, disableOnly);
}

void CConditionsPage::Open() {
  InitView();
  ApplyCurrentLockState();
}
