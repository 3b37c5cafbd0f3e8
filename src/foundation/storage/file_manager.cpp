#include "foundation/storage/file_manager.h"

#include <algorithm>
#include <cerrno>

#include "foundation/storage/attribute_directory.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/storage_hooks.h"
#include "foundation/storage/subset_file.h"

namespace {

bool MayWrite(EAccessMode mode) {
  return mode != EAccessMode::Use && mode != EAccessMode::Read && mode != EAccessMode::Scratch &&
         mode != EAccessMode::Inspect;
}

}  // namespace

CFileManager::CFileManager(const CStr& creatorName, bool noCache) : noCache_(noCache) {
  SetCreatorName(subset_type::File, creatorName);
}

CFileManager::~CFileManager() = default;

// Files.

CSubsetFile* CFileManager::OpenFile(CBaseKQI* user, const CFileSpec& path, EAccessMode mode, bool checkCache,
                                    EOpenType type) {
  const CSubsetKey key(subset_type::File, path);
  if (key.IsEmpty()) {
    state_ = ENOENT;
    return nullptr;
  }
  // A user that asks again for a file that it has open keeps it as it was when the new mode is not granted.
  const EAccessMode formerMode = FindOpenFile(key) ? GetAccessMode(user, key) : EAccessMode::None;
  if (user && RegisterSubsetUse(user, key, mode).IsEmpty()) {
    state_ = file_error::InUse;
    return nullptr;
  }

  CSubsetFile* file = FindOpenFile(key);  // Those who were asked may have closed it.
  if (checkCache && !noCache_ && !HasAttrCache(path)) {
    state_ = ENOENT;
    file = nullptr;
  } else if (!file) {
    file = OpenNewFile(path, key, type);
  } else if (file->IsReadOnly() && MayWrite(mode) && !file->OpenForWriting()) {
    // A file that was opened read-only only because it could not be written then is written once it may be.
    state_ = file->GetLastError();
    file = nullptr;
  }

  if (formerMode != EAccessMode::None) {
    if (!file) SetAccessMode(user, key, formerMode);
  } else if (file) {
    file->AddUse();
  } else {
    UnregisterSubsetUse(user, key);
  }
  return file;
}

CSubsetFile* CFileManager::OpenNewFile(const CFileSpec& path, const CSubsetKey& key, EOpenType type) {
  if (type != EOpenType::Listing && type != EOpenType::Directory && !path.IsWritable()) type = EOpenType::Protected;
  auto file = std::make_unique<CSubsetFile>(*this, path, key, type);
  if (file->IsOpen()) return files_.emplace_back(std::move(file)).get();
  state_ = file->GetLastError();
  return nullptr;
}

CSubsetFile* CFileManager::FindOpenFile(const CSubsetKey& key) const {
  const auto found = std::ranges::find(files_, key, &CSubsetFile::GetKey);
  return found == files_.end() ? nullptr : found->get();
}

void CFileManager::CloseFile(const CBaseKQI* user, CSubsetFile* file) {
  const auto found = std::ranges::find(files_, file, &std::unique_ptr<CSubsetFile>::get);
  if (found == files_.end() || (user && !IsRegistered(user, file->GetKey()))) return;
  UnregisterSubsetUse(user, file->GetKey());
  if (file->ReleaseUse() > 0) return;
  const auto closing = std::move(*found);  // Closing may show a message, by when the list must be in order.
  files_.erase(found);
}

void CFileManager::ReleaseSubset(const CBaseKQI* user) {
  for (const CSubsetKey& key : GetKeysOf(user)) CloseFile(user, FindOpenFile(key));
}

// Default files.

void CFileManager::SetDefaultFilePath(const CFileSpec& path, SubsetType type) {
  defaultPaths_[type] = path;
  OpenDefaultFile(type);
}

void CFileManager::OpenDefaultFile(SubsetType type) {
  const auto path = defaultPaths_.find(type);
  if (path == defaultPaths_.end()) return;
  currentDefault_ = nullptr;
  CloseFile(nullptr, std::exchange(defaultFiles_[type], nullptr));
  currentDefault_ = OpenFile(nullptr, path->second, EAccessMode::Use, true, EOpenType::ReadOnly);
  defaultFiles_[type] = currentDefault_;
}

bool CFileManager::IsDefaultFile(const CFileSpec& path) const {
  const CSubsetFile* file = FindOpenFile(CSubsetKey(subset_type::File, path));
  return file && std::ranges::any_of(defaultFiles_, [file](const auto& entry) { return entry.second == file; });
}

bool CFileManager::ReadFromDefaultFile(CFileKQI& record) {
  if (readingDefault_ || !currentDefault_ || !currentDefault_->HasSubset(record.GetTypeId())) return false;
  readingDefault_ = true;
  const bool read = currentDefault_->ReadSubsetShared(record);
  readingDefault_ = false;
  return read;
}

// The attribute cache.

CFAttrDirectory* CFileManager::GetAttrCache(const CFileSpec& path) {
  if (path.IsEmpty()) return nullptr;
  for (const auto& cache : caches_)
    if (cache->IsForDirectory(path)) return cache.get();
  if (!path.DirectoryExists()) return nullptr;

  const CFileSpec canonical = CFAttrDirectory::GetCanonicalFolder(path);
  for (const auto& cache : caches_)
    if (cache->IsForDirectory(canonical)) return cache.get();
  return caches_.emplace_back(std::make_unique<CFAttrDirectory>(*this, canonical)).get();
}

bool CFileManager::EnsureDirectory(const CFileSpec& path) { return path.CreateDirectory() && HasAttrCache(path); }

CStr CFileManager::GetFileAttribute(const CFileSpec& path, AttributeId id) {
  const CFAttrDirectory* cache = GetAttrCache(path);
  return cache ? cache->GetFileAttribute(path, id) : CStr();
}

AttributeValues CFileManager::GetFileAttributes(const CFileSpec& path) {
  const CFAttrDirectory* cache = GetAttrCache(path);
  return cache ? cache->GetFileAttributes(path) : AttributeValues();
}

bool CFileManager::SetFileAttribute(const CFileSpec& path, AttributeId id, const CStr& text) {
  CFAttrDirectory* cache = GetAttrCache(path);
  if (cache) cache->SetFileAttribute(path, {id, text});
  return cache != nullptr;
}

std::int64_t CFileManager::GetFileTimeStamp(const CFileSpec& path) {
  const CFAttrDirectory* cache = GetAttrCache(path);
  return cache ? cache->GetFileTimeStamp(path) : 0;
}

std::int32_t CFileManager::GetSequenceNumber(const CFileSpec& path) {
  const CFAttrDirectory* cache = GetAttrCache(path);
  return cache ? cache->GetSequenceNumber() : kNoSequenceNumber;
}

void CFileManager::IncrementSequenceNumber(const CFileSpec& path) {
  if (CFAttrDirectory* cache = GetAttrCache(path))
    cache->SetSequenceNumber(static_cast<std::int32_t>(static_cast<std::uint32_t>(cache->GetSequenceNumber()) + 1));
}

void CFileManager::RefreshFolder(const CFileSpec& path) {
  const std::int32_t sequenceNumber = GetSequenceNumber(path);
  FileSelectorItems items;
  QueryDirectory(path, items);
  if (CFAttrDirectory* cache = GetAttrCache(path)) cache->SetSequenceNumber(sequenceNumber);
}

EQueryResult CFileManager::QueryDirectory(const CFileSpec& path, FileSelectorItems& items,
                                          const AttributeValues& include, const AttributeValues& exclude) {
  const auto& getLibraryFolders = GetStorageHooks().getLibraryFolders;
  const std::vector<CFileSpec> folders =
      (getLibraryFolders ? getLibraryFolders(path) : std::nullopt).value_or(std::vector{path});
  if (folders.empty()) return EQueryResult::NoFolder;

  FileSelectorItems all;
  for (const CFileSpec& folder : folders) {
    CFAttrDirectory* cache = GetAttrCache(folder);
    FileSelectorItems found;
    if (!cache || !cache->QueryDirectory(found, include, exclude)) return EQueryResult::NoFolder;
    const CStr& folderText = folder.GetDriveDirectory();
    for (CFileSelectorItem& item : found) item.folder = folderText;
    if (all.empty()) {
      all = std::move(found);
    } else {
      std::ranges::move(found, std::back_inserter(all));
    }
  }
  items = std::move(all);
  return EQueryResult::Ok;
}

// Creators.

CStr CFileManager::GetCreatorName(SubsetType type) const {
  const auto found = creatorNames_.find(type);
  return found != creatorNames_.end() ? found->second : creatorNames_.at(subset_type::File);
}

bool CFileManager::IsLumenoCreator(SubsetType type) const {
  const CStr name = GetCreatorName(type);
  return name == L"Lumeno" || name == L"Lumeno Ligar";
}

bool CFileManager::IsKnownCreator(const CStr& name) const {
  return IsLumenoCreator() ||
         std::ranges::any_of(creatorNames_, [&](const auto& entry) { return entry.second == name; });
}
