#include "foundation/storage/subset_file.h"

#include <cerrno>
#include <string>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/attribute_directory.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/seq_file_segment.h"
#include "foundation/storage/subset_store.h"
#include "foundation/storage/write_failure.h"
#include "texts/storage.h"

CSubsetFile::CSubsetFile(CFileManager& manager, const CFileSpec& path, const CSubsetKey& key, EOpenType type)
    : manager_(manager),
      path_(path),
      key_(key),
      readOnly_(type == EOpenType::ReadOnly || type == EOpenType::Protected || type == EOpenType::Listing ||
                type == EOpenType::Directory),
      protected_(type == EOpenType::Protected),
      quiet_(type == EOpenType::Listing),
      store_(std::make_unique<SubsetStore>(key.GetPath().Str())),
      attributes_(&manager) {
  // Asks the file system, since `CFileSpec::Exists` denies a name without extension, which would then be overwritten.
  if (GetFileStatus(key.GetPath().Str())) {
    OpenExisting();
  } else if (type == EOpenType::Create && path.DirectoryExists()) {
    open_ = true;
  } else {
    OnFileError(ENOENT);
  }
  if (open_ && type != EOpenType::Directory && (!quiet_ || HasSubset(subset_type::Attributes))) ReadSubset(attributes_);
  quiet_ = false;
}

void CSubsetFile::OpenExisting() {
  open_ = store_->Open(readOnly_);
  if (open_) return;
  lastError_ = store_->GetError();
  if (lastError_ != file_error::NotASubsetFile) OnFileError(lastError_);
}

CSubsetFile::~CSubsetFile() {
  while (!segments_.empty()) segments_.back()->Close();
  if (store_->HasUnsyncedWrites()) static_cast<void>(Sync());
}

bool CSubsetFile::IsOnDisk() const { return store_->IsOnDisk(); }

void CSubsetFile::OnFileError(int error, bool writing) {
  lastError_ = error;
  if (quiet_ || CQuietFileErrors::IsActive()) return;
  // The file layer's own numbers say what to do in their own words.
  if (writing && error < file_error::InUse) {
    CMsgBox::Error(LoadFormat(text::FileNotWritten) % path_.GetPath() % DescribeWriteFailure(error));
  } else {
    CMsgBox::SystemError(error, path_);
  }
}

EAccessMode CSubsetFile::GetAccessMode(const CBaseKQI* user) const { return manager_.GetAccessMode(user, key_); }

bool CSubsetFile::SetAccessMode(const CBaseKQI* user, EAccessMode mode) {
  return manager_.SetAccessMode(user, key_, mode);
}

bool CSubsetFile::IsUser(const CBaseKQI* user) const { return manager_.IsRegistered(user, key_); }

int CSubsetFile::ReleaseUse() {
  for (CSeqFileSegment* segment : std::vector(segments_)) segment->CheckOwner();
  return --useCount_;
}

CStr CSubsetFile::Dump() const { return CStr(L"SubsetFile: \n") + store_->GetDirectory().Dump(); }

// Subsets.

bool CSubsetFile::ReadSubset(CFileKQI& record) {
  const SubsetType type = record.GetTypeId();
  if (!HasSubset(type)) {
    if (lastError_ != file_error::BeyondEnd) lastError_ = file_error::SubsetMissing;
    return type != subset_type::Directory && type != subset_type::NoDefault && manager_.ReadFromDefaultFile(record);
  }
  if (const auto bytes = store_->Read(type)) {
    if (Decode(record, ByteReader(*bytes))) return true;
    damaged_ = true;
    return false;
  }
  // A file that was cut short has lost many subsets, and the user need hear that only once.
  const int error = store_->GetError();
  if (error != file_error::BeyondEnd || error != lastError_) OnFileError(error);
  damaged_ |= file_error::IsDamage(error);
  return false;
}

bool CSubsetFile::ReadSubsetShared(CFileKQI& record, bool mayShare) {
  if (!mayShare || useCount_ <= 1) return ReadSubset(record);
  CDataRequest request;
  const EAnswer answer = manager_.Ask(&record, key_.WithType(record.GetTypeId()), request);
  if (answer == EAnswer::NotConcerned) return ReadSubset(record);
  if (answer == EAnswer::Accepted) return Decode(record, request.GetReader());
  OnFileError(file_error::SharingRefused);
  return false;
}

bool CSubsetFile::Decode(CFileKQI& record, ByteReader in) {
  if (record.Read(in)) return true;
  OnFileError(file_error::RecordUnreadable);
  return false;
}

bool CSubsetFile::WriteSubset(const CFileKQI& record) {
  if (readOnly_) {
    lastError_ = EACCES;
    return false;
  }
  ByteWriter out;
  if (record.Write(out) && out.Good()) return CheckWrite(store_->Write(record.GetTypeId(), out.Data()));
  OnFileError(file_error::RecordUnwritable);
  return false;
}

bool CSubsetFile::CheckWrite(bool succeeded) {
  if (!succeeded) OnFileError(store_->GetError(), /*writing=*/true);
  return succeeded;
}

bool CSubsetFile::HasSubset(SubsetType type) const { return store_->GetDirectory().Find(type).Exists(); }

std::set<SubsetType> CSubsetFile::GetSubsetTypes() const { return store_->GetDirectory().GetTypes(); }

std::uint32_t CSubsetFile::GetSubsetLength(SubsetType type) const { return store_->GetDirectory().GetLength(type); }

void CSubsetFile::RemoveSubset(SubsetType type) { store_->Remove(type); }

void CSubsetFile::RemoveDynamicSubsets() { store_->RemoveDocument(); }

bool CSubsetFile::ReplaceDocument(const std::function<bool()>& write) {
  if (readOnly_ || store_->IsReplacing()) {
    lastError_ = readOnly_ ? EACCES : file_error::InUse;
    return false;
  }
  const CFAttrGroup formerAttributes = GetAttributeGroup();
  store_->BeginReplacement();
  if (write() && CheckWrite(store_->CommitReplacement())) {
    if (!Sync()) return false;
    if (HasSubset(subset_type::Attributes)) UpdateCache();
    return true;
  }
  if (store_->IsReplacing()) {
    store_->AbandonReplacement();
    attributes_.GetGroup() = formerAttributes;
  }
  return false;
}

bool CSubsetFile::CreateOnDisk() { return !readOnly_ && CheckWrite(store_->Create()); }

bool CSubsetFile::Sync() { return IsOnDisk() && CheckWrite(store_->Sync()); }

bool CSubsetFile::Reopen() { return store_->Reopen(); }

bool CSubsetFile::OpenForWriting() {
  if (!readOnly_) return true;
  // An open segment reads through the handle that it was given.
  if (!protected_ || !segments_.empty()) {
    lastError_ = EACCES;
    return false;
  }
  if (!CanWrite(key_.GetPath().Str())) {
    lastError_ = LastFileError();  // Such as a file locked against changes, or one that is gone.
    return false;
  }
  // The directory is read again, since only a handle that has read it may write by it.
  auto store = std::make_unique<SubsetStore>(key_.GetPath().Str());
  if (!store->Open(/*readOnly=*/false)) {
    lastError_ = store->GetError();
    return false;
  }
  store->SetSegmentBoundary(GetSegmentBoundary());
  store_ = std::move(store);
  readOnly_ = protected_ = false;
  return true;
}

// Attributes.

void CSubsetFile::SetStatusAttribute(std::uint16_t status) { SetAttribute(attribute::Status, CStr::FromInt(status)); }

bool CSubsetFile::WriteAttributes() {
  if (!IsOnDisk() || readOnly_) return true;
  if (!WriteSubset(attributes_)) return false;
  if (!store_->IsReplacing()) UpdateCache();
  return true;
}

void CSubsetFile::UpdateCache() {
  const CFileSpec path(key_.GetPath());
  if (CFAttrDirectory* cache = manager_.GetAttrCache(path))
    cache->UpdateFileAttributes(path, GetAttributeGroup(), path.GetLastWriteTime());
}

// Sequential segments.

void CSubsetFile::SetSegmentBoundary(SubsetType type) { store_->SetSegmentBoundary(type); }

SubsetType CSubsetFile::GetSegmentBoundary() const { return store_->GetDirectory().GetBoundary(); }

/// 0 when all are taken.
SubsetType CSubsetFile::FindFreeSegmentType(int from) const {
  for (int type = from; type <= subset_type::LastSegment; ++type)
    if (!HasSubset(static_cast<SubsetType>(type))) return static_cast<SubsetType>(type);
  return 0;
}

std::unique_ptr<CWriteSegment> CSubsetFile::CreateWriteSegment(const CBaseKQI* owner, std::uint16_t firstNumber) {
  const auto failed = [](ESegmentCode code) { return std::make_unique<CWriteSegment>(code); };
  if (readOnly_) return failed(ESegmentCode::NotWritable);
  if (store_->GetGrowingSegment() != 0) return failed(ESegmentCode::OtherWriter);
  if (!IsUser(owner)) return failed(ESegmentCode::OwnerGone);
  if (!CreateOnDisk()) return failed(ESegmentCode::NotWritable);
  const SubsetType type = FindFreeSegmentType(subset_type::FirstSegment + firstNumber);
  if (type == 0 || !store_->GetDirectory().HasRoomFor(type)) return failed(ESegmentCode::NoFreeType);
  if (!CheckWrite(store_->CreateSegment(type))) return failed(ESegmentCode::StreamFailure);
  return std::make_unique<CWriteSegment>(*this, owner, type);
}

std::unique_ptr<CWriteSegment> CSubsetFile::OpenWriteSegmentFor(SubsetType type, const CBaseKQI* owner) {
  if (type != FindFreeSegmentType(subset_type::FirstSegment))
    return std::make_unique<CWriteSegment>(ESegmentCode::NoFreeType);
  return CreateWriteSegment(owner);
}

std::unique_ptr<CReadSegment> CSubsetFile::OpenReadSegment(const CBaseKQI* owner, SubsetType type, bool checkOwner) {
  return std::make_unique<CReadSegment>(*this, owner, type, checkOwner);
}

bool CSubsetFile::CopySegmentsTo(const CBaseKQI* owner, CSubsetFile& other) {
  constexpr std::size_t kPiece = 4096;
  for (const SubsetType type : GetSubsetTypes()) {
    if (type < subset_type::FirstSegment || type > subset_type::LastSegment) continue;
    const auto source = OpenReadSegment(owner, type);
    const auto target = other.OpenWriteSegmentFor(type, owner);
    for (Bytes piece; source->IsOk() && target->IsOk() && source->GetPosition() < source->GetLength();) {
      piece.resize(std::min<std::size_t>(kPiece, source->GetLength() - source->GetPosition()));
      if (source->Read(piece)) static_cast<void>(target->Write(piece));
    }
    if (!source->IsOk() || !target->IsOk()) {
      lastError_ = file_error::SegmentCopyFailed;
      return false;
    }
  }
  return true;
}
