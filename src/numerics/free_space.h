#pragma once

#include "numerics/standard_conditions.h"

// A free space is a volume referred to 273.15 K, so that free space x P / 760 is the quantity of ideal gas in it. The
// warm free space is that of the whole tube at ambient temperature; the cold free space that of the tube with its cold
// zone at the analysis temperature.
//
// `nonIdeality` is the gas's factor per mmHg. `correction` lessens it, and `freeSpaceFactor` the cold zone, by that
// fraction; both count only at cryogenic temperatures (170 K and below).

/// The gas in a free space of which `coldZone` is at the analysis temperature, as pressure x volume / temperature.
double CorrectedQuantityTerm(double cold, double coldZone, double pressure, double nonIdeality, double correction,
                             double freeSpaceFactor);

/// The part of the free space `cold`, measured with the cold zone at `coldTemperature`, that lies in the cold zone.
/// It is kept between 0 and `cold`, and is all of it when the two temperatures are the same.
double TemperatureShare(double warm, double cold, double warmTemperature, double coldTemperature);

/// The gas in the free space, with the cold zone from TemperatureShare.
double CorrectedQuantity(double warm, double cold, double pressure, double temperature, double nonIdeality,
                         double correction, double freeSpaceFactor);
/// `quantity` less CorrectedQuantity.
double CorrectedQuantityDifference(double quantity, double warm, double cold, double pressure, double temperature,
                                   double nonIdeality, double correction, double freeSpaceFactor);

/// The gas in a free space, all of it non-ideal.
double SingleZoneFreeSpaceGas(double freeSpace, double pressure, double nonIdeality);
/// The gas in the free space, non-ideal only in the cold zone. From 278 K up the whole tube counts as that zone; below,
/// its size is not limited, unlike in CorrectedQuantity.
double TwoZoneFreeSpaceGas(double warm, double cold, double pressure, double temperature, double nonIdeality,
                           double correction, double freeSpaceFactor);
/// One of the two forms above.
double FreeSpaceGas(double warm, double cold, double pressure, double temperature, double nonIdeality,
                    double correction, double freeSpaceFactor, bool singleZone);
/// The quantity dosed for a quantity adsorbed.
double AddFreeSpaceGas(double adsorbed, double warm, double cold, double pressure, double temperature,
                       double nonIdeality, double correction, double freeSpaceFactor, bool singleZone);
/// The quantity adsorbed for a quantity dosed.
double SubtractFreeSpaceGas(double dosed, double warm, double cold, double pressure, double temperature,
                            double nonIdeality, double correction, double freeSpaceFactor, bool singleZone);

struct SFreeSpaces {
  double warm = 0;
  double cold = 0;
};

// In the functions below a volume at a temperature of 0, which means "not known", counts as no free space.

/// The free spaces of an empty tube less the room that the sample takes.
SFreeSpaces FreeSpaceLessSampleVolume(double emptyWarm, double emptyCold, double sampleVolume,
                                      double ambientTemperature, double temperature);
/// The free spaces of a tube from the geometric volumes of its zones.
SFreeSpaces FreeSpaceFromZoneVolumes(double warmZoneVolume, double coldZoneVolume, double temperature);
/// The same with a sample in the cold zone.
SFreeSpaces FreeSpaceFromZoneVolumesLessSample(double warmZoneVolume, double coldZoneVolume, double sampleVolume,
                                               double temperature);
/// The cold free space of an empty tube less the sample's; the warm free space is 0. A density of 0 takes nothing off.
SFreeSpaces ColdFreeSpaceLessSample(double mass, double density, double temperature, double emptyCold);
