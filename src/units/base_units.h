#pragma once

#include <optional>
#include <vector>

#include "units/unit_kinds.h"
#include "units/units_list.h"

class CFileSpec;

/// Is told of changes of the active units, from its construction to its destruction; the newest observer first.
class CBaseUnitsNotify {
 public:
  CBaseUnitsNotify();
  CBaseUnitsNotify(const CBaseUnitsNotify&) : CBaseUnitsNotify() {}
  CBaseUnitsNotify& operator=(const CBaseUnitsNotify&) { return *this; }
  virtual ~CBaseUnitsNotify();

  /// One kind, with its followers, was given a unit.
  virtual void OnUnitChanged(CUnitsType /*kind*/, EUnit /*unit*/) {}
  /// A set of changes is complete: the time to redraw.
  virtual void OnUnitsChanged() {}
};

/// The unit system: the unit in which the user sees each kind. Related kinds, such as a pressure and its rate, follow
/// one master kind.
class CBaseUnits {
 public:
  CBaseUnits();

  /// `EUnit::None` for a kind with a fixed unit.
  EUnit GetActiveUnitId(const CUnitsType& kind) const;
  /// Gives the kind and its followers the unit and calls `OnUnitChanged`, even when nothing changed.
  void SetActiveUnit(const CUnitsType& kind, EUnit unit);
  /// Calls `OnUnitsChanged` of every observer.
  void NotifyUnitsChanged() const;

  /// The labels of the active units joined by "·"; their names when `label` is false.
  CStr GetUnitsLabel(const CUnitsList& units, bool label = true) const;
  CStr& FormatUnitsLabel(CStr& out, const CUnitsList& units, bool label = true) const {
    return out = GetUnitsLabel(units, label);
  }

  double GetFactor(const CUnitsList& units) const;
  double ToDisplay(double internal, const CUnitsList& units) const;
  double ToInternal(double displayed, const CUnitsList& units) const;

  /// Takes the units that the settings file names, and the first ones for the others. Observers are not told.
  void ReadSettings(const CFileSpec& settings);
  /// Adds no key for a unit that a reader would take without it.
  [[nodiscard]] bool WriteSettings(const CFileSpec& settings) const;

 private:
  struct CActiveUnit {
    CUnitsType kind;
    EUnit unitId;
    std::optional<CUnitsType> master;
  };

  void AddMaster(const CUnitsType& kind, EUnit unit);
  void AddFollower(const CUnitsType& kind, const CUnitsType& master);
  void Assign(const CUnitsType& kind, EUnit unit);

  std::vector<CActiveUnit> active_;  ///< Masters first, so that a follower's own setting is read after its master's.
};

/// The application's unit system.
CBaseUnits& GetBaseUnits();
