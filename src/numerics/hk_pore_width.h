#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/records/point.h"

// The micropore widths of Horvath and Kawazoe: the width of the pore that fills at each relative pressure, from the
// dispersion potential of the walls, for slit pores and, by the sums of Saito and Foley, for cylinders and spheres.
// Lengths in Å, the interaction parameter in erg·cm⁴, volumes in cm³/g. π is taken as 3.14159265.

enum class EHKGeometry { Slit = 0, Cylinder = 1, Sphere = 2 };

/// The physical constants of the solid or of the gas.
struct SHKMaterial {
  double diameter = 0;            ///< Å
  double zeroEnergyDistance = 0;  ///< Å
  double density = 0;             ///< Atoms or molecules per cm².
  double polarizability = 0;      ///< cm³
  double susceptibility = 0;      ///< Magnetic, cm³.
};

/// ln of the relative pressure at which a pore fills, as a function of its size variable L (the slit width between
/// the nuclei of opposite wall atoms, or the diameter of a cylinder or sphere, Å).
class CHKModel {
 public:
  /// Not valid for a temperature not above 0.
  CHKModel(double interactionParameter, const SHKMaterial& adsorbent, const SHKMaterial& adsorptive,
           double temperature);

  bool IsValid() const { return valid_; }
  /// ln P at which a pore of size L fills; 0 for a geometry outside the three.
  double LogPressure(double size, EHKGeometry geometry) const;
  /// The smallest size searched, 1.001 (dA + da).
  double SmallestSize() const { return 1.001 * d_; }
  /// The width reported for a size: L − dA.
  double WidthOfSize(double size) const { return size - adsorbentDiameter_; }
  /// dA + da.
  double ContactDistance() const { return d_; }

 private:
  double Slit(double size) const;
  double Cylinder(double size) const;
  double Sphere(double size) const;

  bool valid_ = false;
  double temperature_ = 0;
  double adsorbentDiameter_ = 0;
  double d_ = 0;
  double d0_ = 0;
  double sigma_ = 0;
  double slitFactor_ = 0;
  double cylinderFactor_ = 0;
  double solidDensity_ = 0;
  double gasDensity_ = 0;
  double solidGas_ = 0;
  double gasGas_ = 0;
};

struct SHKWidths {
  /// False when a search did not converge in 100,000 steps.
  bool valid = true;
  /// False when a width fell below the one before, or the Cheng-Yang coverage reached 1.
  bool completed = true;
  /// Per point: the width (0 below the smallest pressure and above 1 − 2⁻²³), the cumulative volume and dV/dw.
  std::vector<double> widths;
  std::vector<double> volumes;
  std::vector<double> derivatives;
  /// The pressure at which the smallest pore fills.
  double minimumPressure = 0;
  /// The largest volume (first point that reaches it) and its pressure; 0 and 0 when no volume is positive.
  double maximumVolume = 0;
  double pressureAtMaximum = 0;
  /// The width at half the last volume, interpolated in ln w against ln V; none where no width can be found there
  /// (a point without a width, or volumes that give no interpolation).
  std::optional<double> medianWidth;
};

/// The widths and volumes of the points (x relative pressure, y quantity in cm³ STP/g), in their order. With a
/// Langmuir capacity (cm³ STP/g) the Cheng-Yang correction is applied; `smoothed` takes dV/dw from the slope of the
/// smoothed curve of volume against width. Not valid for a model that is not.
SHKWidths HorvathKawazoeWidths(std::span<const CKQPoint> points, const CHKModel& model, EHKGeometry geometry,
                               double densityFactor, std::optional<double> langmuirCapacity = std::nullopt,
                               bool smoothed = false);

enum class EHKLangmuirFailure {
  None = 0,
  /// Fewer than 2 points between relative pressures 0.02 and 0.2.
  TooFewPoints = 7372,
  /// P/q against P correlates below 0.98.
  PoorFit = 7373,
};

struct SHKLangmuir {
  EHKLangmuirFailure failure = EHKLangmuirFailure::None;
  double capacity = 0;  ///< cm³ STP/g, 1 / slope of P/q against P.
  /// The last point holds more than the capacity; the capacity is still used.
  bool exceeded = false;
};

/// The Langmuir capacity of the points between relative pressures 0.02 and 0.2, both included.
SHKLangmuir HorvathKawazoeLangmuirCapacity(std::span<const CKQPoint> points);
