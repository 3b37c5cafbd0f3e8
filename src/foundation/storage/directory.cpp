#include "foundation/storage/directory.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "foundation/storage/subset_format.h"

namespace {
constexpr std::size_t kVersion1Slots = 60;
/// A slot on disk: its type, offset and length, little-endian like every stored field.
constexpr std::size_t kSlotSize =
    sizeof SDirectoryEntry::type + sizeof SDirectoryEntry::offset + sizeof SDirectoryEntry::length;
}  // namespace

SDirectoryEntry CDirectory::Find(SubsetType type) const {
  const std::size_t index = IndexOf(type);
  return index < count_ ? slots_[index] : SDirectoryEntry{};
}

std::set<SubsetType> CDirectory::GetTypes() const {
  std::set<SubsetType> types;
  for (const SDirectoryEntry& entry : GetEntries())
    if (entry.Exists()) types.insert(entry.type);
  return types;
}

void CDirectory::SetEntry(SubsetType type, std::uint32_t offset, std::uint32_t length) {
  const std::size_t index = IndexOf(type);
  slots_.at(index) = {type, offset, length};
  if (index == count_) ++count_;
}

void CDirectory::RemoveEntry(SubsetType type) {
  if (const std::size_t index = IndexOf(type); index < count_) slots_[index] = slots_[--count_];
}

std::uint64_t CDirectory::GetEnd(const SDirectoryEntry& entry) const {
  return std::uint64_t{entry.offset} + entry.length + (entry.type < boundary_ ? SSegmentHeader::kSize : 0);
}

CStr CDirectory::Dump() const {
  std::wostringstream out;
  out.imbue(std::locale::classic());
  out << L"Contents:\n";
  for (int index = 0; const SDirectoryEntry& entry : GetEntries())
    out << index++ << L"\tID: " << entry.type << L'\t' << entry.offset << L'\t' << entry.length << L'\n';
  out << L"FreeList:\n";
  for (int index = 0; const CFreeList::SFreeEntry& block : freeList_.GetStoredEntries())
    out << index++ << L'\t' << static_cast<std::int32_t>(block.offset) << L'\t' << block.length << L'\n';
  return out.str();
}

void CDirectory::SetDefaults() {
  count_ = 0;
  slots_.fill({});
  freeList_.SetDefaults();
}

bool CDirectory::ReadData(ByteReader& in) {
  SetDefaults();
  const std::size_t storedSlots = StoredVersion() < 2 ? kVersion1Slots : kMaxEntries;
  const std::size_t count = in.U16();
  if (count > storedSlots) return false;
  count_ = count;
  // Every slot is stored, the unused ones too, and each is kept to be written back as it was found. A file's directory
  // is read whenever the file is opened, so the slots are decoded from one span rather than field by field.
  const ByteSpan stored = in.Raw(storedSlots * kSlotSize);
  if (stored.empty()) return false;
  for (std::size_t index = 0; index < storedSlots; ++index) {
    const std::uint8_t* const field = stored.data() + index * kSlotSize;
    SDirectoryEntry& slot = slots_[index];
    std::memcpy(&slot.type, field, sizeof slot.type);
    std::memcpy(&slot.offset, field + sizeof slot.type, sizeof slot.offset);
    std::memcpy(&slot.length, field + sizeof slot.type + sizeof slot.offset, sizeof slot.length);
  }
  return oldFile_ || freeList_.Read(in);
}

bool CDirectory::WriteData(ByteWriter& out) const {
  out.U16(static_cast<std::uint16_t>(count_));
  for (const SDirectoryEntry& slot : slots_) {
    out.U16(slot.type);
    out.U32(slot.offset);
    out.U32(slot.length);
  }
  return freeList_.Write(out);
}

std::size_t CDirectory::IndexOf(SubsetType type) const {
  const auto entries = GetEntries();
  return std::ranges::find(entries, type, &SDirectoryEntry::type) - entries.begin();
}
