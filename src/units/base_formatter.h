#pragma once

#include <utility>

#include "units/numeric_format.h"
#include "units/units_list.h"

/// What all formatters share, whatever their number type: the unit, and how formats are adapted and applied.
class CBaseFormatter {
 public:
  explicit CBaseFormatter(CUnitsList units) : units_(std::move(units)) {}

  const CUnitsList& GetUnits() const { return units_; }
  /// The label of the active unit; empty for a number without a unit.
  CStr GetUnitsLabel() const;

  /// Moves the digits of a fixed format so that it keeps its resolution in the active unit.
  SNumericFormat AdjustFormat(const SNumericFormat& format) const;

  /// Turns an automatic or general format into the fixed or scientific one that suits the displayed value.
  static SNumericFormat ResolveFormat(const SNumericFormat& format, double displayed);

  /// Writes the number in the user's locale. Exponents have three digits.
  static CStr ApplyFormat(double displayed, const SNumericFormat& format);

 private:
  CUnitsList units_;
};
