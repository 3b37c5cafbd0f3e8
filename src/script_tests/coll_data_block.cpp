#include "script_tests/coll_data_block.h"

#include "foundation/storage/subset_file.h"
#include "script_tests/collected_data.h"

namespace {

/// Entry bytes move between record and stream in pieces of this size.
constexpr std::size_t kPiece = 4096;

bool IsEditing(EAccessMode mode) {
  return mode == EAccessMode::Edit || mode == EAccessMode::Exclusive || mode == EAccessMode::Update;
}

}  // namespace

CScrCollDataBlock::CScrCollDataBlock(SubsetType type, std::uint16_t entryCount, CScrCollectedData* owner)
    : RunDataSubset(owner), type_(type) {
  Load();
  if (entryCount == 0) {
    SetDefaults();
  } else if (entryCount_ > entryCount) {
    // A save that the program did not finish wrote the block and not yet the table's count, which the rest of the
    // document agrees with: the entries beyond it are taken again from the unit.
    bytes_.resize(entryCount * EntrySize());
    entryCount_ = entryCount;
    unsaved_ = true;
  }
}

void CScrCollDataBlock::SetDefaults() {
  bytes_.clear();
  values_ = 0;
  entryCount_ = 0;
}

bool CScrCollDataBlock::ReadData(ByteReader& in) {
  SetDefaults();
  const std::uint16_t count = in.U16();
  const std::uint16_t values = in.U16();
  const std::size_t size = std::size_t{values} * 4 + 4;
  if (in.CheckCount(count, size) != count) return false;
  bytes_.reserve(count * size);
  for (std::size_t left = count * size; left > 0 && in.Good();) {
    const ByteSpan piece = in.Raw(std::min(left, kPiece));
    bytes_.insert(bytes_.end(), piece.begin(), piece.end());
    left -= piece.size();
  }
  if (!in.Good()) return SetDefaults(), false;
  entryCount_ = count;
  values_ = values;
  return true;
}

bool CScrCollDataBlock::WriteData(ByteWriter& out) const {
  out.Write(entryCount_, values_);
  out.Reserve(out.Size() + bytes_.size());
  for (std::size_t done = 0; done < bytes_.size(); done += kPiece)
    out.Raw(ByteSpan(bytes_).subspan(done, std::min(kPiece, bytes_.size() - done)));
  return out.Good();
}

bool CScrCollDataBlock::AppendEntry(std::span<const std::uint8_t> entry, std::uint16_t values) {
  const std::size_t size = std::size_t{values} * 4 + 4;
  if (entry.size() < size || bytes_.size() > kFullBytes || entryCount_ == UINT16_MAX) return false;
  if (entryCount_ > 0 && values != values_) return false;  // One block holds entries of one size.
  values_ = values;
  bytes_.insert(bytes_.end(), entry.begin(), entry.begin() + static_cast<std::ptrdiff_t>(size));
  ++entryCount_;
  unsaved_ = true;
  return true;
}

bool CScrCollDataBlock::WriteToFile(CSubsetFile* file) {
  const bool written = RunDataSubset::WriteToFile(file);
  if (written && file == GetSubsetFile()) unsaved_ = false;
  return written;
}

std::span<const std::uint8_t> CScrCollDataBlock::GetEntry(std::uint16_t index) const {
  if (index >= entryCount_) return {};
  return ByteSpan(bytes_).subspan(index * EntrySize(), EntrySize());
}

/// Another holder writes the same block. Entries are only ever appended, so the one with more of them is the newer.
bool CScrCollDataBlock::WriteShared(CSubsetFile* file) {
  if (IsEditing(GetAccessMode())) {
    CScrCollDataBlock stored(*this);
    stored.SetDefaults();
    if (file->ReadSubsetShared(stored, false) && stored.entryCount_ > entryCount_) {
      bytes_ = stored.bytes_;
      values_ = stored.values_;
      entryCount_ = stored.entryCount_;
    }
  }
  if (!CCoordSubset::WriteToFile(file)) return false;
  CBaseRequest notice(ERequestKind::StoredCopy);
  NotifyOtherHolders(notice);
  return true;
}
