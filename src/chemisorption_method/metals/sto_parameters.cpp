#include "chemisorption_method/metals/sto_parameters.h"

namespace {

constexpr int kOldSlotCount = 8;

}  // namespace

int StoParameters::Find(const CStr& gasName) const {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (slots_[slot].GetDescription().name == gasName) return slot;
  }
  return kNotFound;
}

const StoichiometryItem& StoParameters::GetAt(int slot) const {
  static const StoichiometryItem none;
  return slot >= 0 && slot < kSlotCount ? slots_[slot] : none;
}

const StoichiometryItem& StoParameters::Set(const StoichiometryItem& entry) {
  int slot = Find(entry.GetDescription().name);
  if (slot == kNotFound) slot = Find({});
  if (slot != kNotFound) slots_[slot] = entry;
  return GetAt(slot);
}

void StoParameters::Remove(const CStr& gasName) {
  if (const int slot = Find(gasName); slot != kNotFound) slots_[slot].SetDefaults();
}

bool StoParameters::ReadData(ByteReader& in) {
  SetDefaults();
  const int count = StoredVersion() == 1 ? kOldSlotCount : kSlotCount;
  for (int slot = 0; slot < count; ++slot) in.Read(slots_[slot]);
  return in.Good();
}
