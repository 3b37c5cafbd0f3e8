#include "report_model/overlay_list.h"

#include <span>

#include "report_model/stored_text.h"

namespace {

enum Version { ThreeEntries = 1, EightEntries = 2, WithSecondText = 3, WideTexts = 4, Current = 5 };
constexpr size_t kOldTextBytes = 80;

size_t StoredEntries(int version) {
  if (version == ThreeEntries) return 3;
  return version < Current ? 8 : OverlayList::kCapacity;
}

}  // namespace

std::vector<CStr> OverlayList::GetNames() const {
  std::vector<CStr> names;
  for (const Entry& entry : entries_) {
    if (!entry.name.IsEmpty()) names.push_back(entry.name);
  }
  return names;
}

void OverlayList::SetNames(const std::vector<CStr>& names) {
  SetDefaults();
  for (size_t i = 0; i < std::min(names.size(), entries_.size()); ++i) entries_[i].name = names[i];
}

std::uint8_t OverlayList::GetVersion() const { return Current; }

bool OverlayList::ReadData(ByteReader& in) {
  const int version = StoredVersion();
  for (Entry& entry : std::span(entries_).first(StoredEntries(version))) {
    entry.name = ReadStoredText(in, version >= WideTexts, kOldTextBytes);
    entry.secondText = version >= WithSecondText ? ReadStoredText(in, version >= WideTexts, kOldTextBytes) : CStr();
  }
  return in.Good();
}

bool OverlayList::WriteData(ByteWriter& out) const {
  for (const Entry& entry : entries_) out.Write(entry.name, entry.secondText);
  return out.Good();
}
