#include "foundation/storage/coord_subset.h"

#include <algorithm>

#include "foundation/msg_box.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/file_type_data.h"
#include "foundation/storage/storage_hooks.h"
#include "foundation/storage/subset_file.h"

// Life and binding.

CCoordSubset::CCoordSubset(CFileManager* manager, const CFileSpec& path, EAccessMode mode, bool checkCache)
    : CFileKQI(manager), path_(path) {
  if (manager) file_ = manager->OpenFileForSubset(this, path, mode, checkCache);
  if (!file_) return;
  if (file_->IsOnDisk()) FillCreatorFromCache();
  SelectFeatureMap();
}

CCoordSubset::CCoordSubset(CCoordSubset* parent)
    : CFileKQI(parent ? parent->GetFileManager() : nullptr), parent_(parent) {
  if (parent_) parent_->children_.push_back(this);
}

CCoordSubset::CCoordSubset(CFileManager* manager) : CFileKQI(manager) {}

CCoordSubset::CCoordSubset(const CCoordSubset& other)
    : CFileKQI(other),
      loaded_(other.loaded_),
      parent_(other.parent_),
      ownKey_(other.ownKey_),
      label_(other.label_),
      path_(other.path_),
      fileTypeKeys_(other.fileTypeKeys_),
      features_(other.GetRoot()->features_) {
  if (parent_) parent_->copiesOfChildren_.push_back(this);
  file_ = borrowedFile_ = other.file_;
  if (borrowedFile_) borrowedFile_->AddUse();
}

CCoordSubset& CCoordSubset::operator=(const CCoordSubset& other) {
  if (this == &other) return *this;
  CFileKQI::operator=(other);
  label_ = other.label_;
  return *this;
}

CCoordSubset::~CCoordSubset() {
  for (CCoordSubset* child : children_) child->parent_ = nullptr;
  for (CCoordSubset* copy : copiesOfChildren_) copy->parent_ = nullptr;
  if (parent_)
    for (auto* list : {&parent_->children_, &parent_->copiesOfChildren_, &parent_->parts_}) std::erase(*list, this);
  loaded_ = false;  // It can answer no more requests.
  if (CFileManager* manager = GetFileManager()) {
    manager->ReleaseSubset(this);
    manager->CloseFile(nullptr, borrowedFile_);
  }
  if (!scratchPath_.IsEmpty()) scratchPath_.Delete();
}

/// Old files do not name their creator themselves, but the folder's cache may.
void CCoordSubset::FillCreatorFromCache() {
  for (const AttributeId id : {attribute::Creator, attribute::CreatorProduct}) {
    if (!file_->GetAttribute(id).IsEmpty()) continue;
    CStr text = GetFileManager()->GetFileAttribute(path_, id);
    if (text.IsEmpty()) text = file_->GetAttribute(attribute::Creator);
    if (!text.IsEmpty()) file_->SetAttribute(id, text);
  }
}

bool CCoordSubset::Load() { return Attach(true); }

void CCoordSubset::Register() { Attach(false); }

bool CCoordSubset::Attach(bool read) {
  bool entryRead = false;
  if (CSubsetFile* file = GetSubsetFile()) {
    loaded_ = true;
    if (read) file->Reopen();
    ownKey_ = GetFileManager()->RegisterSubsetUse(this, file->GetKey().WithType(GetTypeId()), EAccessMode::Use);
    if (read) entryRead = ReadOwnEntry(file);
  }
  fileTypeKeys_.clear();
  AfterLoad();
  return entryRead;
}

bool CCoordSubset::ReportOpenStatus() {
  if (loaded_) return true;
  if (const CSubsetFile* file = GetSubsetFile(); file && file->HasFoundDamage()) return false;
  const int state = GetManagerState();
  CMsgBox::SystemError(state != file_error::None ? state : GetFileError(), GetFileSpec());
  return false;
}

bool CCoordSubset::Rebind(const CFileSpec& path, EAccessMode mode) {
  CSubsetFile* file = loaded_ ? OpenOtherFile(path, mode, true, EOpenType::Create) : nullptr;
  if (file) BindTo(file, path);
  return file != nullptr;
}

void CCoordSubset::BindTo(CSubsetFile* file, const CFileSpec& path) {
  path_ = path;
  if (file == file_) return;
  CSubsetFile* former = std::exchange(file_, file);
  if (former) file->SetSegmentBoundary(former->GetSegmentBoundary());
  RenewOwnKeys();
  GetFileManager()->CloseFile(this, former);
}

/// Otherwise a reader of the former file would still be handed this document's data, and one of the new file would not.
void CCoordSubset::RenewOwnKeys() {
  if (!ownKey_.IsEmpty()) {
    GetFileManager()->UnregisterSubsetUse(this, ownKey_);
    ownKey_ = GetFileManager()->RegisterSubsetUse(this, GetSubsetKey().WithType(ownKey_.GetType()), EAccessMode::Use);
  }
  for (CCoordSubset* child : children_) child->RenewOwnKeys();
}

CSubsetFile* CCoordSubset::OpenOtherFile(const CFileSpec& path, EAccessMode mode, bool checkCache, EOpenType type) {
  CSubsetFile* file = GetFileManager()->OpenFile(this, path, mode, checkCache, type);
  if (CSubsetFile* own = GetSubsetFile(); own && !file) own->SetLastError(GetManagerState());
  return file;
}

void CCoordSubset::CloseOtherFile(CSubsetFile* file, bool succeeded) {
  if (CSubsetFile* own = GetSubsetFile(); own && !succeeded) own->SetLastError(file->GetLastError());
  GetFileManager()->CloseFile(this, file);
}

bool CCoordSubset::IsOwnPath(const CFileSpec& path) const {
  return path.IsEmpty() || CSubsetKey(subset_type::File, path) == GetSubsetKey();
}

// Reading and saving.

bool CCoordSubset::ReadOwnEntry(CSubsetFile* file) {
  if (!loaded_ || !file) return false;
  if (file->ReadSubsetShared(*this)) return true;
  SetDefaults();
  return false;
}

bool CCoordSubset::ReadFromFile(CSubsetFile* file) {
  return ReadOwnEntry(file) &&
         std::ranges::all_of(parts_, [file](CCoordSubset* part) { return part->ReadFromFile(file); });
}

bool CCoordSubset::WriteToFile(CSubsetFile* file) {
  return loaded_ && file && file->WriteSubset(*this) &&
         std::ranges::all_of(parts_, [file](CCoordSubset* part) { return part->WriteToFile(file); });
}

void CCoordSubset::AddParts(std::initializer_list<CCoordSubset*> parts) { parts_.insert(parts_.end(), parts); }

bool CCoordSubset::ReadParts(CSubsetFile* file, std::initializer_list<CCoordSubset*> parts) {
  return std::ranges::all_of(parts, [file](CCoordSubset* part) { return part && part->ReadFromFile(file); });
}

bool CCoordSubset::WriteParts(CSubsetFile* file, std::initializer_list<CCoordSubset*> parts) {
  return std::ranges::all_of(parts, [file](CCoordSubset* part) { return part && part->WriteToFile(file); });
}

bool CCoordSubset::ReadFrom(const CFileSpec& path, EAccessMode mode) {
  CSubsetFile* own = GetSubsetFile();
  if (!loaded_ || !own) return false;
  if (IsOwnPath(path)) return ReadFromFile(own);

  CSubsetFile* other = OpenOtherFile(path, mode, false, EOpenType::ReadOnly);
  if (!other) return false;
  const CFAttrGroup kept = own->GetAttributeGroup();
  const bool read = ReadFromFile(other);
  for (const AttributeId id : {attribute::Creator, attribute::CreatorProduct})
    if (!kept.GetValue(id).IsEmpty()) own->SetAttribute(id, kept.GetValue(id));
  CloseOtherFile(other, read);
  return read;
}

bool CCoordSubset::FlushFile() {
  CSubsetFile* file = GetSubsetFile();
  return loaded_ && GetAccessMode() == EAccessMode::Edit && !file->IsReadOnly() && file->Sync();
}

bool CCoordSubset::SaveTo(const CFileSpec& path) {
  if (!loaded_ || !GetSubsetFile()) return false;
  if (!IsOwnPath(path)) return SaveToOtherFile(path);
  const EAccessMode mode = GetAccessMode();
  if (mode != EAccessMode::Edit && mode != EAccessMode::Update) return false;
  return WriteToFile(GetSubsetFile()) && GetSubsetFile()->Sync();
}

bool CCoordSubset::SaveCopyTo(const CFileSpec& path) {
  if (!loaded_ || !GetSubsetFile()) return false;
  return IsOwnPath(path) ? SaveTo(path) : SaveToOtherFile(path, /*copy=*/true);
}

bool CCoordSubset::SaveToOtherFile(const CFileSpec& path, bool copy) {
  const bool isCopy = copy || parent_ || IsDefaultSubset();
  const EAccessMode formerMode = GetAccessMode();
  CSubsetFile* target = OpenOtherFile(path, EAccessMode::Edit, true, EOpenType::Create);
  if (!target) return false;
  target->SetSegmentBoundary(GetSubsetFile()->GetSegmentBoundary());

  // A child is written as the root of the new file, but by the same product.
  features_ = GetRoot()->features_;
  CCoordSubset* parent = std::exchange(parent_, nullptr);
  const bool written = target->ReplaceDocument([&] { return WriteToFile(target); });
  parent_ = parent;

  if (!written || isCopy) {
    CloseOtherFile(target, written);
    return written;
  }
  if (formerMode != EAccessMode::Scratch && formerMode != EAccessMode::None) target->SetAccessMode(this, formerMode);
  BindTo(target, path);
  return true;
}

// Editors.

bool CCoordSubset::Edit(CContainer*) { return false; }

CContainer* CCoordSubset::OpenContainerWindow() {
  const auto& open = GetStorageHooks().openContainerWindow;
  return IsEditable() && open ? open(*this) : nullptr;
}

CStr CCoordSubset::GetCustomEditorName(int) const { return {}; }

bool CCoordSubset::OpenCustomEditor(CContainer*, int) { return false; }

void CCoordSubset::OnStatusChanged(CContainer*, int) {}

bool CCoordSubset::IsEditable() const {
  const EAccessMode mode = GetAccessMode();
  return mode == EAccessMode::Edit || mode == EAccessMode::Scratch || mode == EAccessMode::Update;
}

// Other kinds of file.

bool CCoordSubset::AcceptsFileType(const CFileSpec& path) const {
  return std::ranges::any_of(fileTypeKeys_, [&](const CSubsetKey& key) {
    return path.HasSameExtension(CFileSpec(CFileTypeData::FindByNumber(EFileType{key.GetType()}).pattern));
  });
}

bool CCoordSubset::WriteExtraFileKind(const CFileSpec&) { return true; }

void CCoordSubset::AddFileTypeKey(EFileType type, const CFileSpec& path) {
  const CSubsetKey key(static_cast<SubsetType>(type), path);
  if (std::ranges::find(fileTypeKeys_, key) == fileTypeKeys_.end()) fileTypeKeys_.push_back(key);
}

// The other holders.

EAnswer CCoordSubset::MatchRequest(const CSubsetKey& key, CBaseRequest& request) {
  if (!loaded_) return EAnswer::NotConcerned;
  const EAccessMode mode = GetAccessMode();
  if (key == GetSubsetKey() && request.GetKind() == ERequestKind::Open) {
    if (request.GetAccessMode() == EAccessMode::Read) return EAnswer::Accepted;
    if (request.GetAccessMode() == EAccessMode::Edit)
      return mode == EAccessMode::Edit ? EAnswer::Refused : EAnswer::Accepted;
  }
  if (key == ownKey_ && request.GetKind() == ERequestKind::Data &&
      (mode == EAccessMode::Edit || mode == EAccessMode::Scratch)) {
    auto* data = dynamic_cast<CDataRequest*>(&request);
    return data && Write(data->GetStream()) ? EAnswer::Accepted : EAnswer::Refused;
  }
  return EAnswer::NotConcerned;
}

EAnswer CCoordSubset::AskOtherHolders(CBaseRequest& request) {
  return ownKey_.IsEmpty() ? EAnswer::NotConcerned : GetFileManager()->Ask(this, ownKey_, request);
}

void CCoordSubset::NotifyOtherHolders(CBaseRequest& notice) {
  if (!ownKey_.IsEmpty()) GetFileManager()->Notify(this, ownKey_, notice);
}

// Family and file.

CCoordSubset* CCoordSubset::GetRoot() { return parent_ ? parent_->GetRoot() : this; }

const CCoordSubset* CCoordSubset::GetRoot() const { return parent_ ? parent_->GetRoot() : this; }

CCoordSubset* CCoordSubset::FindChild(SubsetType type) const {
  for (CCoordSubset* child : children_) {
    if (child->GetTypeId() == type) return child;
    if (CCoordSubset* descendant = child->FindChild(type)) return descendant;
  }
  return nullptr;
}

bool CCoordSubset::IsOfType(SubsetType type) const {
  const SubsetType own = GetTypeId();
  return type == own || (own == subset_type::GasAdsSample && type == subset_type::GasAdsMethod) ||
         (own == subset_type::ChemSample && type == subset_type::ChemMethod);
}

bool CCoordSubset::IsDefaultSubset() const {
  const auto& getOpenSubset = GetStorageHooks().getOpenSubset;
  const CCoordSubset* held = getOpenSubset ? getOpenSubset(GetTypeId()) : nullptr;
  return held && held->GetFileSpec() == GetFileSpec();
}

const CFileSpec& CCoordSubset::GetFileSpec() const {
  const CSubsetFile* file = GetSubsetFile();
  return file ? file->GetFileSpec() : path_;
}

const CSubsetKey& CCoordSubset::GetSubsetKey() const {
  static const CSubsetKey empty;
  const CSubsetFile* file = GetSubsetFile();
  return file ? file->GetKey() : empty;
}

EAccessMode CCoordSubset::GetAccessMode() const {
  const CSubsetFile* file = GetSubsetFile();
  return file ? file->GetAccessMode(GetRoot()) : EAccessMode::None;
}

int CCoordSubset::GetFileError() const {
  const CSubsetFile* file = GetSubsetFile();
  return file ? file->GetLastError() : file_error::None;
}

// Features.

const CProductFeatureSet& CCoordSubset::GetChildMap() const {
  static const CProductFeatureSet none;
  const ProductFeatures& features = GetRoot()->features_;
  return features ? *features : none;
}

void CCoordSubset::SetFeatureMap(const CStr& product) {
  if (ProductFeatures features = FindProductFeatures(product)) features_ = std::move(features);
}

void CCoordSubset::SelectFeatureMap() {
  if (parent_) return;
  const CFileManager* manager = GetFileManager();
  const CStr creator = file_ ? file_->GetAttribute(attribute::Creator) : CStr();
  if (file_ && manager->IsLumenoCreator() && !file_->GetAttribute(attribute::CreatorProduct).IsEmpty()) {
    SetFeatureMap(file_->GetAttribute(attribute::CreatorProduct));
  } else if (creator.IsEmpty()) {
    features_ = GetCurrentProductFeatures();
  } else if (FindProductFeatures(creator)) {
    features_ = GetCurrentProductFeatures();
    SetFeatureMap(manager->IsKnownCreator(creator) ? creator : manager->GetCreatorName());
  }
}
