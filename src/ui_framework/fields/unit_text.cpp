#include "ui_framework/fields/unit_text.h"

#include <algorithm>
#include <utility>

CUnitText::CUnitText(int id, const CUnitsType& kind, std::vector<Choice> choices, const CStr& prefix,
                     const CStr& suffix)
    : CKQStaticField(id), kind_(kind), choices_(std::move(choices)), prefix_(prefix), suffix_(suffix) {}

CUnitText::CUnitText(int id, CUnitsList units, bool label)
    : CKQStaticField(id), units_(std::move(units)), label_(label) {}

void CUnitText::UpdateControl() {
  if (GetView()) SetText(prefix_ + UnitText() + suffix_);
}

CStr CUnitText::UnitText() const {
  if (!units_.IsEmpty()) return GetBaseUnits().GetUnitsLabel(units_, label_);
  const auto choice = std::ranges::find(choices_, GetBaseUnits().GetActiveUnitId(kind_), &Choice::unit);
  return choice == choices_.end() ? CStr() : CStr(choice->text);
}
