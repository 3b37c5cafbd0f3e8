#include "numerics/t_plot.h"

#include "numerics/range_ends.h"

namespace {

// The slope is per Å (1e-10 m) and the liquid volume per cm³ (1e-6 m³): area = volume / thickness.
constexpr double kAreaPerSlope = 1.0e10 / 1.0e6;

}  // namespace

STPlot ComputeTPlot(const PointTable& points, const std::function<double(double)>& thickness, double lower,
                    double upper) {
  STPlot plot;
  PointTable selected;
  for (const CKQPoint& point : points) {
    const double t = thickness(point.x);
    const bool in = IsWithinRangeEnds(t, lower, upper) && point.y >= 0;
    plot.thickness.push_back(t);
    plot.inFit.push_back(in);
    if (in) selected.Add(CKQPoint(t, point.y));
  }
  plot.fitted = selected.GetCount();
  if (plot.HasLine()) plot.line.Compute(selected);
  return plot;
}

STPlotAreas TPlotAreas(const SLinearFit& line, double densityFactor, double correctionFactor) {
  STPlotAreas areas;
  if (correctionFactor != 0) {
    areas.externalArea = line.slope * densityFactor * kAreaPerSlope / correctionFactor;
    areas.externalAreaError = line.slopeError * densityFactor * kAreaPerSlope / correctionFactor;
  }
  areas.microporeVolume = line.intercept * densityFactor;
  areas.microporeVolumeError = line.interceptError * densityFactor;
  return areas;
}
