#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "foundation/records/point.h"

// The pore-size distribution of a mesoporous solid from one branch of its isotherm, by the method of Barrett, Joyner
// and Halenda and by that of Dollimore and Heal. Inside: diameters, radii and film thicknesses in ångström, relative
// pressures without unit, quantities adsorbed in cm³ STP/g, pore volumes in cm³/g, pore lengths in cm/g and pore areas
// in m²/g. π is taken as 3.14159265.

/// How the pores are opened step by step.
enum class EPoreSizeMethod {
  /// BJH: a step opens pores once the volume it releases exceeds what the films of the pores already open give up.
  BjhKelvin = 0,
  /// As `BjhKelvin`, with every Kelvin radius 3 Å larger (the Kruk-Jaroniec-Sayari correction).
  BjhKelvinCorrected = 1,
  /// BJH with the film thinning of each step taken from the open pores first; the default.
  BjhFilmCorrected = 2,
  /// Dollimore-Heal: the film area and the pore length opened so far correct each step.
  DollimoreHeal = 3,
};

/// Why a distribution has none. The numbers are those of the messages that the reports show.
enum class EPoreSizeFailure {
  None = 0,
  /// Fewer than 2 points of the branch.
  TooFewPoints = 6733,
  /// One point or none left once the branch has been made monotonic.
  NoMonotonicPoints = 6734,
  /// No step opened a pore.
  NoInterval = 1041,
  /// No interval has its mean diameter within the pore-size range.
  NoIntervalInRange = 1042,
  /// The adsorbate property factor is not above 0.
  PropertyFactor = 1093,
  /// The density conversion factor is not above 0.
  DensityFactor = 1094,
};

/// A formula met an argument outside its range and went on with a substitute value. The numbers are those of the
/// messages that the reports show.
enum class EPoreSizeFault {
  /// A relative pressure below the smallest normal float in a Kelvin radius: the radius is 0.
  KelvinPressure = 1036,
  /// A diameter not above 0 in the inverse Kelvin equation: the pressure is 0.9998.
  InversePressureDiameter = 1037,
  /// An exponent of 11.51292 or more in the inverse Kelvin equation: the pressure is 99999.
  InversePressureExponent = 1038,
  /// Two radii of 0 in the weighted mean capillary diameter: the diameter is 0.
  MeanDiameter = 1039,
};

struct SPoreSizeOptions {
  EPoreSizeMethod method = EPoreSizeMethod::BjhFilmCorrected;
  /// K in r = −K / ln P (Å): 9.53 for nitrogen at 77 K, 10.44 for argon at 87 K.
  double propertyFactor = 9.53;
  /// BJH Kelvin radii are divided by 1 + f; Dollimore-Heal ignores it.
  double radiusFraction = 0;
  /// Liquid cm³ per cm³ STP of the adsorptive: 0.0015468 for nitrogen.
  double densityFactor = 0.0015468;
  /// The intervals reported are those whose mean diameter lies in [minPoreSize, maxPoreSize] (Å).
  double minPoreSize = 17;
  double maxPoreSize = 3000;
  /// Sum the cumulative columns from the smallest pores up in place of from the largest down.
  bool cumulativeFromSmallest = false;
  /// Take the derivatives from the slope of the smoothed cumulative curve in place of each interval's own width.
  bool smoothedDerivatives = false;
};

/// One interval of pores, between an upper and a lower boundary diameter.
struct SPoreInterval {
  double upperDiameter = 0;  ///< Å
  double lowerDiameter = 0;  ///< Å
  double meanDiameter = 0;   ///< Å
  /// The relative pressure at the upper boundary, where the step that opened the interval starts.
  double upperPressure = 0;
  double length = 0;  ///< cm/g
  double volume = 0;  ///< cm³/g, π (M/2)² L
  double area = 0;    ///< m²/g, π M L
  /// Sums over the reported intervals from the largest pores down, this one included (from the smallest up with
  /// `cumulativeFromSmallest`).
  double cumulativeVolume = 0;
  double cumulativeArea = 0;
  /// Volume and area per ångström of diameter and per decade of diameter. A decade of 0 or less counts as 1e-9. With
  /// `smoothedDerivatives`, the slopes at the lower boundary of the smoothed cumulative curve of the reported
  /// intervals.
  double volumePerDiameter = 0;
  double volumePerLogDiameter = 0;
  double areaPerDiameter = 0;
  double areaPerLogDiameter = 0;
};

struct SPoreSizeDistribution {
  EPoreSizeFailure failure = EPoreSizeFailure::None;
  /// Substitutes taken along the way, in the order met; the result stands.
  std::vector<EPoreSizeFault> faults;
  /// Every interval opened, largest first.
  std::vector<SPoreInterval> intervals;
  /// The reported intervals are intervals[first, end).
  int first = 0;
  int end = 0;
  double totalVolume = 0;
  double totalArea = 0;
  /// The cumulative values were summed from the smallest pores: each holds the pores below its interval's upper
  /// boundary, where summed from the largest it holds those above its lower boundary.
  bool cumulativeFromSmallest = false;

  bool IsValid() const { return failure == EPoreSizeFailure::None; }
  std::span<const SPoreInterval> Reported() const;
  /// The boundary at which an interval's cumulative values hold.
  double CumulativeDiameter(const SPoreInterval& interval) const {
    return cumulativeFromSmallest ? interval.upperDiameter : interval.lowerDiameter;
  }
  /// Over the reported intervals; 0 without any.
  double TotalVolume() const { return totalVolume; }
  double TotalArea() const { return totalArea; }
  /// 4 V / A × 10⁴ (Å); none when the area is 0, which gives no width.
  std::optional<double> AverageDiameter() const;
};

/// The points of one branch in decreasing relative pressure, made monotonic, as the calculation takes them. x is the
/// relative pressure, y the quantity adsorbed. An adsorption branch comes in rising pressure: its pressures are clamped
/// into [1e-10, 0.9998], and a point is kept when the one above it is higher in both pressure and quantity. A
/// desorption branch comes in falling pressure: a point is dropped that lies below the next one while above the one
/// before, and then every point above a point before it in pressure or quantity. The origin closes the table unless the
/// last point already has a pressure or a quantity of 0. Empty, with `failure` set, when fewer than 2 points come in
/// (`TooFewPoints`) or fewer than 2 are left (`NoMonotonicPoints`).
std::vector<CKQPoint> PorePointsOfBranch(std::span<const CKQPoint> points, bool adsorption, EPoreSizeFailure& failure);

/// The distribution from points prepared by `PorePointsOfBranch`, with the film thickness t(P) in Å. The failures
/// `PropertyFactor`, `DensityFactor`, `NoInterval` and `NoIntervalInRange` leave `intervals` as far as they were made.
SPoreSizeDistribution PoreSizeDistribution(std::span<const CKQPoint> prepared,
                                           const std::function<double(double)>& thickness,
                                           const SPoreSizeOptions& options);

/// Both steps for the points of one branch.
SPoreSizeDistribution PoreSizeDistributionOfBranch(std::span<const CKQPoint> points, bool adsorption,
                                                   const std::function<double(double)>& thickness,
                                                   const SPoreSizeOptions& options);

namespace kelvin {

/// The Kelvin radius −K / ln P (Å), divided by 1 + f, plus 3 Å when `corrected`. 0, with a fault, for P below the
/// smallest normal float.
double Radius(double pressure, double propertyFactor, double fraction, bool corrected,
              std::vector<EPoreSizeFault>& faults);
/// The relative pressure at which pores of the diameter fill: exp(−2K / (x (1 + f))), x 6 Å smaller when `corrected`.
double PressureOfDiameter(double diameter, double propertyFactor, double fraction, bool corrected,
                          std::vector<EPoreSizeFault>& faults);
/// The capillary diameter weighted over a step between the radii a and b: 2ab(a + b) / (a² + b²), 2r for a = b = r.
double WeightedMeanDiameter(double a, double b, std::vector<EPoreSizeFault>& faults);

}  // namespace kelvin

/// A distribution read at a list of fixed pore sizes (Å), for tables that compare samples size by size.
struct SFixedSizePoreTable {
  /// The fixed sizes within the reported boundaries, in the order given, and at each the cumulative volume and area
  /// and the relative pressure, interpolated against the boundary diameters.
  std::vector<double> sizes;
  std::vector<double> cumulativeVolume;
  std::vector<double> cumulativeArea;
  std::vector<double> pressure;
  /// The midpoints of consecutive sizes; at each the volume and area between the two sizes, which the cumulative
  /// columns gain there, and the derivatives interpolated against the mean diameters.
  std::vector<double> midpoints;
  std::vector<double> volume;
  std::vector<double> volumePerDiameter;
  std::vector<double> volumePerLogDiameter;
  std::vector<double> area;
  std::vector<double> areaPerDiameter;
  std::vector<double> areaPerLogDiameter;
};

/// Reads the reported intervals at the fixed sizes through cubic curves in log10 of the diameter (a diameter not
/// above 0 stands at 1e-9). Empty for a distribution without reported intervals.
SFixedSizePoreTable PoreSizesAtFixedSizes(const SPoreSizeDistribution& distribution, std::span<const double> sizes);
