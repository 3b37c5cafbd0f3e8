#include "foundation/storage/seq_file_segment.h"

#include <algorithm>

#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_store.h"

CSeqFileSegment::CSeqFileSegment(CSubsetFile& file, const CBaseKQI* owner, SubsetType type, bool checkOwner,
                                 bool writing)
    : type_(type) {
  const auto length = file.store_->GetSegmentLength(type);
  if (checkOwner && !file.IsUser(owner)) {
    code_ = ESegmentCode::OwnerGone;
  } else if (!length) {
    code_ = ESegmentCode::NoEntry;
  } else {
    file_ = &file;
    owner_ = owner;
    writing_ = writing;
    position_ = writing ? *length : 0;
    file.segments_.push_back(this);
    if (writing) file.store_->SetGrowingSegment(type);
  }
}

std::uint32_t CSeqFileSegment::GetLength() const {
  return file_ ? std::max(file_->GetSubsetLength(type_), SSegmentHeader::kSize) - SSegmentHeader::kSize : 0;
}

bool CSeqFileSegment::Write(ByteSpan bytes) {
  if (!IsOk()) return false;
  if (!writing_) return Fail(ESegmentCode::StreamFailure);
  if (!file_->store_->AppendToSegment(type_, bytes)) {
    file_->SetLastError(file_->store_->GetError());
    return Fail(ESegmentCode::StreamFailure);
  }
  position_ += static_cast<std::uint32_t>(bytes.size());
  return position_ <= kMaxLength || Fail(ESegmentCode::TooLong);
}

bool CSeqFileSegment::WriteRecord(const CBaseDataContainer& record) {
  ByteWriter out;
  return record.Write(out) && Write(out.Data());
}

bool CSeqFileSegment::Read(std::span<std::uint8_t> buffer, std::size_t* count) {
  if (count) *count = 0;
  if (!IsOk()) return false;
  const std::size_t available = std::min<std::size_t>(buffer.size(), std::max(GetLength(), position_) - position_);
  if (!file_->store_->ReadFromSegment(type_, position_, buffer.first(available)))
    return Fail(ESegmentCode::StreamFailure);
  position_ += static_cast<std::uint32_t>(available);
  if (count) *count = available;
  return available == buffer.size() || (count && available > 0) || Fail(ESegmentCode::EndOfData);
}

bool CSeqFileSegment::ReadRecord(CBaseDataContainer& record) {
  Bytes bytes(std::max(GetLength(), position_) - position_);
  if (!Read(bytes)) bytes.clear();
  ByteReader in(bytes);
  return record.Read(in);
}

void CSeqFileSegment::Close(ESegmentCode code) {
  if (!file_) return;
  std::erase(file_->segments_, this);
  if (writing_) file_->store_->SetGrowingSegment(0);
  file_ = nullptr;
  owner_ = nullptr;
  writing_ = false;
  code_ = code;
}

void CSeqFileSegment::CheckOwner() {
  if (file_ && owner_ && !file_->IsUser(owner_)) Close(ESegmentCode::OwnerGone);
}

bool CSeqFileSegment::Fail(ESegmentCode code) {
  Close(code);
  return false;
}
