#include "foundation/storage/subset_store.h"

#include <algorithm>
#include <cerrno>

#include "foundation/storage/file_error.h"
#include "platform/clock.h"

namespace {

constexpr std::uint32_t kHeaderSize = SSegmentHeader::kSize;
constexpr std::uint64_t kMaxFileSize = 0x7FFF'FFFF;  // The free list holds signed offsets.
constexpr std::uint64_t kPageSize = 4096;
constexpr std::uint32_t kMinSegmentGap = 65'536;
constexpr std::uint32_t kCopyPiece = 16'384;

Bytes Serialize(const CDirectory& directory) {
  ByteWriter out;
  directory.Write(out);
  return out.Take();
}

Bytes WithHeader(SubsetType type, ByteSpan data) {
  return SSegmentHeader{type, static_cast<std::uint32_t>(data.size())}.ToBytes(data);
}

std::int32_t Now() { return static_cast<std::int32_t>(GetClock().Now()); }

}  // namespace

// The file as a whole.

bool SubsetStore::Open(bool readOnly) {
  readOnly_ = readOnly;
  file_ = Files().Open(path_, readOnly ? EOpenMode::Read : EOpenMode::ReadWrite);
  if (!file_) return Fail(LastFileError());

  if (const auto header = SFileHeader::Read(*file_); !header) {
    Fail(file_error::NotASubsetFile);
  } else if (const auto bytes = ReadEntry({subset_type::Directory, header->directoryOffset, header->directoryLength})) {
    header_ = *header;
    directory_ = CDirectory(header_.IsOldVersion());
    if (ByteReader in(*bytes); directory_.Read(in)) {
      DistrustDamage();
      return true;
    }
    Fail(file_error::RecordUnreadable);
  }
  file_.reset();
  return false;
}

/// Keeps a damaged directory from steering later writes into sound data, or far beyond the end of the file.
void SubsetStore::DistrustDamage() {
  const std::uint64_t size = file_->Size();
  std::vector<SDirectoryEntry> used{{subset_type::Directory, header_.directoryOffset, header_.directoryLength}};
  for (const SDirectoryEntry& entry : directory_.GetEntries()) {
    if (directory_.GetEnd(entry) <= size) {
      used.push_back(entry);
    } else {
      directory_.SetEntry(entry.type, 0, 0);  // Still listed, so that reading it is an error and not an absence.
    }
  }
  directory_.GetFreeList().RemoveIf([&](const CFreeList::SFreeEntry& block) {
    return block.offset < SFileHeader::kSize || block.End() > size ||
           std::ranges::any_of(used, [&](const SDirectoryEntry& entry) {
             return entry.offset < block.End() && block.offset < directory_.GetEnd(entry);
           });
  });
}

bool SubsetStore::Create() {
  if (file_) return true;
  const Bytes directory = Serialize(directory_);
  SFileHeader header;
  header.created = header.changed = Now();
  header.directoryOffset = SFileHeader::kSize;
  header.directoryLength = static_cast<std::uint32_t>(directory.size());

  Bytes content = header.ToBytes();
  std::ranges::copy(WithHeader(subset_type::Directory, directory), std::back_inserter(content));
  if (!Publish(content)) return false;
  header_ = header;
  return true;
}

/// The content is written under another name first, so that the file never exists without its header and directory,
/// and is on the disk before it takes the name, so that a crash of the system cannot leave the name on an empty file.
bool SubsetStore::Publish(ByteSpan content) {
  const std::wstring work = path_ + L".new";
  auto file = Files().Open(work, EOpenMode::Overwrite);
  if (!file) return Fail(LastFileError());
  if (!file->WriteAt(0, content) || !file->Sync() || !Files().Rename(work, path_)) {
    Fail(LastFileError());
    Files().Remove(work);
    return false;
  }
  file_ = std::move(file);
  unsynced_ = true;
  return true;
}

bool SubsetStore::Reopen() {
  if (!file_) return false;
  // The handle reads and writes without a buffer of its own, so only another file under the path needs a new one.
  if (file_->IsAt(path_)) return true;
  auto file = Files().Open(path_, readOnly_ ? EOpenMode::Read : EOpenMode::ReadWrite);
  if (!file) return Fail(LastFileError());
  file_ = std::move(file);
  return true;
}

bool SubsetStore::Sync() {
  if (!file_) return false;
  if (!readOnly_ && !file_->IsAt(path_) && !Restore()) return false;
  if (unsynced_ && !file_->Sync()) return Fail(LastFileError());
  unsynced_ = false;
  return true;
}

/// Somebody deleted or renamed the file while it was open, or put another in its place, as a copy from a backup, and
/// what was saved since would vanish with the handle.
bool SubsetStore::Restore() {
  Bytes content(file_->Size());
  return file_->ReadAt(0, content) ? Publish(content) : Fail(LastFileError());
}

std::uint64_t SubsetStore::GetLogicalEnd() {
  std::uint64_t end = SFileHeader::kSize;
  if (header_.directoryLength != 0)
    end = std::uint64_t{header_.directoryOffset} + kHeaderSize + header_.directoryLength;
  for (const Retired& region : retired_) end = std::max(end, std::uint64_t{region.offset} + region.size);

  const auto entries = directory_.GetEntries();
  if (entries.empty()) return end;
  const SDirectoryEntry& last = *std::ranges::max_element(entries, {}, &SDirectoryEntry::offset);
  // The boundary is not stored, so an ordinary subset may lie above the one in force. Its header tells.
  if (last.type >= directory_.GetBoundary() && !GetSegmentLength(last.type))
    end = std::max(end, directory_.GetEnd(last) + kHeaderSize);
  for (const SDirectoryEntry& entry : entries) end = std::max(end, directory_.GetEnd(entry));
  return end;
}

// Subsets.

std::optional<Bytes> SubsetStore::Read(SubsetType type) { return ReadEntry(directory_.Find(type)); }

std::optional<Bytes> SubsetStore::ReadEntry(const SDirectoryEntry& entry) {
  const std::uint64_t start = std::uint64_t{entry.offset} + kHeaderSize;
  if (!file_ || !entry.Exists()) {
    Fail(file_error::SubsetMissing);
  } else if (entry.offset < SFileHeader::kSize || start + entry.length > file_->Size()) {
    Fail(file_error::BeyondEnd);
  } else if (SSegmentHeader::Read(*file_, entry.offset) != SSegmentHeader{entry.type, entry.length}) {
    Fail(file_error::HeaderMismatch);
  } else if (Bytes data(entry.length); file_->ReadAt(start, data)) {
    return data;
  } else {
    Fail(LastFileError());
  }
  return std::nullopt;
}

bool SubsetStore::Write(SubsetType type, ByteSpan data) {
  if (!directory_.HasRoomFor(type)) return Fail(file_error::DirectoryFull);
  if (!Create()) return false;
  header_.changed = Now();

  const SDirectoryEntry entry = directory_.Find(type);
  if (entry.Exists() && entry.length == data.size() && !IsReplacing())
    if (const auto stored = ReadEntry(entry)) return Overwrite(entry, *stored, data) && Commit();
  return Move(type, data) && Commit();
}

/// Writes the bytes that differ from the stored ones.
bool SubsetStore::Overwrite(const SDirectoryEntry& entry, ByteSpan stored, ByteSpan data) {
  const std::size_t first = std::ranges::mismatch(data, stored).in1 - data.begin();
  if (first == data.size()) return true;
  const std::size_t count = data.rend() - std::mismatch(data.rbegin(), data.rend(), stored.rbegin()).first - first;
  const std::uint64_t offset = entry.offset + kHeaderSize + first;
  if (offset / kPageSize != (offset + count - 1) / kPageSize) return OverwriteBehindCopy(entry, data);

  if (WriteAt(offset, data.subspan(first, count))) return true;
  static_cast<void>(file_->WriteAt(offset, stored.subspan(first, count)));  // In case a part did get through.
  return false;
}

/// A write of several pages can stop between them. For its duration the directory refers to a copy past the end of the
/// file, which is cut off again afterwards.
bool SubsetStore::OverwriteBehindCopy(const SDirectoryEntry& entry, ByteSpan data) {
  const Bytes bytes = WithHeader(entry.type, data);
  const std::uint64_t copy = std::max(file_->Size(), GetLogicalEnd());
  if (!WriteAt(copy, bytes)) return false;
  SetEntry(entry.type, copy, entry.length);
  if (!Commit() || !WriteAt(entry.offset, bytes)) return false;

  SetEntry(entry.type, entry.offset, entry.length);
  if (!Commit()) {
    Retire({entry.type, static_cast<std::uint32_t>(copy), entry.length}, true);
    return false;
  }
  const bool directoryFollows = GetLogicalEnd() > copy;
  return directoryFollows || file_->Truncate(copy) || Fail(LastFileError());
}

bool SubsetStore::Move(SubsetType type, ByteSpan data) {
  const Bytes bytes = WithHeader(type, data);
  const auto offset = Allocate(bytes.size());
  if (!offset) return false;
  if (!WriteAt(*offset, bytes)) {
    if (*offset < GetLogicalEnd()) directory_.GetFreeList().Release(*offset, static_cast<std::uint32_t>(bytes.size()));
    return false;
  }
  Retire(directory_.Find(type), true);
  SetEntry(type, *offset, data.size());
  return true;
}

void SubsetStore::Remove(SubsetType type) {
  const SDirectoryEntry entry = directory_.Find(type);
  if (!entry.Exists()) return;
  Retire(entry, false);
  directory_.RemoveEntry(type);
  directoryChanged_ = true;
}

void SubsetStore::RemoveDocument() {
  for (const SubsetType type : directory_.GetTypes())
    if (type >= subset_type::FirstDocumentPart) Remove(type);
}

void SubsetStore::BeginReplacement() {
  beforeReplacement_ = std::make_unique<Snapshot>(Snapshot{directory_, retired_, directoryChanged_, IsOnDisk()});
  RemoveDocument();
}

bool SubsetStore::CommitReplacement() {
  auto snapshot = std::move(beforeReplacement_);
  if (Commit()) return true;
  // While the directory is unwritten the old document stands, and can be gone back to.
  if (directoryChanged_) {
    snapshot->directoryChanged = true;  // The failed write may have changed a part of it.
    beforeReplacement_ = std::move(snapshot);
  }
  return false;
}

void SubsetStore::AbandonReplacement() {
  const auto snapshot = std::move(beforeReplacement_);
  if (!snapshot) return;
  directory_ = snapshot->directory;
  retired_ = snapshot->retired;
  directoryChanged_ = snapshot->directoryChanged;
  if (file_ && !snapshot->onDisk) {
    file_.reset();
    Files().Remove(path_);
    header_ = {};
    unsynced_ = false;
  }
  if (const int error = error_; file_ && !Commit()) error_ = error;
}

// Sequential segments.

bool SubsetStore::CreateSegment(SubsetType type) {
  if (!directory_.HasRoomFor(type)) return Fail(file_error::DirectoryFull);
  if (!Create() || !Commit()) return false;
  const auto offset = AllocateAtEnd(kHeaderSize);
  if (!offset || !WriteAt(*offset, SSegmentHeader{type, 0}.ToBytes())) return false;
  SetEntry(type, *offset, kHeaderSize);
  return Commit();
}

std::optional<std::uint32_t> SubsetStore::GetSegmentLength(SubsetType type) {
  const SDirectoryEntry entry = directory_.Find(type);
  if (!file_ || entry.length < kHeaderSize || SSegmentHeader::Read(*file_, entry.offset) != SSegmentHeader{type, 0})
    return std::nullopt;
  return entry.length - kHeaderSize;
}

bool SubsetStore::AppendToSegment(SubsetType type, ByteSpan data) {
  SDirectoryEntry segment = directory_.Find(type);
  if (!segment.Exists()) return Fail(file_error::SubsetMissing);
  const std::uint64_t end = GetLogicalEnd();
  directory_.GetFreeList().TruncateAt(end);
  if (segment.offset + segment.length != end) {  // Something had to be placed behind it.
    if (!CopySegment(segment, end)) return false;
    Retire(segment, true);
    segment = directory_.Find(type);
  }
  if (!WriteAt(segment.offset + segment.length, data)) return false;
  header_.changed = Now();
  SetEntry(type, segment.offset, segment.length + data.size());
  return Commit();
}

bool SubsetStore::ReadFromSegment(SubsetType type, std::uint32_t position, std::span<std::uint8_t> buffer) {
  const std::uint64_t start = std::uint64_t{directory_.GetOffset(type)} + kHeaderSize;
  return file_->ReadAt(start + position, buffer) || Fail(LastFileError());
}

/// Copies a segment to unused space and points its entry there.
bool SubsetStore::CopySegment(const SDirectoryEntry& segment, std::uint64_t offset) {
  Bytes piece;
  for (std::uint32_t done = 0; done < segment.length; done += kCopyPiece) {
    piece.resize(std::min(kCopyPiece, segment.length - done));
    if (!file_->ReadAt(segment.offset + done, piece)) return Fail(LastFileError());
    if (!WriteAt(offset + done, piece)) return false;
  }
  SetEntry(segment.type, offset, segment.length);
  return true;
}

// Space.

std::optional<std::uint32_t> SubsetStore::Allocate(std::uint64_t size) {
  if (size > kMaxFileSize) return AllocateAtEnd(size);
  const auto wanted = static_cast<std::uint32_t>(size);
  if (const std::uint32_t offset = directory_.GetFreeList().Allocate(wanted)) return offset;

  // Shifting the segment needs the directory written at once, which a replacement must not do.
  const SDirectoryEntry segment = directory_.Find(growingSegment_);
  if (growingSegment_ != 0 && !IsReplacing() && segment.offset + segment.length == GetLogicalEnd())
    return AllocateBeforeSegment(wanted);
  return AllocateAtEnd(size);
}

std::optional<std::uint32_t> SubsetStore::AllocateAtEnd(std::uint64_t size) {
  const std::uint64_t end = GetLogicalEnd();
  if (end + size > kMaxFileSize) {
    Fail(EFBIG);
    return std::nullopt;
  }
  directory_.GetFreeList().TruncateAt(end);
  return static_cast<std::uint32_t>(end);
}

/// Shifts the growing segment clear of its old place, and hands out the front of the gap.
std::optional<std::uint32_t> SubsetStore::AllocateBeforeSegment(std::uint32_t size) {
  const SDirectoryEntry segment = directory_.Find(growingSegment_);
  const std::uint32_t gap = std::max({kMinSegmentGap, segment.length, size});
  directory_.GetFreeList().TruncateAt(segment.offset);
  if (!CopySegment(segment, std::uint64_t{segment.offset} + gap) || !Commit()) return std::nullopt;
  if (const std::uint32_t rest = gap - size; rest > kHeaderSize)
    retired_.push_back({segment.offset + size, rest, rest});
  return segment.offset;
}

// The directory.

void SubsetStore::SetEntry(SubsetType type, std::uint64_t offset, std::uint64_t length) {
  directory_.SetEntry(type, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length));
  directoryChanged_ = true;
}

void SubsetStore::Retire(const SDirectoryEntry& entry, bool mark) {
  if (!entry.Exists() || entry.offset < SFileHeader::kSize) return;
  // A place whose header does not confirm the entry may belong to another subset, so it is never used again.
  const auto header = SSegmentHeader::Read(*file_, entry.offset);
  const bool isSubset = header == SSegmentHeader{entry.type, entry.length};
  const bool isSegment = entry.type >= subset_type::FirstSegment && header == SSegmentHeader{entry.type, 0};
  if (!isSubset && !isSegment) return;
  retired_.push_back(
      {entry.offset, entry.length + (isSubset ? kHeaderSize : 0), mark ? std::optional(entry.length) : std::nullopt});
}

/// Writes the directory if it has changed. After a failure it stays changed, and the next write tries again.
bool SubsetStore::Commit() {
  if (!directoryChanged_ || IsReplacing()) return true;
  const CDirectory directory = WithRetiredSpaceFree();
  const Bytes bytes = Serialize(directory);
  if (bytes.size() != header_.directoryLength) return MoveDirectory();
  return WriteAt(header_.directoryOffset + kHeaderSize, bytes) && FinishCommit(directory);
}

bool SubsetStore::MoveDirectory() {
  // Its size must be known before its place, though finding the place and freeing the old one change the free list.
  directory_.GetFreeList().Reserve(retired_.size() + 1);
  const auto length = static_cast<std::uint32_t>(Serialize(directory_).size());
  std::optional<std::uint32_t> offset = directory_.GetFreeList().Allocate(kHeaderSize + length);
  if (offset == 0u) offset = AllocateAtEnd(kHeaderSize + length);
  if (!offset) return false;

  retired_.push_back({header_.directoryOffset, kHeaderSize + header_.directoryLength, header_.directoryLength});
  const CDirectory directory = WithRetiredSpaceFree();
  SFileHeader header = header_;
  header.directoryOffset = *offset;
  header.directoryLength = length;
  if (!WriteAt(*offset, WithHeader(subset_type::Directory, Serialize(directory))) || !WriteAt(0, header.ToBytes())) {
    retired_.pop_back();
    return false;
  }
  header_ = header;
  return FinishCommit(directory);
}

CDirectory SubsetStore::WithRetiredSpaceFree() const {
  CDirectory directory = directory_;
  for (const Retired& region : retired_) directory.GetFreeList().Release(region.offset, region.size);
  return directory;
}

bool SubsetStore::FinishCommit(const CDirectory& written) {
  directory_ = written;
  directoryChanged_ = false;
  return std::ranges::all_of(std::exchange(retired_, {}), [this](const Retired& region) {
    return !region.freeMark ||
           WriteAt(region.offset, SSegmentHeader{subset_type::FreeSpace, *region.freeMark}.ToBytes());
  });
}

bool SubsetStore::WriteAt(std::uint64_t offset, ByteSpan bytes) {
  if (offset + bytes.size() > kMaxFileSize) return Fail(EFBIG);
  unsynced_ = true;
  if (file_->WriteAt(offset, bytes)) return true;
  const int error = LastFileError();
  // A full disk takes what fits of a write beyond the data. Cut off again, it leaves the file as it was, ending where
  // its data end, rather than in the middle of a record that nothing refers to.
  if (const std::uint64_t end = GetLogicalEnd(); offset + bytes.size() > end && file_->Size() > end)
    static_cast<void>(file_->Truncate(end));
  return Fail(error);
}

bool SubsetStore::Fail(int error) {
  error_ = error;
  return false;
}
