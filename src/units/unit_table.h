#pragma once

#include <cstdint>
#include <vector>

#include "foundation/str.h"
#include "units/unit.h"

/// One unit of a kind: displayed value = internal value × factor + offset.
struct SUnitConversion {
  EUnit unitId;
  TextId nameTextId;
  TextId labelTextId;
  double factor = 1;
  double offset = 0;
};

/// One unit kind.
struct SUnitsControlEntry {
  std::int16_t kindId;
  const wchar_t* settingsName;  ///< The key under which the chosen unit is stored; empty when it is not stored.
  bool showInCompoundLabel;
  std::vector<SUnitConversion> conversions;

  bool HasFixedUnit() const { return conversions.size() == 1; }
};

/// All unit kinds, in the order of their ids.
const std::vector<SUnitsControlEntry>& GetUnitsControlTable();

/// The entry of a kind; that of `InvalidUnits_T` for an unknown id.
const SUnitsControlEntry& GetUnitsControlEntry(std::int16_t kindId);

/// The label of the inverse of an amount of the whole sample in place of that of one per gram ("1/mmol" for "g/mmol");
/// any other label stays.
TextId WholeSampleLabel(TextId label);
