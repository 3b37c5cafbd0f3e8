#pragma once

#include <span>
#include <vector>

#include "units/expand_type.h"

namespace CFmtNum {

/// One value of a message: a number or a text.
struct SExpandValue {
  SExpandValue(double number) : IsNumber(true), Number(number) {}
  SExpandValue(CStr text) : Text(std::move(text)) {}

  bool operator==(const SExpandValue&) const = default;

  bool IsNumber = false;
  double Number = 0;
  CStr Text;
};

/// Has the message numbers from `first` up to, but without, `end` take their templates from `firstText` on. While no
/// range is registered, a message number is the number of its text.
void AddTextRange(int first, int end, TextId firstText);

/// The template of a message; empty when it has none, as when a unit's firmware is newer than the program.
CStr LoadMessageTemplate(int messageNum);

/// A message whose bracketed tokens are replaced by values: "[SEC]" by whole seconds, "[2]" by a number with two
/// decimals, any other by what its `CExpandType` makes. A token stays as written when it is unknown, or when it lacks
/// its value or the unit (which may be null).
class CExpansion {
 public:
  /// From measured numbers; `Values` receives what is to be stored with the event.
  CExpansion(const CStr& pattern, std::span<const double> numbers, const CInstConfigBase* unit);
  CExpansion(const CStr& pattern, std::span<const float> numbers, const CInstConfigBase* unit);
  /// From stored values, of which `Values` is a copy.
  CExpansion(const CStr& pattern, std::span<const SExpandValue> values, const CInstConfigBase* unit);
  /// The same for the template of a message number.
  CExpansion(int messageNum, const auto& values, const CInstConfigBase* unit)
      : CExpansion(LoadMessageTemplate(messageNum), values, unit) {}

  std::vector<SExpandValue> Values;
  CStr Text;
};

}  // namespace CFmtNum
