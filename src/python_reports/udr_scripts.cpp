#include "python_reports/udr_scripts.h"

#include <algorithm>

int32_t CUDRScripts::Add(const CStr& name, const CStr& text) {
  if (IsFull() || nextId == INT32_MAX) return kNone;
  scripts.push_back({nextId, name, text});
  return nextId++;
}

bool CUDRScripts::Remove(int32_t id) {
  return id != kNone && std::erase_if(scripts, [&](const SEntry& entry) { return entry.id == id; }) > 0;
}

bool CUDRScripts::TextMentionsReport(int32_t id, const CStr& reportName) const {
  const CStr text = GetText(id);
  return text.Find(L"'" + reportName + L"'") >= 0 || text.Find(L"\"" + reportName + L"\"") >= 0;
}

void CUDRScripts::SetDefaults() {
  nextId = 1;
  scripts.clear();
}

bool CUDRScripts::ReadData(ByteReader& in) {
  constexpr size_t kSmallestEntry = 12;
  SetDefaults();
  scripts.resize(in.Count32(kSmallestEntry));
  in.Read(nextId);
  for (SEntry& entry : scripts) {
    in.Read(entry.id, entry.name, entry.text);
    if (StoredVersion() >= 2) in.Read(entry.flag);
  }
  return in.Good();
}

bool CUDRScripts::WriteData(ByteWriter& out) const {
  out.Write(static_cast<uint32_t>(scripts.size()), nextId);
  for (const SEntry& entry : scripts) out.Write(entry.id, entry.name, entry.text, entry.flag);
  return out.Good();
}

const CUDRScripts::SEntry* CUDRScripts::Find(int32_t id) const {
  const auto entry = std::ranges::find(scripts, id, &SEntry::id);
  return id == kNone || entry == scripts.end() ? nullptr : &*entry;
}

bool CUDRScripts::Set(int32_t id, CStr SEntry::*field, const CStr& value) {
  const SEntry* entry = Find(id);
  if (entry) scripts[entry - scripts.data()].*field = value;
  return entry != nullptr;
}
