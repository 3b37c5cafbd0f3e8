#include "samples/repository/repository_map.h"

#include <algorithm>

#include "foundation/msg_box.h"
#include "foundation/storage/storage_hooks.h"
#include "platform/file_system.h"
#include "texts/repository.h"

namespace {

using CFileMap = CRepositoryMap::CFileMap;

constexpr std::wstring_view kTag = L"REPOSITORY MAP";

template <class Entry>
int AddUnique(TDynamicTableDC<Entry>& table, const CStr& folderName, const CStr& label) {
  for (const Entry& entry : table) {
    const bool sameFolder = entry.FolderName == folderName;
    if (!sameFolder && entry.Label != label) continue;
    CMsgBox::Error(sameFolder ? LoadFormat(text::RepositoryFolderTaken) % folderName
                              : LoadFormat(text::RepositoryLabelTaken) % label);
    return CRepositoryMap::kRefused;
  }
  return table.Add(Entry(folderName, label)) ? table.GetCount() - 1 : CRepositoryMap::kRefused;
}

template <class Entry, class Predicate>
void RemoveIf(TDynamicTableDC<Entry>& table, Predicate unwanted) {
  for (int index = table.GetCount() - 1; index >= 0; --index) {
    if (unwanted(table[index])) table.RemoveAt(index);
  }
}

std::vector<CStr> SubFolders(const CStr& folder) {
  std::vector<CStr> names;
  for (const SFileStatus& entry : ListFolder(folder)) {
    if (entry.isFolder) names.emplace_back(entry.name);
  }
  std::ranges::sort(names);
  return names;
}

/// Going by the folder's listing also keeps out a stored name, such as "..", that would lead out of the repository.
template <class Entry>
void RemoveMissing(TDynamicTableDC<Entry>& table, const CStr& folder) {
  const std::vector<CStr> present = SubFolders(folder);
  RemoveIf(table, [&](const Entry& entry) { return std::ranges::count(present, entry.FolderName) == 0; });
}

template <class Entry>
CStr NextFreeName(const TDynamicTableDC<Entry>& table, const CStr& folder) {
  for (int number = 1;; ++number) {
    const CStr name = MakeFormat(L"%08lu") % number;
    if (!GetFileStatus(folder + name) && std::ranges::count(table, name, &CFileMap::FolderName) == 0) return name;
  }
}

}  // namespace

void CRepositoryMap::CFileMap::SetDefaults() {
  FolderName.Empty();
  Label.Empty();
}

void CRepositoryMap::CTopLevel::SetDefaults() {
  CFileMap::SetDefaults();
  FileMaps.RemoveAll();
}

int CRepositoryMap::CTopLevel::AddFileMap(const CStr& folderName, const CStr& label) {
  return AddUnique(FileMaps, folderName, label);
}

void CRepositoryMap::CTopLevel::RemoveFileMaps(const CStr& folderName) {
  RemoveIf(FileMaps, [&](const CFileMap& entry) { return entry.FolderName == folderName; });
}

CStr CRepositoryMap::CTopLevel::GetSubFolderName(int index) const {
  return index >= 0 && index < FileMaps.GetCount() ? FileMaps[index].FolderName : CStr();
}

CRepositoryMap::CRepositoryMap(const CFileSpec& root) : mapFile_(root.WithFileName(L"rep_map.tvx")) {
  if (const auto& secureFile = GetStorageHooks().secureFile; secureFile && mapFile_.Exists()) secureFile(mapFile_);
  const Bytes bytes = ReadWholeFile(mapFile_.GetPath()).value_or(Bytes());
  ByteReader in(bytes);
  valid_ = Read(in);
  if (!valid_) {
    CMsgBox::Error(text::RepositoryMapUnreadable);
    return;
  }
  Prune();
  ByteWriter pruned;
  Write(pruned);
  // Operators who may only read the repository must be able to load an intact map.
  if (pruned.Data() != bytes || topLevels_.IsEmpty()) Save();
}

CFileSpec CRepositoryMap::RootIn(const CStr& repositoryFolder) {
  return CFileSpec().SetDirectory(repositoryFolder).GetDirectory() + L"sample/";
}

void CRepositoryMap::Prune() {
  RemoveMissing(topLevels_, GetRootFolder());
  for (CTopLevel& top : topLevels_) RemoveMissing(top.FileMaps, GetRootFolder() + top.FolderName);
}

bool CRepositoryMap::Save() {
  if (!valid_ || topLevels_.IsEmpty()) {
    CMsgBox::Error(valid_ ? text::RepositoryMapEmpty : text::RepositoryMapInvalid);
    return valid_ = false;
  }
  ByteWriter out;
  if (Write(out) && WriteFileAtomically(mapFile_.GetPath(), out.Data())) return true;
  CMsgBox::SystemError(LastFileError(), mapFile_);
  return false;
}

void CRepositoryMap::Generate() {
  topLevels_.RemoveAll();
  levelName1_ = L"Category";
  levelName2_ = L"Subcategory";
  for (const CStr& name : SubFolders(GetRootFolder())) {
    const int top = AddTopLevel(name, name);
    for (const CStr& inner : SubFolders(GetRootFolder() + name)) AddFileMap(top, inner, inner);
  }
  valid_ = true;
  Save();
}

int CRepositoryMap::AddTopLevel(const CStr& folderName, const CStr& label) {
  return AddUnique(topLevels_, folderName, label);
}

int CRepositoryMap::AddFileMap(int topLevel, const CStr& folderName, const CStr& label) {
  if (topLevel < 0 || topLevel >= topLevels_.GetCount()) return kRefused;
  return topLevels_[topLevel].AddFileMap(folderName, label);
}

CFileSpec CRepositoryMap::GetFolderPath(int topLevel, int fileMap) const {
  const CTopLevel& top = topLevels_[topLevel];
  return CFileSpec().SetDirectory(GetRootFolder() + top.FolderName + L"/" + top.GetSubFolderName(fileMap));
}

bool CRepositoryMap::FindPathIndices(const CStr& folder, int& topLevel, int& fileMap) const {
  const CFileSpec wanted = CFileSpec().SetDirectory(folder);
  for (topLevel = 0; topLevel < topLevels_.GetCount(); ++topLevel) {
    for (fileMap = 0; fileMap < topLevels_[topLevel].FileMaps.GetCount(); ++fileMap) {
      if (GetFolderPath(topLevel, fileMap) == wanted) return true;
    }
  }
  topLevel = fileMap = 0;
  return false;
}

bool CRepositoryMap::HasLabels(const CStr& label1, const CStr& label2) const {
  return std::ranges::any_of(topLevels_, [&](const CTopLevel& top) {
    return top.Label == label1 && std::ranges::count(top.FileMaps, label2, &CFileMap::Label) > 0;
  });
}

CStr CRepositoryMap::GetLevelKey(const CStr& folder) const {
  int top = 0;
  int inner = 0;
  if (!FindPathIndices(folder, top, inner)) return {};
  return MakeFormat(L"%s/%s:") % topLevels_[top].Label % topLevels_[top].FileMaps[inner].Label;
}

CFileSpec CRepositoryMap::NewRepositoryFolder(CStr& folderName1, CStr& folderName2) const {
  if (folderName1.IsEmpty()) folderName1 = NextFreeName(topLevels_, GetRootFolder());
  const CStr parent = GetRootFolder() + folderName1 + L"/";
  const auto top = std::ranges::find(topLevels_, folderName1, &CFileMap::FolderName);
  folderName2 = NextFreeName(top == topLevels_.end() ? TDynamicTableDC<CFileMap>() : top->FileMaps, parent);
  return CFileSpec().SetDirectory(parent + folderName2);
}

void CRepositoryMap::SetDefaults() {
  levelName1_.Empty();
  levelName2_.Empty();
  topLevels_.RemoveAll();
}

bool CRepositoryMap::ReadData(ByteReader& in) {
  const CStr tag = StoredVersion() == 1 ? in.FixedNarrow(kTag.size()) : in.Str();
  return tag == CStr(kTag) && in.Read(levelName1_, levelName2_, topLevels_);
}

bool CRepositoryMap::WriteData(ByteWriter& out) const {
  return out.Write(CStr(kTag), levelName1_, levelName2_, topLevels_);
}
