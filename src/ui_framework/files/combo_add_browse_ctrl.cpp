#include "ui_framework/files/combo_add_browse_ctrl.h"

#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_types.h"
#include "platform/file_system.h"
#include "texts/file_selector.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/files/file_selector.h"

namespace {

constexpr auto kBullet = L"\u2022 ";

/// The modes of the file manager's accepted creators.
enum CreatorCategory { ChemisorptionCreators = 1, GasAdsorptionCreators = 2 };

/// Keeps the parameters of one family of instruments out of a document of the other.
void ExcludeOtherFamily(CFileSelector& selector) {
  const SubsetType active = CFileLocations::Get() ? CFileLocations::Get()->GetActiveDocumentType() : subset_type::File;
  if (active == subset_type::GasAdsSample) selector.ExcludeCreatorCategory(ChemisorptionCreators);
  if (active == subset_type::ChemSample) selector.ExcludeCreatorCategory(GasAdsorptionCreators);
}

}  // namespace

CComboAddBrowseCtrl::CComboAddBrowseCtrl(int id, CStr* name, const SFileListEntry& location, const CStr& pattern)
    : CKQComboBoxField(id), name_(name ? name : &ownName_), location_(location), pattern_(pattern) {}

CStr CComboAddBrowseCtrl::GetItemText(int index) const {
  const CStr text = CKQComboBoxField::GetItemText(index);
  return text.StartsWith(kBullet) ? text.From(CStr(kBullet).GetLength()) : text;
}

void CComboAddBrowseCtrl::ResetContent() {
  CKQComboBoxField::ResetContent();
  paths_.clear();
}

int CComboAddBrowseCtrl::AddFile(const CStr& name, const CFileSpec& path, bool select) {
  if (path.IsEmpty()) return AddItem(name, kNoFile, select);
  paths_.push_back(path);
  return AddItem(name, static_cast<int>(paths_.size()) - 1, select);
}

void CComboAddBrowseCtrl::AddBrowseEntry() { InsertItem(GetCount(), kBullet + CStr(text::BrowseEntry), kNoFile); }

bool CComboAddBrowseCtrl::IsBrowseEntry(int index) const {
  return GetItemData(index) == kNoFile && GetItemText(index) == CStr(text::BrowseEntry);
}

CFileSpec CComboAddBrowseCtrl::GetItemPath(int index) const {
  const int path = GetItemData(index);
  return path >= 0 && path < std::ssize(paths_) ? paths_[path] : CFileSpec();
}

FileSelectorItems CComboAddBrowseCtrl::ListFiles() const {
  FileSelectorItems items;
  CFileLocations* locations = CFileLocations::Get();
  if (!locations) return items;
  const CFileSpec pattern(pattern_);
  const EFileCategory category = CFileTypeData::FindByPattern(pattern).category;
  const SFileListEntry& folder = category == EFileCategory::Other ? location_ : locations->GetFileType(category);
  locations->GetFileManager().QueryDirectory(folder.path, items);
  std::erase_if(items, [&](const CFileSelectorItem& item) { return !pattern.HasSameExtension(item.fileName); });
  return items;
}

bool CComboAddBrowseCtrl::CheckFolders() {
  constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
  const CStr folder = location_.GetFolderText();
  const std::optional<SFileStatus> status = GetFileStatus(folder);
  const std::int64_t stamp = status ? status->modified * kNanosecondsPerSecond + status->modifiedNanoseconds : 0;
  const bool moved = std::exchange(watchedFolder_, folder) != folder;
  return std::exchange(folderStamp_, stamp) != stamp || moved;
}

bool CComboAddBrowseCtrl::GetSelectedFile(CFileSpec& file, bool noBrowse) {
  BrowseIfSelected();
  int index = GetCurSel();
  if (GetItemPath(index).IsEmpty()) {
    if (noBrowse) return false;
    for (index = GetCount() - 1; index >= 0; --index) {
      if (!GetItemPath(index).IsEmpty() && GetItemText(index) == *name_) break;
    }
    if (index < 0) return false;
  }
  *name_ = GetItemText(index);
  file = GetItemPath(index);
  return true;
}

void CComboAddBrowseCtrl::Browse(AttributeId nameAttribute) {
  if (!IsBrowseEntry(GetCurSel())) return;
  const CFileSpec path = AskForFile();
  if (path.IsEmpty()) {
    SelectItem(IsBrowseEntry(0) ? kNoSelection : 0);
    return;
  }
  CStr name = SFileIdentity::Read(path).attributes.GetValue(nameAttribute);
  if (name.IsEmpty()) name = path.GetBaseName();
  if (IsBrowseEntry(GetCount() - 1)) DeleteItem(GetCount() - 1);
  const int index = AddFile(name, path);
  AddBrowseEntry();
  SelectItem(index >= 0 ? index : FindStringExact(name));
  *name_ = name;
}

CFileSpec CComboAddBrowseCtrl::AskForFile() {
  CFileSelectorOptions options = ExistingFileKind(ESelectorKind::OpenParameters);
  options.title = text::SelectorOpenTitle;
  options.okCaption = text::SelectorSelectButton;
  options.multiSelect = false;

  const CFileSpec pattern(pattern_);
  CFileSelector selector(options, location_.path.WithFileName(L"*" + pattern.GetExtension()), nullptr, 0, {}, GetWnd());
  const EFileType type = CFileTypeData::FindByPattern(pattern).type;
  if (type != EFileType::Adsorptive) ExcludeOtherFamily(selector);
  selector.AddFileTypeFilter(type);
  selector.Run();
  return selector.GetSelectedPath();
}
