#include "numerics/bjh_pore_size.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "numerics/thickness_curves.h"

namespace {

using testing::DoubleNear;

double HarkinsJura(double p) { return HarkinsJuraThickness(13.99, 0.034, 0.5, p); }

std::vector<CKQPoint> AtPressures(const std::vector<double>& quantities) {
  std::vector<CKQPoint> points;
  for (std::size_t k = 0; k < quantities.size(); ++k) {
    points.emplace_back(0.10 + 0.01 * static_cast<double>(k), quantities[k]);
  }
  return points;
}

// Nitrogen at 77.35 K (ρ 0.0015468) in cylinders whose volume is log-normal in ln w, median 100 Å, σ 0.2, 0.5 cm³/g in
// all and 200 e^0.02 = 204.04 m²/g of wall. A cylinder of diameter w holds w/4·10⁻⁴/ρ cm³ STP per m² of wall once
// w ≤ 2(r + t), else t(1 − t/w)·10⁻⁴/ρ, with r = −9.53/ln P and t the Harkins-Jura film (13.99, 0.034, 0.5). The
// quantities at P = 0.10, 0.11, ..., 0.99 were integrated over ln w with SciPy's quad (relative error 1e-13).
const std::vector<CKQPoint> kLogNormal = AtPressures({
    46.625944,  47.548271,  48.440598,  49.308090,  50.154879,  50.984342,  51.799283,  52.602068,  53.394720,
    54.178987,  54.956406,  55.728332,  56.495979,  57.260444,  58.022724,  58.783736,  59.544331,  60.305301,
    61.067394,  61.831317,  62.597746,  63.367331,  64.140700,  64.918466,  65.701227,  66.489575,  67.284092,
    68.085362,  68.893966,  69.710488,  70.535519,  71.369656,  72.213507,  73.067693,  73.932851,  74.809633,
    75.698717,  76.600803,  77.516622,  78.446942,  79.392575,  80.354392,  81.333343,  82.330486,  83.347037,
    84.384444,  85.444508,  86.529561,  87.642751,  88.788467,  89.972981,  91.205392,  92.498994,  93.873212,
    95.356282,  96.988833,  98.828515,  100.955679, 103.479929, 106.546927, 110.344311, 115.104761, 121.103351,
    128.645500, 138.041454, 149.563978, 163.388488, 179.519914, 197.718104, 217.442350, 237.842214, 257.821137,
    276.185641, 291.864074, 304.141082, 312.825091, 318.270290, 321.226674, 322.575698, 323.073589, 323.214944,
    323.243814, 323.247685, 323.247985, 323.247996, 323.247996, 323.247996, 323.247996, 323.247996, 323.247996,
});

// The same film and filling rule for 100 m²/g of cylinders 60 Å wide (0.15 cm³/g), at P = 0.10 to 0.66; they fill
// between P = 0.64 and 0.65, where 2(r + t) passes 60 Å. The plateau above leaves only its top point.
std::vector<CKQPoint> SingleWidth() {
  std::vector<CKQPoint> points;
  for (int k = 0; k <= 56; ++k) {
    const double p = 0.10 + 0.01 * k;
    const double t = HarkinsJura(p);
    const double r = -9.53 / std::log(p);
    const double perArea = 60 <= 2 * (r + t) ? 60.0 / 4 : t * (1 - t / 60);
    points.emplace_back(p, 100 * perArea * 1e-4 / 0.0015468);
  }
  return points;
}

SPoreSizeOptions With(EPoreSizeMethod method) {
  SPoreSizeOptions options;
  options.method = method;
  return options;
}

SPoreSizeDistribution Adsorption(const std::vector<CKQPoint>& points, const SPoreSizeOptions& options) {
  return PoreSizeDistributionOfBranch(points, true, HarkinsJura, options);
}

}  // namespace

TEST(KelvinEquation, GivesRadiusPressureAndMeanDiameter) {
  std::vector<EPoreSizeFault> faults;
  // −9.53 / ln 0.5 = 13.748884 Å; two thirds of it with f = 0.5; 3 Å more with the correction.
  EXPECT_NEAR(kelvin::Radius(0.5, 9.53, 0, false, faults), 13.748884, 1e-6);
  EXPECT_NEAR(kelvin::Radius(0.5, 9.53, 0.5, false, faults), 9.165922, 1e-6);
  EXPECT_NEAR(kelvin::Radius(0.5, 9.53, 0, true, faults), 16.748884, 1e-6);
  // The inverse: exp(−2 · 9.53 / 27.497768) = 0.5; with the correction the diameter is 6 Å smaller.
  EXPECT_NEAR(kelvin::PressureOfDiameter(2 * 13.748884, 9.53, 0, false, faults), 0.5, 1e-7);
  EXPECT_NEAR(kelvin::PressureOfDiameter(2 * 16.748884, 9.53, 0, true, faults), 0.5, 1e-7);
  EXPECT_DOUBLE_EQ(kelvin::WeightedMeanDiameter(7, 7, faults), 14);
  // 2 · 10 · 20 · 30 / 500.
  EXPECT_DOUBLE_EQ(kelvin::WeightedMeanDiameter(10, 20, faults), 24);
  EXPECT_TRUE(faults.empty());

  EXPECT_EQ(kelvin::Radius(0, 9.53, 0, false, faults), 0);
  EXPECT_EQ(kelvin::PressureOfDiameter(0, 9.53, 0, false, faults), 0.9998);
  EXPECT_EQ(kelvin::WeightedMeanDiameter(0, 0, faults), 0);
  EXPECT_EQ(faults, (std::vector{EPoreSizeFault::KelvinPressure, EPoreSizeFault::InversePressureDiameter,
                                 EPoreSizeFault::MeanDiameter}));
}

TEST(PorePointsOfBranch, ReversesAdsorptionAndKeepsOnlyRisingPoints) {
  EPoreSizeFailure failure{};
  // 0.5 is not below 0.6 in quantity, so it goes; 1.2 is clamped to 0.9998.
  const auto points = PorePointsOfBranch(
      std::vector<CKQPoint>{{0.1, 10}, {0.3, 20}, {0.5, 30}, {0.6, 25}, {0.8, 40}, {1.2, 50}}, true, failure);
  EXPECT_EQ(failure, EPoreSizeFailure::None);
  EXPECT_EQ(points, (std::vector<CKQPoint>{{0.9998, 50}, {0.8, 40}, {0.6, 25}, {0.3, 20}, {0.1, 10}, {0, 0}}));
}

TEST(PorePointsOfBranch, DropsDesorptionPointsThatRise) {
  EPoreSizeFailure failure{};
  // 0.7 rises above 0.8 in quantity and 0.4 above 0.5, so both go.
  const auto points = PorePointsOfBranch(
      std::vector<CKQPoint>{{0.95, 50}, {0.8, 40}, {0.7, 45}, {0.5, 27}, {0.4, 28}, {0.2, 10}}, false, failure);
  EXPECT_EQ(failure, EPoreSizeFailure::None);
  EXPECT_EQ(points, (std::vector<CKQPoint>{{0.95, 50}, {0.8, 40}, {0.5, 27}, {0.2, 10}, {0, 0}}));
}

TEST(PorePointsOfBranch, FailsWithoutTwoUsablePoints) {
  EPoreSizeFailure failure{};
  EXPECT_TRUE(PorePointsOfBranch(std::vector<CKQPoint>{{0.5, 10}}, true, failure).empty());
  EXPECT_EQ(failure, EPoreSizeFailure::TooFewPoints);
  // Falling quantity with rising pressure: only the last point is left.
  EXPECT_TRUE(PorePointsOfBranch(std::vector<CKQPoint>{{0.5, 10}, {0.6, 5}}, true, failure).empty());
  EXPECT_EQ(failure, EPoreSizeFailure::NoMonotonicPoints);
  // A last point at zero quantity gets no origin.
  const auto points = PorePointsOfBranch(std::vector<CKQPoint>{{0.2, 0}, {0.6, 5}}, true, failure);
  EXPECT_EQ(points, (std::vector<CKQPoint>{{0.6, 5}, {0.2, 0}}));
}

TEST(PoreSizeDistribution, FindsTheVolumeAndAreaOfLogNormalPores) {
  struct Case {
    EPoreSizeMethod method;
    double volume;
    double area;
    double peak;
    double peakTolerance;
  };
  // The figures that the film-corrected BJH and the Dollimore-Heal steps are known to give for this isotherm with the
  // default pore-size range 17 to 3,000 Å; the true pores hold 0.5 cm³/g and 204.04 m²/g. The peak of dV/dlog D of
  // the film-corrected steps lies at 99.0 Å, near the median of 100 Å; the Dollimore-Heal means, the midpoints of the
  // boundaries, are only held to lie within half an ångström of it.
  for (const Case& c : {Case{EPoreSizeMethod::BjhFilmCorrected, 0.503, 204.9, 99.0, 0.05},
                        Case{EPoreSizeMethod::DollimoreHeal, 0.498, 203.8, 99.0, 0.5}}) {
    SCOPED_TRACE(static_cast<int>(c.method));
    const SPoreSizeDistribution result = Adsorption(kLogNormal, With(c.method));
    ASSERT_TRUE(result.IsValid());
    EXPECT_TRUE(result.faults.empty());
    EXPECT_NEAR(result.TotalVolume(), c.volume, 0.0005);
    EXPECT_NEAR(result.TotalArea(), c.area, 0.05);

    const auto reported = result.Reported();
    const auto peak = std::ranges::max_element(reported, {}, &SPoreInterval::volumePerLogDiameter);
    EXPECT_NEAR(peak->meanDiameter, c.peak, c.peakTolerance);
    for (const SPoreInterval& interval : reported) {
      EXPECT_GT(interval.upperDiameter, interval.lowerDiameter);
      EXPECT_LE(interval.meanDiameter, interval.upperDiameter);
      EXPECT_GE(interval.meanDiameter, interval.lowerDiameter);
    }
  }
}

TEST(PoreSizeDistribution, PutsSingleWidthPoresAtTheirWidth) {
  for (EPoreSizeMethod method :
       {EPoreSizeMethod::BjhKelvin, EPoreSizeMethod::BjhFilmCorrected, EPoreSizeMethod::DollimoreHeal}) {
    SCOPED_TRACE(static_cast<int>(method));
    const SPoreSizeDistribution result = Adsorption(SingleWidth(), With(method));
    ASSERT_TRUE(result.IsValid());
    const auto reported = result.Reported();
    const auto largest = std::ranges::max_element(reported, {}, &SPoreInterval::volume);
    // The step from the plateau down to 0.64 empties the 60 Å pores: 0.15 cm³/g of 100 m²/g.
    EXPECT_NEAR(largest->upperPressure, 0.66, 1e-9);
    EXPECT_GT(largest->volume, 0.9 * 0.15);
    EXPECT_LT(std::abs(largest->meanDiameter - 60), 3.0);
    EXPECT_NEAR(result.TotalVolume(), 0.15, 0.015);
  }
}

TEST(PoreSizeDistribution, SumsAndNarrowsToThePoreSizeRange) {
  SPoreSizeOptions options;
  const SPoreSizeDistribution all = Adsorption(kLogNormal, options);
  ASSERT_TRUE(all.IsValid());
  double volume = 0;
  for (const SPoreInterval& interval : all.Reported()) {
    volume += interval.volume;
    EXPECT_NEAR(interval.cumulativeVolume, volume, 1e-12);
    EXPECT_NEAR(interval.area, 4e4 * interval.volume / interval.meanDiameter, 1e-9);
  }
  EXPECT_NEAR(all.AverageDiameter().value_or(0), 4 * all.TotalVolume() / all.TotalArea() * 1e4, 1e-9);

  // A range around the first mean diameter only keeps that interval.
  const double firstMean = all.intervals.front().meanDiameter;
  options.minPoreSize = firstMean - 1e-6;
  options.maxPoreSize = firstMean + 1e-6;
  const SPoreSizeDistribution one = Adsorption(kLogNormal, options);
  ASSERT_TRUE(one.IsValid());
  EXPECT_EQ(one.first, 0);
  EXPECT_EQ(one.end, 1);
  EXPECT_DOUBLE_EQ(one.TotalVolume(), all.intervals.front().volume);

  options.minPoreSize = 5000;
  options.maxPoreSize = 6000;
  EXPECT_EQ(Adsorption(kLogNormal, options).failure, EPoreSizeFailure::NoIntervalInRange);
}

TEST(PoreSizeDistribution, KelvinCorrectionAndFractionShiftTheSizes) {
  // Each Kelvin radius 3 Å larger makes the pores about 6 Å wider; f = 0.5 makes the cores two thirds as wide.
  const auto peakOf = [](const SPoreSizeOptions& options) {
    const SPoreSizeDistribution result = Adsorption(SingleWidth(), options);
    EXPECT_TRUE(result.IsValid());
    return std::ranges::max_element(result.Reported(), {}, &SPoreInterval::volume)->meanDiameter;
  };
  SPoreSizeOptions plain = With(EPoreSizeMethod::BjhKelvin);
  SPoreSizeOptions corrected = With(EPoreSizeMethod::BjhKelvinCorrected);
  EXPECT_NEAR(peakOf(corrected) - peakOf(plain), 6, 0.5);
  SPoreSizeOptions fraction = plain;
  fraction.radiusFraction = 0.5;
  fraction.minPoreSize = 1;
  EXPECT_LT(peakOf(fraction), peakOf(plain) - 10);
  SPoreSizeOptions dollimore = With(EPoreSizeMethod::DollimoreHeal);
  const double dh = peakOf(dollimore);
  dollimore.radiusFraction = 0.5;
  EXPECT_EQ(peakOf(dollimore), dh);
}

TEST(PoreSizeDistribution, GivesEachIntervalThePressureOfItsUpperBoundary) {
  // Without a film, the step from 0.8 to 0.7 releases nothing: the film-ring variant opens no interval there, so its
  // second interval reaches from the boundary drawn at 0.8 down to 0.6. The others open one for each step.
  const std::vector<CKQPoint> prepared{{0.9, 10}, {0.8, 8}, {0.7, 8}, {0.6, 5}, {0, 0}};
  const auto noFilm = [](double) { return 0.0; };
  struct Case {
    EPoreSizeMethod method;
    std::vector<double> pressures;
  };
  for (const Case& c :
       {Case{EPoreSizeMethod::BjhKelvin, {0.9, 0.8, 0.7}}, Case{EPoreSizeMethod::BjhFilmCorrected, {0.9, 0.8}},
        Case{EPoreSizeMethod::DollimoreHeal, {0.9, 0.8, 0.7}}}) {
    SCOPED_TRACE(static_cast<int>(c.method));
    SPoreSizeOptions options = With(c.method);
    options.minPoreSize = 1;
    options.maxPoreSize = 1e5;
    const SPoreSizeDistribution result = PoreSizeDistribution(prepared, noFilm, options);
    ASSERT_TRUE(result.IsValid());
    ASSERT_EQ(result.intervals.size(), c.pressures.size());
    const double fraction = c.method == EPoreSizeMethod::DollimoreHeal ? 0 : options.radiusFraction;
    for (std::size_t i = 0; i < c.pressures.size(); ++i) {
      const SPoreInterval& interval = result.intervals[i];
      EXPECT_DOUBLE_EQ(interval.upperPressure, c.pressures[i]) << i;
      // The boundary is the core of the Kelvin equation at that pressure, 2K / -ln P / (1 + f).
      EXPECT_NEAR(interval.upperDiameter, 2 * options.propertyFactor / -std::log(c.pressures[i]) / (1 + fraction), 1e-9)
          << i;
    }
  }
}

TEST(PoreSizeDistribution, FailsOnBadFactorsAndWithoutIntervals) {
  SPoreSizeOptions options;
  options.propertyFactor = 0;
  EXPECT_EQ(Adsorption(kLogNormal, options).failure, EPoreSizeFailure::PropertyFactor);
  options = {};
  options.densityFactor = -1;
  EXPECT_EQ(Adsorption(kLogNormal, options).failure, EPoreSizeFailure::DensityFactor);

  // Two points, the last at zero quantity: no origin is added and no step opens an interval.
  for (EPoreSizeMethod method :
       {EPoreSizeMethod::BjhKelvin, EPoreSizeMethod::BjhFilmCorrected, EPoreSizeMethod::DollimoreHeal}) {
    const SPoreSizeDistribution result =
        PoreSizeDistribution(std::vector<CKQPoint>{{0.9, 100}, {0.5, 0}}, HarkinsJura, With(method));
    EXPECT_EQ(result.failure, EPoreSizeFailure::NoInterval);
    EXPECT_EQ(result.TotalVolume(), 0);
    EXPECT_FALSE(result.AverageDiameter().has_value());
  }
}

TEST(PoreSizeDistribution, SumsFromTheSmallestAndSmoothsOnRequest) {
  SPoreSizeOptions options;
  options.cumulativeFromSmallest = true;
  options.smoothedDerivatives = true;
  const SPoreSizeDistribution result = Adsorption(kLogNormal, options);
  ASSERT_TRUE(result.IsValid());
  const auto reported = result.Reported();
  EXPECT_DOUBLE_EQ(reported.front().cumulativeVolume, result.TotalVolume());
  EXPECT_DOUBLE_EQ(reported.back().cumulativeVolume, reported.back().volume);

  const auto peak = std::ranges::max_element(reported, {}, &SPoreInterval::volumePerLogDiameter);
  double integral = 0;
  for (const SPoreInterval& interval : reported) {
    integral += interval.volumePerLogDiameter * std::log10(interval.upperDiameter / interval.lowerDiameter);
  }
  // The true dV/dlog D is 0.5 ln 10 / (0.2 √(2π)) = 2.2967 cm³/g at its peak, 100 Å; the smoothed curve, taken at the
  // lower boundaries, comes within 1 % of it, and its integral within 3 % of the total.
  EXPECT_NEAR(peak->volumePerLogDiameter, 2.2967, 0.03);
  EXPECT_NEAR(peak->lowerDiameter, 100, 3);
  EXPECT_NEAR(integral, result.TotalVolume(), 0.03 * result.TotalVolume());
  const SPoreSizeDistribution plain = Adsorption(kLogNormal, {});
  EXPECT_NEAR(
      std::ranges::max_element(plain.Reported(), {}, &SPoreInterval::volumePerLogDiameter)->volumePerLogDiameter,
      2.2967, 0.03);
}

TEST(PoreSizesAtFixedSizes, ReadsTheDistributionAtGivenSizes) {
  const SPoreSizeDistribution result = Adsorption(kLogNormal, {});
  ASSERT_TRUE(result.IsValid());
  const auto reported = result.Reported();
  const double boundary = reported[10].lowerDiameter;
  const std::vector<double> sizes{5000, 300, boundary, 100, 80, 60, 10};
  const SFixedSizePoreTable table = PoreSizesAtFixedSizes(result, sizes);
  // 5000 and 10 Å lie outside the reported boundaries.
  EXPECT_EQ(table.sizes, (std::vector<double>{300, boundary, 100, 80, 60}));
  EXPECT_EQ(table.midpoints.size(), 4U);
  EXPECT_DOUBLE_EQ(table.midpoints[3], 70);
  // At a boundary the curve passes through the interval's own values.
  EXPECT_NEAR(table.cumulativeVolume[1], reported[10].cumulativeVolume, 1e-12);
  // Half the volume of log-normal pores lies above the median of 100 Å: 0.25 of the 0.5 cm³/g (0.503 found in all).
  EXPECT_NEAR(table.cumulativeVolume[2], 0.25, 0.01);
  // 100 Å pores fill where 2(r + t) = 100 Å: at P = 0.7876 (SciPy's brentq on the Kelvin and Harkins-Jura terms).
  EXPECT_NEAR(table.pressure[2], 0.7876, 0.002);
  for (double value : table.volumePerLogDiameter) {
    EXPECT_GT(value, 0);
  }
  EXPECT_TRUE(PoreSizesAtFixedSizes(SPoreSizeDistribution{}, sizes).sizes.empty());
}

TEST(PoreSizesAtFixedSizes, GivesEachIntervalTheVolumeAndAreaBetweenItsTwoSizes) {
  const SPoreSizeDistribution result = Adsorption(kLogNormal, {});
  ASSERT_TRUE(result.IsValid());
  const std::vector<double> sizes{300, 150, 120, 100, 80, 60};
  const SFixedSizePoreTable table = PoreSizesAtFixedSizes(result, sizes);
  ASSERT_EQ(table.sizes, sizes);
  ASSERT_EQ(table.volume.size(), 5U);
  ASSERT_EQ(table.area.size(), 5U);
  // The row between two sizes holds what the cumulative columns gain between them, so that the rows add up to the
  // cumulative volume and area of the table.
  for (std::size_t i = 0; i < table.volume.size(); ++i) {
    EXPECT_NEAR(table.volume[i], table.cumulativeVolume[i + 1] - table.cumulativeVolume[i], 1e-12) << i;
    EXPECT_NEAR(table.area[i], table.cumulativeArea[i + 1] - table.cumulativeArea[i], 1e-9) << i;
  }
  // The log-normal pores hold 0.5 (Φ(ln(a/100)/0.2) − Φ(ln(b/100)/0.2)) cm³/g between a and b Å (SciPy's norm.cdf):
  // 0.0107, 0.0798, 0.1595, 0.1839 and 0.0635. The BJH steps of 0.01 in pressure find each within 0.02 cm³/g.
  const std::vector<double> expected{0.010657, 0.079837, 0.159506, 0.183864, 0.063474};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(table.volume[i], expected[i], 0.02) << i;
}

TEST(PoreSizesAtFixedSizes, SummedFromTheSmallestPoresGivesThePoresBelowEachSize) {
  const SPoreSizeDistribution fromLargest = Adsorption(kLogNormal, {});
  SPoreSizeOptions options;
  options.cumulativeFromSmallest = true;
  const SPoreSizeDistribution fromSmallest = Adsorption(kLogNormal, options);
  ASSERT_TRUE(fromLargest.IsValid() && fromSmallest.IsValid());
  const std::vector<double> sizes{300, 150, 120, 100, 80, 60};
  const SFixedSizePoreTable above = PoreSizesAtFixedSizes(fromLargest, sizes);
  const SFixedSizePoreTable below = PoreSizesAtFixedSizes(fromSmallest, sizes);
  ASSERT_EQ(below.cumulativeVolume.size(), sizes.size());
  // The pores below a size and those above it make up the whole, at any size, and each row lies between its sizes
  // whichever way the table sums.
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_NEAR(below.cumulativeVolume[i] + above.cumulativeVolume[i], fromLargest.TotalVolume(), 1e-9) << sizes[i];
    EXPECT_NEAR(below.cumulativeArea[i] + above.cumulativeArea[i], fromLargest.TotalArea(), 1e-6) << sizes[i];
  }
  for (std::size_t i = 0; i < below.volume.size(); ++i) EXPECT_NEAR(below.volume[i], above.volume[i], 1e-9) << i;
  // Half of the log-normal pores lie below the median of 100 Å: 0.25 of the 0.5 cm³/g (0.503 found in all).
  EXPECT_NEAR(below.cumulativeVolume[3], 0.25, 0.01);
}

TEST(PoreSizeDistribution, ReadsADesorptionBranchWithoutHysteresisAsTheAdsorptionBranch) {
  // The pores of the fixture empty as they filled, so the branch taken in falling pressure gives the same pores. The
  // desorption branch keeps the points of the plateau, of equal quantity, which add intervals without volume.
  std::vector<CKQPoint> desorption(kLogNormal.rbegin(), kLogNormal.rend());
  for (EPoreSizeMethod method : {EPoreSizeMethod::BjhFilmCorrected, EPoreSizeMethod::DollimoreHeal}) {
    const SPoreSizeDistribution down = PoreSizeDistributionOfBranch(desorption, false, HarkinsJura, With(method));
    const SPoreSizeDistribution up = Adsorption(kLogNormal, With(method));
    ASSERT_TRUE(down.IsValid());
    EXPECT_GE(down.intervals.size(), up.intervals.size());
    EXPECT_NEAR(down.TotalVolume(), up.TotalVolume(), 1e-9);
    EXPECT_NEAR(down.TotalArea(), up.TotalArea(), 1e-6);
  }
}
