#pragma once

#include <functional>

#include "units/formatted_numeric.h"
#include "units/unit_kinds.h"

/// Declares a named value type: a formatted number bound to one shared formatter, `Name::Formatter()`. `Name()` holds
/// the default; `Name(x)` holds x, in the internal unit and whatever its range. `make` finishes the formatter.
#define VALUE_TYPE_MADE(Name, Number, make, lower, upper, initial, display, edit, ...)                    \
  class Name final : public TFormattedNumeric<Number> {                                                   \
   public:                                                                                                \
    Name() : TFormattedNumeric(Formatter()) {}                                                            \
    explicit Name(Number value) : TFormattedNumeric(Formatter(), value) {}                                \
    static const TFormatter<Number>& Formatter() {                                                        \
      static const TFormatter<Number> formatter = make(TFormatter<Number>(                                \
          lower, upper, initial, SNumericFormat::display, SNumericFormat::edit, UnitsOf<__VA_ARGS__>())); \
      return formatter;                                                                                   \
    }                                                                                                     \
  }

#define VALUE_TYPE(Name, Number, ...) VALUE_TYPE_MADE(Name, Number, std::identity(), __VA_ARGS__)

#define DOUBLE_VALUE(Name, ...) VALUE_TYPE(Name, double, __VA_ARGS__)
/// A value that figures are divided by, such as a mass: a typed number that it shows as 0 without its being 0 is
/// refused, so that no figure is divided by a number that reads 0.
#define DIVISOR_VALUE(Name, ...) \
  VALUE_TYPE_MADE(               \
      Name, double, [](const TFormatter<double>& made) { return made.RefusingNumbersShownAsZero(); }, __VA_ARGS__)
#define UINT16_VALUE(Name, ...) VALUE_TYPE(Name, unsigned short, __VA_ARGS__)
#define INT16_VALUE(Name, ...) VALUE_TYPE(Name, short, __VA_ARGS__)
