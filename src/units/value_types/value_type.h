#pragma once

#include "units/formatted_numeric.h"
#include "units/unit_kinds.h"

/// Declares a named value type: a formatted number bound to one shared formatter, `Name::Formatter()`. `Name()` holds
/// the default; `Name(x)` holds x, in the internal unit and whatever its range.
#define VALUE_TYPE(Name, Number, lower, upper, initial, display, edit, ...)                                           \
  class Name final : public TFormattedNumeric<Number> {                                                               \
   public:                                                                                                            \
    Name() : TFormattedNumeric(Formatter()) {}                                                                        \
    explicit Name(Number value) : TFormattedNumeric(Formatter(), value) {}                                            \
    static const TFormatter<Number>& Formatter() {                                                                    \
      static const TFormatter<Number> formatter(lower, upper, initial, SNumericFormat::display, SNumericFormat::edit, \
                                                UnitsOf<__VA_ARGS__>());                                              \
      return formatter;                                                                                               \
    }                                                                                                                 \
  }

#define DOUBLE_VALUE(Name, ...) VALUE_TYPE(Name, double, __VA_ARGS__)
#define UINT16_VALUE(Name, ...) VALUE_TYPE(Name, unsigned short, __VA_ARGS__)
#define INT16_VALUE(Name, ...) VALUE_TYPE(Name, short, __VA_ARGS__)
