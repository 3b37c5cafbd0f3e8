#pragma once

#include <functional>
#include <span>
#include <vector>

#include "foundation/records/point.h"

// The MP method: the micropores that fill as the film on a t-plot thickens, from the fall of the t-plot slope between
// steps of 0.2 Å of thickness. Thicknesses in Å, quantities in cm³ STP/g, areas in m²/g, volumes in cm³/g.

enum class EMPFailure {
  None = 0,
  /// The t-plot rises nowhere from the origin: no hull vertex, so no step to calculate with.
  NoHull = 7416,
  /// The thickness range needs more than 1,000 steps.
  GridOverrun = 1093,
};

/// One step of thickness.
struct SMPInterval {
  double upperThickness = 0;
  double meanThickness = 0;
  /// The surface area given by the t-plot slope over the step.
  double slopeArea = 0;
  /// The area of the micropores that fill in the step (the fall of the slope area from the step before), cumulative
  /// and per Å; and their volume, dS × mean thickness × 10⁻⁴, cumulative and per Å. 0 for the first step.
  double area = 0;
  double cumulativeArea = 0;
  double areaPerThickness = 0;
  double volume = 0;
  double cumulativeVolume = 0;
  double volumePerThickness = 0;
};

struct SMPResult {
  EMPFailure failure = EMPFailure::None;
  /// The grid thicknesses: 0, the first hull vertex, then every multiple of 0.2 Å above it up to the last vertex; one
  /// less than 0.01 Å above the vertex is left out, so that no step is narrower than that.
  std::vector<double> grid;
  std::vector<SMPInterval> intervals;
  /// The area of the whole t-plot, from the slope of its first step.
  double surfaceArea = 0;
  double microporeArea = 0;
  double microporeVolume = 0;
  double firstThickness = 0;
  double lastThickness = 0;
  /// 10⁴ × volume / area, Å; 0 without micropore area (below 1e-9 of the surface area, the rounding of equal slopes).
  double hydraulicRadius = 0;
  /// After an overrun: the thicknesses of the hull's first and last vertices, and the grid entries that they need.
  double firstVertex = 0;
  double lastVertex = 0;
  long neededEntries = 0;

  bool IsValid() const { return failure == EMPFailure::None; }
};

/// From a t-plot: x the film thickness, y the quantity adsorbed, in the order measured. The origin is added before the
/// points. The hull is the upper convex hull from the origin, interpolated smoothly between its vertices. Grid
/// thicknesses beyond the last vertex are left out, where the interpolation would be flat and the external area would
/// count as micropores.
SMPResult MicroporesOfTPlot(std::span<const CKQPoint> tPlot, double densityFactor);

/// The same from isotherm points (x relative pressure, y quantity) and a thickness curve t(P).
SMPResult MicroporesOfIsotherm(std::span<const CKQPoint> points, const std::function<double(double)>& thickness,
                               double densityFactor);
