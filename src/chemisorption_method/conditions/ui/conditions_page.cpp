#include "chemisorption_method/conditions/ui/conditions_page.h"

#include "chemisorption_method/collected/ui/collected_data_follower.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/storage/coord_subset.h"

CConditionsPage::CConditionsPage(int templateId, CEditorHost* host, CDataContainer* record, const CCoordSubset& owner)
    : CKQIEditor(templateId, host, record, owner.GetFileManager(), owner.GetFileSpec()),
      owner_(owner),
      lockBits_(owner.HasFeature(EFeature::EditableDuringAnalysis) ? kLockedWithData : kLockedOnceStarted) {
  if (auto* sample = dynamic_cast<COrdaneSample*>(owner.GetParent()))
    points_ = std::make_unique<CollectedDataFollower>(sample->GetCollectedData(), [this] { ApplyCurrentLockState(); });
}

CConditionsPage::~CConditionsPage() = default;

int CConditionsPage::ApplyLockState(unsigned status, bool disableOnly) {
  status_ = CSampleBase::GetLockingStatus(&owner_, status);
  return LockPage(status_, disableOnly);
}

int CConditionsPage::LockPage(unsigned status, bool disableOnly) {
  return CKQIEditor::ApplyLockState(status, disableOnly);
}

void CConditionsPage::Open() {
  InitView();
  ApplyCurrentLockState();
}
