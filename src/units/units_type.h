#pragma once

#include <cstdint>

#include "foundation/str.h"
#include "units/unit.h"

class IniFile;
class CUnitsList;

/// A physical quantity with the units in which it can be shown. A cheap value that compares by kind.
/// For a unit that the kind does not have, conversions change nothing and texts are empty.
class CUnitsType {
 public:
  constexpr explicit CUnitsType(std::int16_t kindId) : kindId_(kindId) {}

  constexpr std::int16_t GetKindId() const { return kindId_; }
  constexpr bool IsSameKind(const CUnitsType& other) const { return kindId_ == other.kindId_; }
  constexpr bool operator==(const CUnitsType&) const = default;

  /// Whether the kind has one unit only, which then serves whatever unit is asked for.
  bool HasFixedUnit() const;
  bool ShowsInCompoundLabel() const;

  /// The unit's short label ("kPa"), or its name ("Kilopascals") when `label` is false.
  CStr GetUnitLabel(EUnit unit, bool label = true) const;
  double GetFactor(EUnit unit) const;
  double ToDisplay(double internal, EUnit unit) const;
  double ToInternal(double displayed, EUnit unit) const;

  /// The compound unit of this kind and then the other.
  CUnitsList Combine(const CUnitsType& other) const;

  /// Stores the unit's name under the kind's key; nothing for a kind without a key.
  /// Adds no key for `unset`, the unit that a reader takes without one.
  void WriteSetting(IniFile& settings, EUnit unit, EUnit unset) const;
  /// Replaces `unit` by the one that the settings name, if they name one of this kind.
  void ReadSetting(const IniFile& settings, EUnit& unit) const;

 private:
  std::int16_t kindId_;
};

/// Gives one unit kind a name; see unit_kinds.h.
template <std::int16_t Id>
struct TUnitKind {
  static constexpr std::int16_t kId = Id;
  static constexpr CUnitsType kInstance{Id};
  static constexpr const CUnitsType& Instance() { return kInstance; }
};

/// While one is active, every unit per gram is labelled as an amount of the whole sample ("cm³/g STP" reads
/// "cm³ STP", "g/mmol" reads "1/mmol"), and so is every text that names one, for the quantities of a sample without a
/// mass, which are not divided by it. Conversions do not change. Scopes nest; each lives on the stack of the one
/// thread.
class WholeSampleLabels {
 public:
  explicit WholeSampleLabels(bool active);
  ~WholeSampleLabels();
  WholeSampleLabels(const WholeSampleLabels&) = delete;
  WholeSampleLabels& operator=(const WholeSampleLabels&) = delete;

  static bool IsActive();

 private:
  bool active_;
};

/// While one lives, the labels are per gram again inside a `WholeSampleLabels`: for the figures of a reference, or of
/// another sample with a mass, that a report of a sample without one shows beside the sample's own.
class PerGramLabels {
 public:
  PerGramLabels();
  ~PerGramLabels();
  PerGramLabels(const PerGramLabels&) = delete;
  PerGramLabels& operator=(const PerGramLabels&) = delete;

 private:
  int suspended_;
};
