#pragma once

// Gas calculations take pressures in mmHg, temperatures in K, volumes in cm3 and quantities of gas in cm3 STP.

inline constexpr double kStandardTemperature = 273.15;
inline constexpr double kStandardPressure = 760;
/// The volume of one mole of ideal gas at standard conditions.
inline constexpr double kStandardMolarVolume = 22414;
/// The temperature taken for the warm zone of a sample tube where none was measured.
inline constexpr double kAmbientTemperature = 298;

/// The quantity of gas for a given pressure x volume / temperature.
constexpr double ToStandardVolume(double pvOverT) { return pvOverT * kStandardTemperature / kStandardPressure; }
