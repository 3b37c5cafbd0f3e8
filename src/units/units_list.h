#pragma once

#include <initializer_list>
#include <vector>

#include "units/units_type.h"

/// A compound unit: unit kinds in order, none of them twice. The empty list stands for a number without a unit.
class CUnitsList {
 public:
  CUnitsList() = default;
  CUnitsList(const CUnitsType& kind) : kinds_{kind} {}
  CUnitsList(std::initializer_list<CUnitsType> kinds);

  /// Appends the kind unless the list holds it already.
  void Add(const CUnitsType& kind);
  void Clear() { kinds_.clear(); }

  bool Contains(const CUnitsType& kind) const;
  /// Whether the other list holds every kind of this one. An empty list is a subset of an empty list only.
  bool IsSubsetOf(const CUnitsList& other) const;
  /// Whether both hold the same kinds, in whatever order.
  bool Equals(const CUnitsList& other) const { return IsSubsetOf(other) && other.IsSubsetOf(*this); }
  /// Whether the list holds this kind and no other.
  bool IsSingle(const CUnitsType& kind) const { return kinds_.size() == 1 && kinds_.front() == kind; }

  bool IsEmpty() const { return kinds_.empty(); }
  int GetCount() const { return static_cast<int>(kinds_.size()); }
  /// The kind at the index; `InvalidUnits_T` past the end.
  CUnitsType GetAt(int index) const;

  auto begin() const { return kinds_.begin(); }
  auto end() const { return kinds_.end(); }

 private:
  std::vector<CUnitsType> kinds_;
};

/// The compound unit of the named kinds, as in `UnitsOf<GasPressure_T, GasAmountAdsorbedInv_T>()`.
template <class... Kinds>
CUnitsList UnitsOf() {
  return CUnitsList{Kinds::Instance()...};
}
