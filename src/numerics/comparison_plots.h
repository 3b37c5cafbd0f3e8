#pragma once

#include <optional>
#include <vector>

#include "numerics/linear_fit.h"

// Comparison plots over point lists: a sample's isotherm read against a standard curve, point by point. The points
// are (relative pressure, quantity adsorbed per gram), in table order.

/// The alpha-S plot of one isotherm against a reference curve of (relative pressure, alpha-S).
struct SAlphaSPlot {
  /// One for each point of the isotherm: (alpha-S, quantity), or (-1, -1) for a point that the reference curve does not
  /// reach.
  PointTable points;
  std::vector<bool> hasAlphaS;
  /// Whether the point's alpha-S lies in the fit interval, both ends included.
  std::vector<bool> inFit;
  /// quantity = intercept + slope alpha-S through the points in the interval; not valid with fewer than two.
  SLinearFit fit;
  int fitted = 0;
};

/// Reads each point's alpha-S off the reference curve, which is interpolated smoothly between its points and covers
/// the relative pressures from its first point to its last, as they stand in the table. A point outside that span has
/// none. The line is fitted when at least two points fall in [lower, upper].
SAlphaSPlot ComputeAlphaSPlot(const PointTable& isotherm, const PointTable& reference, double lower, double upper);

/// The relative pressure at which an alpha-S curve is 1: the reference's quantity there is its unit.
inline constexpr double kAlphaSNormalisingPressure = 0.4;

/// The sample's surface area from the slope of its alpha-S line: referenceArea × slope / referenceQuantity, with
/// referenceQuantity the reference material's own quantity at relative pressure 0.4 (per gram, in the unit of the
/// slope), by which its alpha-S values were divided. None when that quantity is not known (0 or less, or no number).
std::optional<double> AlphaSSurfaceArea(double referenceArea, double referenceQuantity, double slope);

/// The f-ratio of one isotherm against a reference isotherm.
struct SFRatioResult {
  enum class EStatus { Ratioed, NoReferencePoints, NoPointInSpan };
  EStatus status = EStatus::NoReferencePoints;
  /// The points of the isotherm within the reference's span, and the reference quantity at each one's pressure.
  PointTable points;
  PointTable reference;
};

/// Keeps the points whose relative pressure lies from the reference's first pressure to its highest one, both
/// included, and interpolates the reference there. The reference is read as it rises from its first point: a point
/// that does not go beyond the highest pressure before it (a desorption branch after the adsorption one) is passed by.
SFRatioResult ComputeFRatio(const PointTable& isotherm, const PointTable& reference);
