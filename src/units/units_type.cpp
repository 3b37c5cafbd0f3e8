#include "units/units_type.h"

#include <algorithm>

#include "platform/ini_file.h"
#include "platform/texts.h"
#include "units/unit_table.h"
#include "units/units_list.h"

namespace {

constexpr std::wstring_view kSection = L"private";
int wholeSampleScopes = 0;

/// "cm³/g STP" as "cm³ STP", "(m²/g)" as "(m²)" and "cm³/g·nm" as "cm³/nm"; other texts stay.
std::wstring DropPerGram(std::wstring_view wording) {
  std::wstring text(wording);
  for (std::size_t at = text.find(L"/g"); at != std::wstring::npos; at = text.find(L"/g", at + 1)) {
    const wchar_t next = at + 2 < text.size() ? text[at + 2] : L' ';
    if (next == L'\u00B7') {
      text.erase(at + 1, 2);  // "/g·" becomes "/".
    } else if (next == L' ' || next == L')' || next == L',') {
      text.erase(at, 2);
    }
  }
  return text;
}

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
  if (!row) return {};
  if (!label) return CStr(row->nameTextId);
  return CStr(WholeSampleLabels::IsActive() ? WholeSampleLabel(row->labelTextId) : row->labelTextId);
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

WholeSampleLabels::WholeSampleLabels(bool active) : active_(active) {
  if (active_ && wholeSampleScopes++ == 0) SetTextRewrite(&DropPerGram);
}

WholeSampleLabels::~WholeSampleLabels() {
  if (active_ && --wholeSampleScopes == 0) SetTextRewrite(nullptr);
}

bool WholeSampleLabels::IsActive() { return wholeSampleScopes > 0; }

PerGramLabels::PerGramLabels() : suspended_(wholeSampleScopes) {
  if (suspended_ == 0) return;
  wholeSampleScopes = 0;
  SetTextRewrite(nullptr);
}

PerGramLabels::~PerGramLabels() {
  if (suspended_ == 0) return;
  wholeSampleScopes = suspended_;
  SetTextRewrite(&DropPerGram);
}
