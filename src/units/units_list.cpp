#include "units/units_list.h"

#include <algorithm>

#include "units/unit_kinds.h"

CUnitsList::CUnitsList(std::initializer_list<CUnitsType> kinds) {
  for (const CUnitsType& kind : kinds) Add(kind);
}

void CUnitsList::Add(const CUnitsType& kind) {
  if (!Contains(kind)) kinds_.push_back(kind);
}

bool CUnitsList::Contains(const CUnitsType& kind) const { return std::ranges::find(kinds_, kind) != kinds_.end(); }

bool CUnitsList::IsSubsetOf(const CUnitsList& other) const {
  if (IsEmpty()) return other.IsEmpty();
  return std::ranges::all_of(kinds_, [&](const CUnitsType& kind) { return other.Contains(kind); });
}

CUnitsType CUnitsList::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? kinds_[index] : InvalidUnits_T::Instance();
}
