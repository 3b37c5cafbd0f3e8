#include "script_tests/record_block_list.h"

#include <algorithm>

namespace {

/// The place of a character in the order of UTF-16 code units. A character above the basic plane is a pair of
/// surrogates there, which sort between U+D7FF and U+E000.
std::uint32_t Utf16Key(wchar_t character) {
  const auto code = static_cast<std::uint32_t>(character);
  if (code < 0xD800) return code;
  if (code <= 0xDFFF) return 0xD800 + (code - 0xD800) * 0x400;  // A lone surrogate, as the pairs that it begins.
  if (code <= 0xFFFF) return 0x110000 + code;
  return 0xD800 + (code - 0x10000);
}

}  // namespace

bool Utf16Less(const CStr& a, const CStr& b) {
  return std::ranges::lexicographical_compare(a, b, {}, Utf16Key, Utf16Key);
}

void CScrRecordBlock::Release() {
  if (--uses_ == 0) list_.Remove(this);
}

std::uint16_t CScrRecordBlock::FindRecordedColumn(std::uint16_t item) const {
  return static_cast<std::uint16_t>(std::ranges::find(columns_, item) - columns_.begin());
}

CScrRecordBlock* CScrRecordBlockList::Find(const CStr& name) const {
  const auto found = std::ranges::find_if(blocks_, [&](const auto& block) { return block->GetName() == name; });
  return found == blocks_.end() ? nullptr : found->get();
}

CScrRecordBlock& CScrRecordBlockList::Add(const CStr& name) {
  auto block = std::make_unique<CScrRecordBlock>(*this, name);
  CScrRecordBlock& added = *block;
  const auto place = std::ranges::upper_bound(blocks_, name, Utf16Less, [](const auto& b) { return b->GetName(); });
  blocks_.insert(place, std::move(block));
  return added;
}

std::uint16_t CScrRecordBlockList::IndexOf(const CStr& name) const {
  const auto found = std::ranges::find_if(blocks_, [&](const auto& block) { return block->GetName() == name; });
  return found == blocks_.end() ? 0 : static_cast<std::uint16_t>(found - blocks_.begin());
}

void CScrRecordBlockList::Remove(CScrRecordBlock* block) {
  std::erase_if(blocks_, [block](const auto& entry) { return entry.get() == block; });
}
