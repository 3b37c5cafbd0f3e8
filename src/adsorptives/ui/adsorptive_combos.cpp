#include "adsorptives/ui/adsorptive_combos.h"

#include <algorithm>

#include "ui_framework/files/file_locations.h"

namespace {

constexpr int kNamedEntry = -1;

}  // namespace

CAdsorptiveComboBox::CAdsorptiveComboBox(int id, const CStr& name)
    : CKQComboBoxField(id), files_(ListAdsorptiveFiles()) {
  Fill(name);
}

void CAdsorptiveComboBox::Fill(const CStr& name) {
  ResetContent();
  const auto isNamed = [&](const SAdsorptiveFile& file) { return !name.IsEmpty() && file.name == name; };
  if (std::ranges::none_of(files_, isNamed)) AddItem(name, kNamedEntry, true);
  for (int i = 0; i < std::ssize(files_); ++i) AddItem(files_[i].name, i, isNamed(files_[i]));
}

bool CAdsorptiveComboBox::IsNamedEntrySelected() const {
  return GetCurSel() != kNoSelection && GetItemData(GetCurSel()) == kNamedEntry;
}

CGasAdsAdsorptiveData* CAdsorptiveComboBox::GetSelectedAdsorptive() {
  const int index = GetItemData(GetCurSel());
  if (index < 0) return nullptr;
  const CFileSpec& path = files_[index].path;
  if (!loaded_ || loaded_->GetFileSpec() != path)
    loaded_ = CGasAdsAdsorptiveData::Open(GetAdsorptiveFileManager(), path);
  return loaded_.get();
}

bool GasList::AddUnique(const CStr& formula) {
  return std::ranges::none_of(*this, [&](const CStr& known) { return known.EqualsNoCase(formula); }) && Add(formula);
}

GasComboBox::GasComboBox(int id, const GasList& gases, const CStr& formula)
    : CComboAddBrowseCtrl(id, nullptr, FolderOf(EFileCategory::Adsorptive), kAdsorptiveFilePattern) {
  for (const CStr& gas : gases) GasComboBox::AddFile(gas, {}, gas.EqualsNoCase(formula));
  AddBrowseEntry();
}

GasList GasComboBox::BuildGasList(const CFileSpec& folder) {
  GasList gases;
  for (const SAdsorptiveFile& file : ListAdsorptiveFiles(folder)) {
    if (!file.formula.IsEmpty()) gases.AddUnique(file.formula);
  }
  return gases;
}

bool GasComboBox::OnSelChange() {
  BrowseIfSelected();
  return true;
}

int GasComboBox::AddFile(const CStr& formula, const CFileSpec& /*path*/, bool select) {
  return gases_.AddUnique(formula) ? AddItem(formula, gases_.GetCount() - 1, select) : kNoSelection;
}

CLocalAdsorptiveCombo::CLocalAdsorptiveCombo(int id, CGasAdsAdsorptiveData* adsorptive)
    : CComboAddBrowseCtrl(id, nullptr, FolderOf(EFileCategory::Adsorptive), kAdsorptiveFilePattern),
      adsorptive_(adsorptive),
      saved_(*adsorptive) {}

void CLocalAdsorptiveCombo::Refill() {
  CheckFolders();
  ResetContent();
  *GetBoundName() = adsorptive_->Name;
  AddFile(adsorptive_->Name, {}, true);
  for (const SAdsorptiveFile& file : ListAdsorptiveFiles()) AddFile(file.name, file.path);
  AddBrowseEntry();
}

bool CLocalAdsorptiveCombo::OnSelChange() {
  Browse();
  const CFileSpec path = GetItemPath(GetCurSel());
  const bool replaced = !path.IsEmpty() && adsorptive_->AssignFromFile(path);
  if (replaced && resetProperties_) adsorptive_->ResetProperties();
  Refill();
  return replaced;
}

void CLocalAdsorptiveCombo::OnEditChange() {
  CComboAddBrowseCtrl::OnEditChange();
  adsorptive_->SetIdentification(GetEditText());
}

void CLocalAdsorptiveCombo::OnDropDown() {
  if (CheckFolders() || GetItemText(0) != adsorptive_->Name) Refill();
}
