#include "foundation/storage/free_list.h"

#include <algorithm>

#include "foundation/byte_stream.h"

namespace {

constexpr CFreeList::SFreeEntry kFirstSentinel{0xFFFF'FFFF, 0};
constexpr CFreeList::SFreeEntry kLastSentinel{0x7FFF'FFFF, 0};
constexpr std::size_t kSentinels = 2;
constexpr std::size_t kGrowth = 50;
constexpr std::size_t kMaxCapacity = 0xFFFF;

}  // namespace

std::uint32_t CFreeList::Allocate(std::uint32_t size) {
  const auto block = std::ranges::find_if(blocks_, [size](const SFreeEntry& entry) { return entry.length >= size; });
  if (block == blocks_.end()) return 0;
  const std::uint32_t offset = block->offset;
  *block = {offset + size, block->length - size};
  if (block->length == 0) blocks_.erase(block);
  return offset;
}

void CFreeList::Release(std::uint32_t offset, std::uint32_t size) {
  if (size == 0 || blocks_.size() + kSentinels >= kMaxCapacity) return;
  auto block = blocks_.insert(std::ranges::lower_bound(blocks_, offset, {}, &SFreeEntry::offset), {offset, size});
  if (block != blocks_.begin() && std::prev(block)->End() == offset) {
    std::prev(block)->length += size;
    block = std::prev(blocks_.erase(block));
  }
  if (const auto next = std::next(block); next != blocks_.end() && block->End() == next->offset) {
    block->length += next->length;
    blocks_.erase(next);
  }
  Reserve(0);
}

void CFreeList::TruncateAt(std::uint64_t offset) {
  RemoveIf([offset](const SFreeEntry& block) { return block.offset >= offset; });
}

void CFreeList::Reserve(std::size_t moreBlocks) {
  while (capacity_ < blocks_.size() + kSentinels + moreBlocks) capacity_ += kGrowth;
  capacity_ = std::min(capacity_, kMaxCapacity);
}

std::vector<CFreeList::SFreeEntry> CFreeList::GetStoredEntries() const {
  std::vector<SFreeEntry> entries{kFirstSentinel};
  entries.insert(entries.end(), blocks_.begin(), blocks_.end());
  entries.push_back(kLastSentinel);
  return entries;
}

void CFreeList::SetDefaults() {
  blocks_.clear();
  capacity_ = kInitialCapacity;
}

bool CFreeList::ReadData(ByteReader& in) {
  blocks_.clear();
  capacity_ = in.U16();
  const std::size_t count = in.U16();
  if (count > capacity_) return false;
  for (std::size_t slot = 0; slot < capacity_ && in.Good(); ++slot) {
    const SFreeEntry entry{in.U32(), in.U32()};
    // Leaves out the sentinels, and whatever damage has put out of order.
    const bool isBlock = entry.length > 0 && entry.End() <= kLastSentinel.offset;
    if (slot < count && isBlock && (blocks_.empty() || blocks_.back().End() <= entry.offset)) blocks_.push_back(entry);
  }
  Reserve(0);
  return in.Good() && blocks_.size() + kSentinels <= capacity_;
}

bool CFreeList::WriteData(ByteWriter& out) const {
  std::vector<SFreeEntry> entries = GetStoredEntries();
  out.U16(static_cast<std::uint16_t>(capacity_));
  out.U16(static_cast<std::uint16_t>(entries.size()));
  entries.resize(capacity_);
  for (const SFreeEntry& entry : entries) {
    out.U32(entry.offset);
    out.U32(entry.length);
  }
  return true;
}
