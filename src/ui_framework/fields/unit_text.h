#pragma once

#include <vector>

#include "ui_framework/fields/static_field.h"
#include "units/base_units.h"

/// A label that names the unit in which a quantity is shown, and follows when the user changes it.
class CUnitText : public CKQStaticField, public CBaseUnitsNotify {
 public:
  struct Choice {
    EUnit unit;
    TextId text;
  };

  /// Shows the text that belongs to the kind's active unit, if any does, between `prefix` and `suffix`.
  CUnitText(int id, const CUnitsType& kind, std::vector<Choice> choices, const CStr& prefix = {},
            const CStr& suffix = {});
  /// Shows the short label of a compound unit, or its name when `label` is false.
  CUnitText(int id, CUnitsList units, bool label = true);

  void UpdateControl() override;
  void OnUnitsChanged() override { UpdateControl(); }

 private:
  CStr UnitText() const;

  CUnitsType kind_ = InvalidUnits_T::Instance();
  std::vector<Choice> choices_;
  CUnitsList units_;
  bool label_ = true;
  CStr prefix_;
  CStr suffix_;
};
