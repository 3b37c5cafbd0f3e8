#include "foundation/storage/attribute_directory.h"

#include <algorithm>
#include <cwchar>
#include <unordered_set>

#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/storage_hooks.h"
#include "foundation/storage/subset_file.h"
#include "platform/file_system.h"
#include "texts/storage.h"

namespace {

constexpr int kFilesBetweenQuestions = 101;

void ShowWaitCursor(bool show) {
  if (const auto& hook = GetStorageHooks().showWaitCursor) hook(show);
}

bool MayBeDataFile(const SFileStatus& status) {
  // No path can name a file with a wildcard or a backslash in its name.
  return !status.isFolder && !AttributeDatabase::IsOwnFile(status.name) && !std::wcspbrk(status.name.c_str(), L"*?\\");
}

}  // namespace

CFAttrDirectory::CFAttrDirectory(CFileManager& owner, const CFileSpec& path)
    : owner_(owner),
      folder_(path.GetDriveDirectory()),
      auditMode_(IsOptionSet(EOption::LogonAndAudit)),
      database_(folder_.Str()) {
  ReadDirectory();
}

CFileSpec CFAttrDirectory::GetCanonicalFolder(const CFileSpec& path) {
  std::wstring folder = CanonicalPath(path.GetDriveDirectory().Str());
  if (!folder.ends_with(L'/')) folder += L'/';
  return CFileSpec(CStr(folder));
}

std::shared_future<void> CFAttrDirectory::ReadAhead(const std::vector<CFileSpec>& folders) {
  std::vector<std::wstring> canonical;
  for (const CFileSpec& folder : folders) canonical.push_back(GetCanonicalFolder(folder).GetDriveDirectory().Str());
  return AttributeDatabase::ReadAhead(canonical);
}

bool CFAttrDirectory::IsForDirectory(const CFileSpec& path) const {
  return path.GetDriveDirectory().Str() == folder_.Str();
}

// Single files.

const CFAttrDirEntry* CFAttrDirectory::Find(const CFileSpec& file) const {
  const auto found = entries_.find(file.GetFileName().Str());
  return found == entries_.end() ? nullptr : &found->second;
}

void CFAttrDirectory::UpdateFileAttributes(const CFileSpec& file, const CFAttrGroup& attributes, std::int64_t time) {
  if (const CFAttrDirEntry* known = Find(file); !known || known->time != time || known->attributes != attributes)
    Store({file.GetFileName(), time, attributes});
  Save();
}

void CFAttrDirectory::SetFileAttributes(const CFileSpec& file, const AttributeValues& values) {
  const CFAttrDirEntry* known = Find(file);
  CFAttrDirEntry entry = known ? *known : CFAttrDirEntry{file.GetFileName(), 0, {}};
  entry.attributes.SetAll(values);
  Store(std::move(entry));
  Save();
}

CStr CFAttrDirectory::GetFileAttribute(const CFileSpec& file, AttributeId id) const {
  if (!file.Exists()) {
    const auto& getPending = GetStorageHooks().getPendingAttribute;
    return getPending ? getPending(file, id) : CStr();
  }
  const CFAttrDirEntry* entry = Find(file);
  return entry ? entry->attributes.GetValue(id) : CStr();
}

AttributeValues CFAttrDirectory::GetFileAttributes(const CFileSpec& file) const {
  AttributeValues values;
  if (const CFAttrDirEntry* entry = Find(file)) entry->attributes.List(values);
  return values;
}

std::int64_t CFAttrDirectory::GetFileTimeStamp(const CFileSpec& file) const {
  const CFAttrDirEntry* entry = Find(file);
  return entry ? entry->time : 0;
}

void CFAttrDirectory::Store(CFAttrDirEntry entry) {
  const std::wstring name = entry.name.Str();
  unsaved_.insert(name);
  if (entries_.insert_or_assign(name, std::move(entry)).second) sorted_.clear();
}

/// What the database does not take now is offered again with the next change.
void CFAttrDirectory::Save() {
  if (unsaved_.empty()) return;
  std::vector<CFAttrDirEntry> changes;
  for (const std::wstring& name : unsaved_) {
    const auto found = entries_.find(name);
    changes.push_back(found != entries_.end() ? found->second : CFAttrDirEntry{name, 0, {}});
  }
  if (database_.Write(changes)) unsaved_.clear();
}

// The whole folder.

bool CFAttrDirectory::QueryDirectory(FileSelectorItems& items, const AttributeValues& include,
                                     const AttributeValues& exclude) {
  const auto folder = GetFileStatus(folder_.Str());
  if (!folder) return false;
  if (folder->modified != folderTime_) ReadDirectory();
  ScanDirectory();
  items = BuildFileList(include, exclude);
  return true;
}

void CFAttrDirectory::Rebuild() {
  const bool auditMode = std::exchange(auditMode_, false);
  ReadDirectory();
  ScanDirectory();
  auditMode_ = auditMode;
}

void CFAttrDirectory::RefreshFile(const CFileSpec& file) {
  const auto status = GetFileStatus(file.GetPath());
  if (auditMode_ || !status || GetFileTimeStamp(file) == status->modified) return;
  ReadChangedFiles({{file.GetFileName(), status->modified, {}}});
  Save();
}

/// Takes over what other instances of the program have found.
void CFAttrDirectory::ReadDirectory() {
  for (CFAttrDirEntry& entry : database_.Read()) {
    const std::wstring name = entry.name.Str();
    if (!unsaved_.contains(name) && entries_.insert_or_assign(name, std::move(entry)).second) sorted_.clear();
  }
  if (const auto folder = GetFileStatus(folder_.Str())) folderTime_ = folder->modified;
}

void CFAttrDirectory::ScanDirectory() {
  const std::vector<SFileStatus> present = ListFolder(folder_.Str());
  std::vector<CFAttrDirEntry> changed;
  std::size_t known = 0;
  for (const SFileStatus& status : present) {
    if (!MayBeDataFile(status)) continue;
    const auto entry = entries_.find(status.name);
    if (entry != entries_.end()) ++known;
    if (entry == entries_.end() || entry->second.time != status.modified)
      changed.push_back({status.name, status.modified, {}});
  }

  if (known < entries_.size()) {
    std::unordered_set<std::wstring_view> names;
    for (const SFileStatus& status : present)
      if (MayBeDataFile(status)) names.insert(status.name);
    std::erase_if(entries_, [&](const auto& entry) {
      if (names.contains(entry.first)) return false;
      if (!auditMode_) unsaved_.insert(entry.first);
      return true;
    });
    sorted_.clear();
  }
  if (!auditMode_) ReadChangedFiles(std::move(changed));
  Save();
}

void CFAttrDirectory::ReadChangedFiles(std::vector<CFAttrDirEntry> changed) {
  int opened = 0;
  int nextQuestion = kFilesBetweenQuestions;
  for (CFAttrDirEntry& entry : changed) {
    if (opened == nextQuestion) {
      nextQuestion += kFilesBetweenQuestions;
      if (!CMsgBox().AskYesNo(text::ContinueReadingFiles).IsYes()) break;
    }
    const CFileSpec path(folder_ + entry.name);
    CSubsetFile* file = owner_.OpenFile(nullptr, path, EAccessMode::Inspect, false, EOpenType::Listing);
    if (!file) continue;
    if (++opened == 1) ShowWaitCursor(true);
    entry.attributes = file->GetAttributeGroup();
    owner_.CloseFile(nullptr, file);
    Store(std::move(entry));
  }
  if (opened > 0) ShowWaitCursor(false);
}

void CFAttrDirectory::Sort() {
  std::vector<std::pair<CStr, const CFAttrDirEntry*>> folded;
  for (const auto& [name, entry] : entries_) folded.emplace_back(CStr(name).MakeUpper(), &entry);
  std::ranges::sort(folded, [](const auto& a, const auto& b) {
    return a.first == b.first ? a.second->name < b.second->name : a.first < b.first;
  });
  for (std::size_t index = 0; index < folded.size(); ++index)
    sorted_.push_back({folded[index].second, index > 0 && folded[index].first == folded[index - 1].first});
}

FileSelectorItems CFAttrDirectory::BuildFileList(const AttributeValues& include, const AttributeValues& exclude) {
  if (sorted_.empty()) Sort();
  FileSelectorItems items;
  items.reserve(sorted_.size());
  bool nameIsListed = false;
  for (const auto& [entry, twin] : sorted_) {
    const CFAttrGroup& attributes = entry->attributes;
    nameIsListed = nameIsListed && twin;
    if (nameIsListed || !attributes.MatchNone(exclude, false)) continue;
    if (attributes.MatchNone(owner_.GetAcceptedFileIds(), true) && attributes.MatchNone(include, true)) continue;

    nameIsListed = true;
    CFileSelectorItem& item = items.emplace_back();
    item.fileName = entry->name;
    item.description = attributes.GetValue(attribute::Description);
    item.creator = attributes.GetValue(attribute::Creator);
    item.origin = attributes.GetValue(attribute::Origin);
    item.time = entry->time;
    item.status =
        static_cast<std::uint16_t>(std::wcstol(attributes.GetValue(attribute::Status).Str().c_str(), nullptr, 10));
  }
  return items;
}
