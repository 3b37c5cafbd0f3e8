#pragma once

#include "units/expand_type.h"

namespace CFmtNum {

/// Expands a token to a number of the value type T, in the active unit and without a label.
template <class T>
class TBasicConverter final : public CExpandType {
 public:
  SFormatted Format(double value) const override { return {T(value).GetEditText(), value}; }
  bool TakesNumber() const override { return true; }
  bool UsesUnits() const override { return false; }
  EValueKind GetValueKind() const override { return EValueKind::Number; }
  std::shared_ptr<const CExpandType> GetShared() const override {
    static const auto instance = std::make_shared<const TBasicConverter>();
    return instance;
  }
};

/// Expands a token to the label of the active unit of the value type T.
template <class T>
class TBasicUnitsConverter final : public CExpandType {
 public:
  CStr GetText() const override { return T::Formatter().GetUnitsLabel(); }
  bool TakesNumber() const override { return false; }
  bool UsesUnits() const override { return false; }
  EValueKind GetValueKind() const override { return EValueKind::None; }
  std::shared_ptr<const CExpandType> GetShared() const override {
    static const auto instance = std::make_shared<const TBasicUnitsConverter>();
    return instance;
  }
};

/// Binds a token to the numbers of a value type, or to its unit label. The value only selects the type.
template <class T>
void RegisterValueConverter(const CStr& token, const T& /*value*/, bool unitsOnly) {
  if (unitsOnly) {
    RegisterExpandType(token, TBasicUnitsConverter<T>());
  } else {
    RegisterExpandType(token, TBasicConverter<T>());
  }
}

}  // namespace CFmtNum
