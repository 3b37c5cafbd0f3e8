#include "chemisorption_method/conditions/ui/gas_combos.h"

#include "chemisorption_method/conditions/gas_description.h"
#include "ui_framework/files/file_locations.h"

CGasComboBox::CGasComboBox(int id, GasDescription* gas)
    : CComboAddBrowseCtrl(id, &gas->name, FolderOf(EFileCategory::Adsorptive), kAdsorptiveFilePattern), gas_(gas) {}

void CGasComboBox::UpdateControl() {
  CheckFolders();
  ResetContent();
  AddFile(gas_->name, {}, true);
  for (const SAdsorptiveFile& file : ListAdsorptiveFiles()) AddFile(file.name, file.path);
  AddBrowseEntry();
}

bool CGasComboBox::OnSelChange() {
  // Browsing renames the description before the file is known to be readable.
  const CStr name = gas_->name;
  Browse();
  gas_->name = name;

  const CFileSpec path = GetItemPath(GetCurSel());
  const auto chosen = path.IsEmpty() ? nullptr : CGasAdsAdsorptiveData::Open(GetAdsorptiveFileManager(), path);
  if (chosen) {
    *gas_ = GasDescription(chosen->Name, chosen->Formula, chosen->MassFlowConstant.GetValue(),
                           chosen->MaxManifoldPressure.GetValue(), chosen->GetKalrezFlag());
  }
  UpdateControl();
  return chosen != nullptr;
}

void CGasComboBox::OnDropDown() {
  if (CheckFolders()) UpdateControl();
}

bool CLigarAdsorptiveCombo::OnSelChange() {
  using enum SAdsorptiveValues::EDosingMode;
  if (!CLocalAdsorptiveCombo::OnSelChange()) return false;
  // Taking a file's values has applied the product's other limits already.
  CGasAdsAdsorptiveData& gas = *GetAdsorptive();
  if (gas.DosingMode == PsatTube && !gas.HasFeature(EFeature::DosingFromPsatTube)) gas.DosingMode = Normal;
  return true;
}
