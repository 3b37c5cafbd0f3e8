#pragma once

#include "link/records/analysis_results.h"
#include "numerics/adsorptive_properties.h"
#include "numerics/gas_physics.h"

/// What lies in each sample tube of the simulated analyzer: a supported metal that takes up the analysis gas on two
/// kinds of site. The strong sites hold it for good and fill as a Langmuir isotherm; the weak ones hold it in
/// proportion to the pressure, and give it up when the tube is evacuated. The repeat isotherm, measured after that
/// evacuation, finds only the weak sites, so the difference of the two isotherms is the strongly bound gas.
class CSimulatedSample {
 public:
  static constexpr double kStrongCapacity = 0.30;  ///< cm³ STP per gram.
  static constexpr double kStrongAffinity = 0.5;   ///< Per mmHg: the strong sites are half full at 2 mmHg.
  static constexpr double kWeakUptake = 1.5e-4;    ///< cm³ STP per gram and mmHg.
  /// The sample tube's volume, at the sample's temperature, beside the sample.
  static constexpr double kTubeVolume = 6.0;
  /// The free space that the analyzer measures, in cm³: its own volume and the tube's.
  static constexpr double kFreeSpace = analyzer_volume::kBase + kTubeVolume;
  static constexpr double kManifoldTemperature = 298.15;
  /// When the analysis names no temperature.
  static constexpr double kDefaultSampleTemperature = 308.15;

  /// cm³ STP per gram, at a pressure in mmHg.
  static double FirstUptake(double pressure);
  static double RepeatUptake(double pressure);

  /// The sample of a port, with the mass, the temperature and the gas that its definition gives. A mass of 0 counts
  /// as 1 g, as the program counts it.
  explicit CSimulatedSample(const SPortDefinition& definition);

  double SampleTemperature() const { return sampleTemperature_; }
  /// What the whole sample has taken up, in cm³ STP, at a point of the first or the repeat isotherm.
  double Adsorbed(bool repeat, double pressure) const;
  /// The gas dosed up to that point: what the sample has taken up, and what fills the free space at that pressure.
  double Dosed(bool repeat, double pressure) const;

 private:
  double mass_;
  double sampleTemperature_;
  CAdsorptiveProperties gas_;
  CCubicCorrection volume_{analyzer_volume::kBase, analyzer_volume::kLowPressureLoss,
                           analyzer_volume::kLossLimitPressure};
};
