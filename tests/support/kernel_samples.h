#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/records/point.h"
#include "numerics/classical_kernels.h"

namespace test {

/// Sample S: nitrogen at 77.35 K in cylinders whose volume is log-normal in ln w (median 100 Å, σ 0.2), 0.5 cm³/g in
/// all and 200 e^0.02 = 204.04 m²/g of wall, at P = 0.10 to 0.99, with ρ = 0.0015468. Each quantity is the integral
/// over ln w, by Simpson's rule on either side of the width that fills at P, of the volume density times the wall
/// area per volume (4/w) times the amount per wall area.
inline PointTable SampleS() {
  constexpr double kRho = 0.0015468;
  const auto quantity = [](double p) {
    const double split = std::log(2 * (KelvinRadius(p) + HarkinsJuraFilm(p)));
    const double centre = std::log(100.0);
    const double sigma = 0.2;
    const double t = HarkinsJuraFilm(p);
    const auto integrand = [&](double x, bool full) {
      const double w = std::exp(x);
      const double density =
          0.5 / (sigma * std::sqrt(2 * std::numbers::pi)) * std::exp(-0.5 * std::pow((x - centre) / sigma, 2));
      const double perArea = (full ? w / 4 : t * (1 - t / w)) * 1e-4 / kRho;
      return density * 4e4 / w * perArea;
    };
    const auto simpson = [&](double a, double b, bool full) {
      if (b <= a) return 0.0;
      const int n = 2000;
      const double h = (b - a) / n;
      double sum = integrand(a, full) + integrand(b, full);
      for (int i = 1; i < n; ++i) sum += integrand(a + i * h, full) * (i % 2 ? 4 : 2);
      return sum * h / 3;
    };
    const double low = centre - 8 * sigma;
    const double high = centre + 8 * sigma;
    const double middle = std::clamp(split, low, high);
    return simpson(low, middle, true) + simpson(middle, high, false);
  };
  PointTable points;
  for (int k = 0; k <= 89; ++k) points.Add(CKQPoint(0.10 + 0.01 * k, quantity(0.10 + 0.01 * k)));
  return points;
}

}  // namespace test
