#include "numerics/t_plot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numerics/thickness_curves.h"

namespace {

/// Nitrogen: cm³ of liquid per cm³ STP of gas.
constexpr double kNitrogenDensity = 0.0015468;

/// The isotherm of the report tests, (relative pressure, cm³/g STP).
const PointTable kIsotherm{{0.05, 44.2}, {0.10, 51.0}, {0.15, 55.7}, {0.20, 60.1},
                           {0.25, 64.7}, {0.30, 69.8}, {0.40, 77.0}, {0.50, 85.0}};

double HarkinsJura(double x) { return HarkinsJuraThickness(13.99, 0.034, 0.5, x); }

// Checked once with NumPy: t = (13.99 / (0.034 - log10 x))^0.5 gives 3.2372, 3.6783, 4.0382, 4.3688, 4.6899, 5.0122,
// 5.6911 and 6.4620 Å, so that 3.5 to 5.0 Å keeps the points at 0.10 to 0.25; numpy.polyfit over them gives slope
// 13.513557 ± 0.205772 and intercept 1.201802 ± 0.866435 (residual variance over n - 2), numpy.corrcoef 0.999768;
// external area 13.513557 · 0.0015468 · 1e4 = 209.0277 ± 3.1829 m²/g, micropore volume 0.001859 ± 0.001340 cm³/g.
TEST(TPlot, FitsTheFilmOfTheReportIsotherm) {
  const STPlot plot = ComputeTPlot(kIsotherm, HarkinsJura, 3.5, 5.0);
  ASSERT_EQ(plot.thickness.size(), 8U);
  EXPECT_NEAR(plot.thickness[0], 3.23715389, 1e-8);
  EXPECT_EQ(plot.inFit, (std::vector<bool>{false, true, true, true, true, false, false, false}));
  EXPECT_EQ(plot.fitted, 4);
  EXPECT_NEAR(plot.line.slope, 13.513557, 5e-7);
  EXPECT_NEAR(plot.line.slopeError, 0.205772, 5e-7);
  EXPECT_NEAR(plot.line.intercept, 1.201802, 5e-7);
  EXPECT_NEAR(plot.line.interceptError, 0.866435, 5e-7);
  EXPECT_NEAR(plot.line.correlation, 0.999768, 5e-7);

  const STPlotAreas areas = TPlotAreas(plot.line, kNitrogenDensity, 1.0);
  EXPECT_NEAR(areas.externalArea, 209.0277, 5e-5);
  EXPECT_NEAR(areas.externalAreaError, 3.1829, 5e-5);
  EXPECT_NEAR(areas.microporeVolume, 0.001859, 5e-7);
  EXPECT_NEAR(areas.microporeVolumeError, 0.001340, 5e-7);
  // The correction factor divides the area only.
  const STPlotAreas corrected = TPlotAreas(plot.line, kNitrogenDensity, 0.5);
  EXPECT_NEAR(corrected.externalArea, 2 * areas.externalArea, 1e-9);
  EXPECT_DOUBLE_EQ(corrected.microporeVolume, areas.microporeVolume);
}

// Q = 20 + 10 t: area 10 · 0.0015468 · 1e4 = 154.68 m²/g, volume 20 · 0.0015468 = 0.030936 cm³/g.
TEST(TPlot, GivesTheAreaAndVolumeOfAnExactLine) {
  PointTable points;
  for (double t : {3.0, 3.5, 4.0, 4.5, 5.0, 6.0}) points.Add({t / 10, 20 + 10 * t});
  const STPlot plot = ComputeTPlot(
      points, [](double x) { return 10 * x; }, 3.5, 5.0);
  // Both ends of the range are inside.
  EXPECT_EQ(plot.inFit, (std::vector<bool>{false, true, true, true, true, false}));
  const STPlotAreas areas = TPlotAreas(plot.line, kNitrogenDensity, 1.0);
  EXPECT_NEAR(areas.externalArea, 154.68, 1e-9);
  EXPECT_NEAR(areas.microporeVolume, 0.030936, 1e-12);
  EXPECT_NEAR(areas.externalAreaError, 0, 1e-9);
}

TEST(TPlot, LeavesOutWhatCannotBeFitted) {
  struct Case {
    const char* what;
    PointTable points;
    int fitted;
    bool line;
  };
  const auto thickness = [](double x) { return x < 0.1 ? -1.0 : 10 * x; };
  for (const Case& c : {
           Case{"a negative quantity inside the range", {{0.4, 10}, {0.45, -1}, {0.5, 12}}, 2, true},
           Case{"a point the curve does not reach", {{0.05, 10}, {0.4, 11}, {0.5, 12}}, 2, true},
           Case{"two points at one thickness", {{0.4, 10}, {0.4, 11}}, 2, false},
           Case{"one point", {{0.4, 10}, {0.6, 11}}, 1, false},
       }) {
    SCOPED_TRACE(c.what);
    const STPlot plot = ComputeTPlot(c.points, thickness, 0, 5.0);
    EXPECT_EQ(plot.fitted, c.fitted);
    EXPECT_EQ(plot.HasLine(), c.fitted >= 2);
    EXPECT_EQ(plot.line.valid, c.line);
    if (!c.line) {
      EXPECT_EQ(plot.line.slope, 0);
    }
  }
  EXPECT_EQ(TPlotAreas({.slope = 3, .intercept = 1}, kNitrogenDensity, 0).externalArea, 0);
}

}  // namespace
