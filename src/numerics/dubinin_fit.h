#pragma once

#include <optional>
#include <span>
#include <vector>

#include "foundation/records/point.h"
#include "numerics/linear_fit.h"

// The micropore analyses of Dubinin and Radushkevich, log10 W = log10 W0 − D [log10(1/x)]², and of Dubinin and
// Astakhov, the same with an exponent n in place of 2, fitted by least squares to an adsorption branch.

/// One data set: x is the relative pressure, y the quantity adsorbed (cm³ STP/g).
struct SDubininInput {
  std::span<const CKQPoint> points;
  /// Liquid cm³ per cm³ STP of the adsorptive.
  double densityFactor = 0;
  /// The molecular cross-sectional area, in nm².
  double crossSection = 0;
  /// The analysis temperature, in K.
  double temperature = 0;
  /// The affinity coefficient β of the adsorptive; 0 when the adsorptive is unknown.
  double affinity = 0;
};

/// Points whose relative pressure lies in [lower, upper], both included, enter a fit.
struct SDubininRange {
  double lower = 0;
  double upper = 1;
};

/// Why a fit has no result. The numbers are those of the messages that the reports show.
enum class EDubininFailure {
  None = 0,
  /// Fewer than 3 points in the data set.
  DataSetTooSmall = 1011,
  /// Fewer than 2 points for the Radushkevich fit, or none in its range.
  RadushkevichTooFewPoints = 7173,
  /// Fewer than 2 points for the Astakhov fit.
  AstakhovTooFewPoints = 1015,
  /// The affinity coefficient is 0.
  NoAffinity = 7203,
  /// The Radushkevich points determine no line.
  RadushkevichBadFit = 1017,
  /// Fewer than 3 points in the Astakhov range while searching the exponent.
  AstakhovTooFewInRange = 7176,
  /// The Astakhov line is not valid, has values beyond ln of the largest double, or rests on fewer than 3 points.
  AstakhovUnusable = 7200,
  /// A regression failed during the exponent search, or no exponent correlates at all.
  AstakhovNoExponent = 1013,
};

struct SDubininFit {
  EDubininFailure failure = EDubininFailure::None;
  /// Per point: [log10(1/x)]^n, log10 q (1e-9 for a q not above 0) and whether it lies in the range.
  std::vector<double> transformedX;
  std::vector<double> logQuantity;
  std::vector<bool> used;
  int usedCount = 0;
  /// The regression line: slope −D, intercept log10 of the capacity (at most 1e10), their standard errors and |r|.
  double slope = 0;
  double slopeError = 0;
  double intercept = 0;
  double interceptError = 0;
  double correlation = 0;
  /// The exponent n: 2 for Radushkevich.
  double exponent = 2;
  /// 10^intercept, cm³ STP/g.
  double capacity = 0;
  /// W0 = density factor × capacity, cm³/g, and (10^(intercept error) − 1) W0.
  double microporeVolume = 0;
  double microporeVolumeError = 0;
  /// E0, kJ/mol.
  double characteristicEnergy = 0;
  /// m²/g: the cross-section covered by the capacity (Radushkevich), or 2·10⁴ W0 (E0/8969)^(1/3) Γ((3n + 1)/3n)
  /// (Astakhov).
  double surfaceArea = 0;

  // Astakhov only. Widths in Å.
  double modalWidth = 0;
  /// The distribution dV/dw at the modal width.
  double maximum = 0;
  /// The harmonic mean width 2 (8969/E0)^(1/3) / Γ((3n + 1)/3n).
  double meanWidth = 0;
  /// Per point, the micropore width that the point fills and dV/dw there. A point whose quantity is not above 0 or
  /// fills W0 repeats the width before it (0 for the first) with a distribution of 0.
  std::vector<double> widths;
  std::vector<double> distribution;

  bool IsValid() const { return failure == EDubininFailure::None; }
  /// `error`, one of the line's errors or one derived from them, where the points in range give standard errors.
  std::optional<double> ErrorOf(double error) const { return StandardErrorOf(usedCount, error); }
  /// `correlation`, where the points in range say anything by it (`CorrelationOf`).
  std::optional<double> DefinedCorrelation() const { return CorrelationOf(usedCount, correlation); }
};

/// Γ(x) for 1 ≤ x ≤ 2 by the eight-term polynomial of Abramowitz and Stegun 6.1.36 (error below 3e-7).
double GammaApprox(double x);

/// The Dubinin-Radushkevich fit over the points in `range`.
SDubininFit DubininRadushkevichFit(const SDubininInput& input, SDubininRange range);

/// The Dubinin-Astakhov fit over the points in `range`, with the given exponent or, without one, the exponent in
/// [1, 10] whose line correlates best, found by sweeps of halving step from 0.25 down to 2^-16.
SDubininFit DubininAstakhovFit(const SDubininInput& input, SDubininRange range, std::optional<double> exponent);

/// Both fits of one data set. Fewer than 3 points fail both with `DataSetTooSmall`, touching nothing else.
struct SDubininAnalysis {
  SDubininFit radushkevich;
  SDubininFit astakhov;
};
SDubininAnalysis DubininAnalysis(const SDubininInput& input, SDubininRange radushkevichRange,
                                 SDubininRange astakhovRange, std::optional<double> astakhovExponent);
