#include "units/units_type.h"

#include <algorithm>

#include "platform/ini_file.h"
#include "units/unit_table.h"
#include "units/units_list.h"

namespace {

constexpr std::wstring_view kSection = L"private";

const SUnitConversion* FindRow(const CUnitsType& kind, EUnit unit) {
  const SUnitsControlEntry& entry = GetUnitsControlEntry(kind.GetKindId());
  if (entry.HasFixedUnit()) return &entry.conversions.front();
  const auto row = std::ranges::find(entry.conversions, unit, &SUnitConversion::unitId);
  return row == entry.conversions.end() ? nullptr : &*row;
}

}  // namespace

bool CUnitsType::HasFixedUnit() const { return GetUnitsControlEntry(kindId_).HasFixedUnit(); }

bool CUnitsType::ShowsInCompoundLabel() const { return GetUnitsControlEntry(kindId_).showInCompoundLabel; }

CStr CUnitsType::GetUnitLabel(EUnit unit, bool label) const {
  const SUnitConversion* row = FindRow(*this, unit);
  return row ? CStr(label ? row->labelTextId : row->nameTextId) : CStr();
}

double CUnitsType::GetFactor(EUnit unit) const {
  const SUnitConversion* row = FindRow(*this, unit);
  return row ? row->factor : 1;
}

double CUnitsType::ToDisplay(double internal, EUnit unit) const {
  const SUnitConversion* row = FindRow(*this, unit);
  return row ? internal * row->factor + row->offset : internal;
}

double CUnitsType::ToInternal(double displayed, EUnit unit) const {
  const SUnitConversion* row = FindRow(*this, unit);
  return row ? (displayed - row->offset) / row->factor : displayed;
}

CUnitsList CUnitsType::Combine(const CUnitsType& other) const { return {*this, other}; }

void CUnitsType::WriteSetting(IniFile& settings, EUnit unit, EUnit unset) const {
  const std::wstring_view key = GetUnitsControlEntry(kindId_).settingsName;
  if (!key.empty()) settings.Update(kSection, key, GetUnitLabel(unit, false), GetUnitLabel(unset, false));
}

void CUnitsType::ReadSetting(const IniFile& settings, EUnit& unit) const {
  const SUnitsControlEntry& entry = GetUnitsControlEntry(kindId_);
  const std::wstring_view key = entry.settingsName;
  const auto name = key.empty() ? std::nullopt : settings.Get(kSection, key);
  if (!name) return;
  const auto row =
      std::ranges::find_if(entry.conversions, [&](const auto& r) { return LoadText(r.nameTextId) == *name; });
  if (row != entry.conversions.end()) unit = row->unitId;
}
