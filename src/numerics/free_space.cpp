#include "numerics/free_space.h"

#include <algorithm>
#include <cmath>

#include "numerics/elementary.h"

namespace {

constexpr double kHighestCryogenicTemperature = 170;
constexpr double kLowestSingleZoneTemperature = 278;
constexpr double kSameTemperatureTolerance = 1e-6;

double AsFreeSpace(double volume, double temperature) {
  return DivideOrZero(volume * kStandardTemperature, temperature);
}

double GasWithColdZone(double cold, double coldZone, double pressure, double temperature, double nonIdeality,
                       double correction, double freeSpaceFactor) {
  if (temperature > kHighestCryogenicTemperature) correction = freeSpaceFactor = 0;
  return ToStandardVolume(CorrectedQuantityTerm(cold, coldZone, pressure, nonIdeality, correction, freeSpaceFactor));
}

}  // namespace

double CorrectedQuantityTerm(double cold, double coldZone, double pressure, double nonIdeality, double correction,
                             double freeSpaceFactor) {
  return pressure / kStandardTemperature *
         (cold - freeSpaceFactor * coldZone + pressure * coldZone * nonIdeality * (1 - correction));
}

double TemperatureShare(double warm, double cold, double warmTemperature, double coldTemperature) {
  if (std::abs(coldTemperature - warmTemperature) < kSameTemperatureTolerance) return cold;
  return std::min(std::max((cold - warm) / (1 - coldTemperature / warmTemperature), 0.0), cold);
}

double CorrectedQuantity(double warm, double cold, double pressure, double temperature, double nonIdeality,
                         double correction, double freeSpaceFactor) {
  const double coldZone = TemperatureShare(warm, cold, kAmbientTemperature, temperature);
  return GasWithColdZone(cold, coldZone, pressure, temperature, nonIdeality, correction, freeSpaceFactor);
}

double CorrectedQuantityDifference(double quantity, double warm, double cold, double pressure, double temperature,
                                   double nonIdeality, double correction, double freeSpaceFactor) {
  return quantity - CorrectedQuantity(warm, cold, pressure, temperature, nonIdeality, correction, freeSpaceFactor);
}

double SingleZoneFreeSpaceGas(double freeSpace, double pressure, double nonIdeality) {
  return freeSpace * pressure * (nonIdeality * pressure + 1) / kStandardPressure;
}

double TwoZoneFreeSpaceGas(double warm, double cold, double pressure, double temperature, double nonIdeality,
                           double correction, double freeSpaceFactor) {
  const double coldZone =
      temperature >= kLowestSingleZoneTemperature ? cold : (cold - warm) / (1 - temperature / kAmbientTemperature);
  return GasWithColdZone(cold, coldZone, pressure, temperature, nonIdeality, correction, freeSpaceFactor);
}

double FreeSpaceGas(double warm, double cold, double pressure, double temperature, double nonIdeality,
                    double correction, double freeSpaceFactor, bool singleZone) {
  if (singleZone) return SingleZoneFreeSpaceGas(cold, pressure, nonIdeality);
  return TwoZoneFreeSpaceGas(warm, cold, pressure, temperature, nonIdeality, correction, freeSpaceFactor);
}

double AddFreeSpaceGas(double adsorbed, double warm, double cold, double pressure, double temperature,
                       double nonIdeality, double correction, double freeSpaceFactor, bool singleZone) {
  return adsorbed +
         FreeSpaceGas(warm, cold, pressure, temperature, nonIdeality, correction, freeSpaceFactor, singleZone);
}

double SubtractFreeSpaceGas(double dosed, double warm, double cold, double pressure, double temperature,
                            double nonIdeality, double correction, double freeSpaceFactor, bool singleZone) {
  return dosed - FreeSpaceGas(warm, cold, pressure, temperature, nonIdeality, correction, freeSpaceFactor, singleZone);
}

SFreeSpaces FreeSpaceLessSampleVolume(double emptyWarm, double emptyCold, double sampleVolume,
                                      double ambientTemperature, double temperature) {
  return {.warm = emptyWarm - AsFreeSpace(sampleVolume, ambientTemperature),
          .cold = emptyCold - AsFreeSpace(sampleVolume, temperature)};
}

SFreeSpaces FreeSpaceFromZoneVolumes(double warmZoneVolume, double coldZoneVolume, double temperature) {
  const double warmZone = AsFreeSpace(warmZoneVolume, kAmbientTemperature);
  return {.warm = warmZone + AsFreeSpace(coldZoneVolume, kAmbientTemperature),
          .cold = warmZone + AsFreeSpace(coldZoneVolume, temperature)};
}

SFreeSpaces FreeSpaceFromZoneVolumesLessSample(double warmZoneVolume, double coldZoneVolume, double sampleVolume,
                                               double temperature) {
  return FreeSpaceFromZoneVolumes(warmZoneVolume, coldZoneVolume - sampleVolume, temperature);
}

SFreeSpaces ColdFreeSpaceLessSample(double mass, double density, double temperature, double emptyCold) {
  return {.warm = 0, .cold = emptyCold - AsFreeSpace(DivideOrZero(mass, density), temperature)};
}
