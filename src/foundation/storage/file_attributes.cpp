#include "foundation/storage/file_attributes.h"

#include <algorithm>
#include <array>
#include <optional>

#include "foundation/byte_stream.h"
#include "platform/encoding.h"

namespace {

constexpr AttributeId kTableMarker = -1;
constexpr std::uint8_t kTableVersion = 1;

/// The older layouts are a fixed table of slots that point into a pool of text.
struct Slot {
  AttributeId id = 0;
  std::uint16_t length = 0;
  std::uint16_t offset = 0;
};
using Slots = std::array<Slot, 12>;
constexpr std::size_t kNarrowPoolBytes = 128;
constexpr std::size_t kWidePoolBytes = 64;

Slots ReadSlots(ByteReader& in, AttributeId firstId) {
  Slots slots;
  for (Slot& slot : slots) slot = {&slot == slots.data() ? firstId : in.I16(), in.U16(), in.U16()};
  return slots;
}

/// Nothing when the slot points outside the pool.
std::optional<std::wstring> PoolText(ByteSpan pool, const Slot& slot, std::size_t characterSize) {
  if (slot.length == 0) return std::wstring();
  if ((std::size_t{slot.offset} + slot.length) * characterSize > pool.size()) return std::nullopt;
  const ByteSpan bytes = pool.subspan(slot.offset * characterSize, slot.length * characterSize);
  const std::wstring text = characterSize == 1 ? FromWindows1252(AsChars(bytes)) : FromUtf16Le(bytes);
  return text.substr(0, text.find(L'\0'));
}

}  // namespace

void CFAttrDesc::SetDefaults() { *this = CFAttrDesc(); }

bool CFAttrDesc::ReadData(ByteReader& in) {
  id = in.I16();
  text.Read(in);
  return in.Good();
}

bool CFAttrDesc::WriteData(ByteWriter& out) const {
  out.I16(id);
  text.Write(out);
  return true;
}

std::uint16_t CFAttrGroup::GetIndex(AttributeId id) const {
  const auto found = std::ranges::find(attributes_, id, &CFAttrDesc::id);
  return found == attributes_.end() ? kAbsent : static_cast<std::uint16_t>(found - attributes_.begin());
}

const CStr& CFAttrGroup::GetValue(AttributeId id) const {
  static const CStr empty;
  const std::uint16_t index = GetIndex(id);
  return index == kAbsent ? empty : attributes_[index].text;
}

void CFAttrGroup::List(AttributeValues& values) const {
  for (const CFAttrDesc& stored : attributes_) values.push_back({stored.id, stored.text});
}

void CFAttrGroup::Set(AttributeId id, const CStr& text) {
  if (const std::uint16_t index = GetIndex(id); index != kAbsent) {
    attributes_[index].text = text;
  } else {
    attributes_.emplace_back(id, text);
  }
}

void CFAttrGroup::SetAll(const AttributeValues& values) {
  for (const CFAttrValue& value : values) Set(value);
}

bool CFAttrGroup::Match(const CFAttrValue& condition, bool presenceOnly) const {
  const std::uint16_t index = GetIndex(condition.id);
  if (index == kAbsent) return false;
  const CStr& text = attributes_[index].text;
  return presenceOnly ? !text.IsEmpty() : condition.text.IsEmpty() || condition.text == text;
}

bool CFAttrGroup::MatchNone(const AttributeValues& conditions, bool skipStatus) const {
  return std::ranges::none_of(conditions, [&](const CFAttrValue& condition) {
    return !(skipStatus && condition.id == attribute::Status) && Match(condition);
  });
}

bool CFAttrGroup::operator==(const CFAttrGroup& other) const {
  return GetCount() == other.GetCount() && std::ranges::all_of(attributes_, [&](const CFAttrDesc& stored) {
           return other.GetIndex(stored.id) != kAbsent && other.GetValue(stored.id) == stored.text;
         });
}

bool CFAttrGroup::ReadData(ByteReader& in) {
  attributes_.clear();
  const AttributeId first = in.I16();
  return first == kTableMarker ? ReadTable(in) : ReadNarrowLayout(in, first);
}

bool CFAttrGroup::WriteData(ByteWriter& out) const {
  out.I16(kTableMarker);
  out.U8(kTableVersion);
  out.U16(GetCount());
  out.U16(0);
  return CFAttrDesc().Write(out) &&
         std::ranges::all_of(attributes_, [&](const CFAttrDesc& stored) { return stored.Write(out); });
}

bool CFAttrGroup::ReadTable(ByteReader& in) {
  if (in.U8() != kTableVersion) return false;
  const std::uint16_t count = in.U16();
  in.U16();
  CFAttrDesc stored;
  stored.Read(in);  // The table's default element.
  for (std::uint16_t index = 0; index < count; ++index) {
    if (!stored.Read(in)) return false;
    AddIfNew(stored.id, stored.text);
  }
  return in.Good();
}

bool CFAttrGroup::ReadNarrowLayout(ByteReader& in, AttributeId firstId) {
  const Slots slots = ReadSlots(in, firstId);
  const ByteSpan pool = in.Raw(kNarrowPoolBytes);
  in.U16();
  const std::size_t count = std::min<std::size_t>(in.U16(), slots.size());
  if (!in.Good()) return false;
  for (const Slot& slot : std::span(slots).first(count)) {
    if (slot.length == 0) break;
    const auto text = PoolText(pool, slot, 1);
    if (!text) return false;
    AddIfNew(slot.id, *text);
  }
  return true;
}

bool CFAttrGroup::ReadWideLayout(ByteReader& in) {
  attributes_.clear();
  const Slots slots = ReadSlots(in, in.I16());
  const ByteSpan pool = in.Raw(kWidePoolBytes);
  if (!in.Good()) return false;
  for (const Slot& slot : slots) {
    const auto text = PoolText(pool, slot, 2);
    if (!text) return false;
    if (text->empty()) break;
    AddIfNew(slot.id, *text);
  }
  return true;
}

void CFAttrGroup::AddIfNew(AttributeId id, const CStr& text) {
  if (GetIndex(id) == kAbsent) attributes_.emplace_back(id, text);
}
