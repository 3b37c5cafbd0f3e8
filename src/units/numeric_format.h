#pragma once

enum class ENumberStyle {
  Fixed = 0,
  Scientific = 1,
  General = 2,    ///< `precision` significant digits.
  Automatic = 3,  ///< Fixed between two magnitudes, scientific outside them.
};

/// How a number is written.
struct SNumericFormat {
  int width = 0;  ///< Shorter texts are filled with blanks on the left; 0 for no minimum.
  int precision = 0;
  ENumberStyle style = ENumberStyle::Fixed;
  double fixedBelow = 0;  ///< Automatic: exclusive upper magnitude of fixed notation.
  int sciPrecision = 0;   ///< Automatic: the decimals of scientific notation.
  double fixedAbove = 0;  ///< Automatic: exclusive lower magnitude of fixed notation.

  static constexpr SNumericFormat Fixed(int width, int precision) { return {width, precision}; }
  static constexpr SNumericFormat Scientific(int width, int precision) {
    return {width, precision, ENumberStyle::Scientific};
  }

  bool operator==(const SNumericFormat&) const = default;
};
