#pragma once

#include "numerics/standard_conditions.h"

class CAdsorptiveProperties;

// Quantities of a real gas. Where the gas's table has no compressibility factor, the gas counts as ideal.

/// The quantity of gas in a volume.
double StpQuantity(double pressure, double volume, double temperature, const CAdsorptiveProperties& gas);
/// The volume that holds a quantity of gas.
double StpVolume(double quantity, double pressure, double temperature, const CAdsorptiveProperties& gas);

/// The gas in a sample tube with the given warm and cold free spaces (see free_space.h), each zone at its temperature.
double TwoZoneQuantity(double warm, double cold, double pressure, double warmTemperature, double coldTemperature,
                       const CAdsorptiveProperties& gas);
/// The quantity dosed for a quantity adsorbed: `adsorbed` plus the above.
double TwoZoneQuantity(double adsorbed, double warm, double cold, double pressure, double warmTemperature,
                       double coldTemperature, const CAdsorptiveProperties& gas);
/// The quantity adsorbed for a quantity dosed, allowing for the gas that the adsorbed layer displaces when its
/// `liquidMolarVolume` (cm3/mol) is not 0.
double NonIdealDose(double dosed, double warm, double cold, double pressure, double warmTemperature,
                    double coldTemperature, const CAdsorptiveProperties& gas, double liquidMolarVolume);
/// The inverse of NonIdealDose: the quantity dosed for a quantity adsorbed.
double DoseFromNonIdealQuantity(double adsorbed, double warm, double cold, double pressure, double warmTemperature,
                                double coldTemperature, const CAdsorptiveProperties& gas, double liquidMolarVolume);

/// The pressure over a sample, given the pressure measured at the other end of a narrow tube. The tube's
/// inside diameter is in mm and the molecule's in angstroms. The pressure comes
/// back unchanged unless it and both temperatures are positive.
double ThermalTranspiration(double pressure, double tubeDiameter, double molecularDiameter, double sampleTemperature,
                            double gaugeTemperature);

/// A volume that shrinks as the pressure falls: by `offset` in vacuum, and by nothing from `limitPressure` up.
class CCubicCorrection {
 public:
  CCubicCorrection() = default;
  CCubicCorrection(double baseVolume, double offset, double limitPressure)
      : offset_(offset), limitPressure_(limitPressure), baseVolume_(baseVolume) {}

  double GetOffset() const { return offset_; }
  double GetLimitPressure() const { return limitPressure_; }
  double GetBaseVolume() const { return baseVolume_; }

  /// The size of `volume` at a pressure.
  double Apply(double volume, double pressure) const;
  /// The gas in `volume`, corrected for the pressure.
  double Quantity(double pressure, double volume, double temperature, const CAdsorptiveProperties& gas) const;

  /// The gas in `totalVolume`, of which the base volume is warm and the rest cold.
  double TotalQuantity(double totalVolume, double pressure, double coldTemperature, double warmTemperature,
                       const CAdsorptiveProperties& gas) const;
  /// `dosed` less TotalQuantity.
  double AdsorbedQuantity(double dosed, double totalVolume, double pressure, double coldTemperature,
                          double warmTemperature, const CAdsorptiveProperties& gas) const;
  /// The inverse of TotalQuantity.
  double TotalVolume(double quantity, double pressure, double coldTemperature, double warmTemperature,
                     const CAdsorptiveProperties& gas) const;

  bool operator==(const CCubicCorrection&) const = default;

 private:
  double offset_ = 0;
  double limitPressure_ = 0;
  double baseVolume_ = 0;
};

/// Two values that are set and read together.
class CDoublePair {
 public:
  void Set(double first, double second) {
    first_ = first;
    second_ = second;
  }
  void Get(double& first, double& second) const {
    first = first_;
    second = second_;
  }

 private:
  double first_ = 0;
  double second_ = 0;
};
