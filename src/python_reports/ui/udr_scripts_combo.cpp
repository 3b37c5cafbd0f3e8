#include "python_reports/ui/udr_scripts_combo.h"

#include "texts/degas_conditions.h"

CUDRScriptsCombo::CUDRScriptsCombo(int id, std::shared_ptr<CUDRScripts> scripts, std::shared_ptr<SUDRConfigBase> slot)
    : CKQComboBoxField(id), scripts_(std::move(scripts)), slot_(std::move(slot)) {}

void CUDRScriptsCombo::Fill() {
  if (slot_->enabled != scripts_->Contains(slot_->scriptId)) slot_->ChooseScript(CUDRScripts::kNone);
  ResetContent();
  AddItem(text::NoneChosen, CUDRScripts::kNone);
  for (const CUDRScripts::SEntry& script : scripts_->GetEntries()) AddItem(script.name, script.id);
  SelectItem(std::max(FindItemData(slot_->scriptId), 0));
}

bool CUDRScriptsCombo::HasValidSelection() const {
  return GetCurSel() != kNoSelection && GetCount() <= scripts_->GetCapacity() + 1;
}

bool CUDRScriptsCombo::OnSelectionChanged() {
  const int32_t before = slot_->scriptId;
  slot_->ChooseScript(HasValidSelection() ? GetItemData(GetCurSel()) : CUDRScripts::kNone);
  return slot_->scriptId != before;
}
