#pragma once

#include <cstdint>

#include "foundation/str.h"

class CScrStepLibrary;
struct SScrRecordItem;

/// Refers to a recordable item of a kind of unit by its number, which the kind's step library lists. The reference
/// does not know the kind: every question that needs the item's entry takes it.
class CScrRecordItemRef {
 public:
  static constexpr std::uint16_t kNone = 0xFFFF;

  CScrRecordItemRef() = default;
  explicit CScrRecordItemRef(std::uint16_t number) : number_(number) {}

  void Clear() { number_ = kNone; }
  CScrRecordItemRef& Set(std::uint16_t number) {
    number_ = number;
    return *this;
  }
  std::uint16_t GetNumber() const { return number_; }
  bool operator==(const CScrRecordItemRef&) const = default;

  static CScrStepLibrary& GetLibrary(int kind);
  /// Whether the kind's library has the item.
  bool IsValid(int kind) const;
  /// The value as the item prescribes: "%9.4f", or "%5.2e" for an item in exponent notation, from its width and
  /// decimals. Empty for a reference that is not valid.
  CStr FormatValue(int kind, double value) const;

  // These need a valid reference.
  const SScrRecordItem& GetItem(int kind) const;
  TextId GetNameTextId(int kind) const;
  TextId GetUnitTextId(int kind) const;

 private:
  std::uint16_t number_ = kNone;
};
