#pragma once

#include <functional>
#include <vector>

#include "numerics/linear_fit.h"

// The t-plot: the quantity adsorbed against the statistical thickness t of the adsorbed film. Over the thickness range
// where the film grows on an open surface, the points lie on a line whose slope gives the external surface area and
// whose intercept gives the volume that the micropores took up before the film began.

/// The t-plot of one isotherm.
struct STPlot {
  /// The thickness of each point in Å, in the order of the points; a thickness curve that has no value at a point's
  /// pressure gives a number that is not positive.
  std::vector<double> thickness;
  /// Whether each point entered the fit: its thickness lies within the range, both ends included, and its quantity is
  /// not negative.
  std::vector<bool> inFit;
  int fitted = 0;
  /// quantity = intercept + slope t, per Å. With fewer than two points, or all of them at one thickness, every field
  /// is 0.
  SLinearFit line;

  /// Whether enough points lie in the range for a line.
  bool HasLine() const { return fitted >= 2; }
};

/// Reads each point's thickness off `thickness` at its relative pressure and fits the line over the points whose
/// thickness lies from `lower` to `upper` (Å). The points are (relative pressure, quantity adsorbed per gram).
STPlot ComputeTPlot(const PointTable& points, const std::function<double(double)>& thickness, double lower,
                    double upper);

/// What the line of a t-plot gives.
struct STPlotAreas {
  double externalArea = 0;  ///< m²/g.
  double externalAreaError = 0;
  double microporeVolume = 0;  ///< cm³/g of liquid.
  double microporeVolumeError = 0;
};

/// From a line in cm³/g STP per Å: the external area slope·D·10⁴ / F in m²/g, where `densityFactor` D turns a gas
/// volume at STP into the liquid's volume and `correctionFactor` F divides the area; and the micropore volume
/// intercept·D. A factor F of 0 gives an area of 0.
STPlotAreas TPlotAreas(const SLinearFit& line, double densityFactor, double correctionFactor);
