#include "ui_framework/files/file_select_combo_field.h"

#include <algorithm>

#include "foundation/format.h"
#include "texts/file_selector.h"
#include "ui_framework/files/file_locations.h"

CFileSelectComboField::CFileSelectComboField(int id, const SFileListEntry& location, CStr* name, const CStr& pattern,
                                             bool keepCurrent, const CStr& creator)
    : CComboAddBrowseCtrl(id, name, location, pattern), keepCurrent_(keepCurrent), creator_(creator) {}

CFileSelectComboField::CFileSelectComboField(int id, EFileCategory category, CStr* name, bool keepCurrent,
                                             const CStr& creator)
    : CFileSelectComboField(id, FolderOf(category), name, CFileTypeData::Lookup(category).pattern, keepCurrent,
                            creator) {}

void CFileSelectComboField::Refresh(bool force) {
  if (!CheckFolders() && !force) return;
  const CStr name = *GetBoundName();
  ResetContent();
  if (keepCurrent_ && !name.IsEmpty()) AddFile(name, {}, true);
  Fill();
  if (GetCurSel() == kNoSelection && !name.IsEmpty()) SelectItem(FindStringExact(name));
  AddBrowseEntry();
}

void CFileSelectComboField::SetSelectedFileText(const CStr& name) {
  *GetBoundName() = name;
  Refresh(true);
}

CStr CFileSelectComboField::GetListedName(const CFileSpec& file) const {
  for (int index = 0; index < GetCount(); ++index) {
    if (!file.IsEmpty() && GetItemPath(index) == file) return GetItemText(index);
  }
  return {};
}

bool CFileSelectComboField::OnSelChange() {
  Browse();
  return !GetItemPath(GetCurSel()).IsEmpty();
}

void CFileSelectComboField::Fill() {
  std::vector<std::pair<CStr, CFileSpec>> entries;
  for (const CFileSelectorItem& item : ListFiles()) {
    if ((!creator_.IsEmpty() && item.creator != creator_) || !AcceptFile(item.GetPath())) continue;
    entries.emplace_back(item.description.IsEmpty() ? item.GetPath().GetBaseName() : item.description, item.GetPath());
  }
  for (bool first = true; const auto& [name, path] : entries) {
    const bool shared = namesApart_ && std::ranges::count(entries, name, &std::pair<CStr, CFileSpec>::first) > 1;
    AddFile(shared ? CStr(LoadFormat(text::EntryWithFileName) % name % path.GetFileName()) : name, path,
            std::exchange(first, false) && GetBoundName()->IsEmpty());
  }
}

void CMethodCombo::Fill() {
  if (CFileLocations* locations = CFileLocations::Get()) {
    AddFile(text::DefaultMethodEntry, locations->GetOpenSubsetPath(documentType_));
  }
  CFileSelectComboField::Fill();
}
