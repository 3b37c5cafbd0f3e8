#include "numerics/model_isotherms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numerics/thickness_curves.h"

namespace {

constexpr double kDensityFactor = 0.0015468;  // Nitrogen: cm3 of liquid per cm3 STP of gas.
constexpr double kGasConstant = 8.314462618;  // J/(mol K).
constexpr double kAvogadro = 6.02214076e23;
constexpr double kMolarVolume = 22414;         // cm3 STP/mol.
constexpr double kCrossSection = 0.162e-18;    // m2 of a nitrogen molecule.
constexpr double kAngstromFilmPerArea = 1e-4;  // cm3 of film 1 Å thick on 1 m2.
constexpr double kTails = 12;  // The distribution is integrated this many sigma either side of the median.
constexpr int kPanels = 2000;

double HarkinsJura(double x) { return HarkinsJuraThickness(13.99, 0.034, 0.5, x); }

/// Simpson's rule of f over [a, b].
template <class F>
double Integrate(const F& f, double a, double b) {
  if (!(b > a)) return 0;
  const double h = (b - a) / kPanels;
  double sum = f(a) + f(b);
  for (int i = 1; i < kPanels; ++i) sum += f(a + i * h) * (i % 2 ? 4 : 2);
  return sum * h / 3;
}

}  // namespace

double MesoporeQuantity(double x, bool adsorption, const SMesoporeModel& model) {
  const double t = HarkinsJura(x);
  const double r = (adsorption ? -4.765 : -9.53) / std::log(x);
  const double mu = std::log(model.medianDiameter);
  const double s = model.sigma;
  const double density = model.poreVolume / (s * std::sqrt(2 * std::numbers::pi));
  const auto volume = [&](double u, bool full) {
    const double weight = density * std::exp(-(u - mu) * (u - mu) / (2 * s * s));
    if (full) return weight;
    const double core = 1 - 2 * t / std::exp(u);
    return weight * (1 - core * core);
  };
  const double low = mu - kTails * s;
  const double high = mu + kTails * s;
  // Pores below the critical diameter are full, the others hold a film: each side is smooth on its own.
  const double critical = std::clamp(std::log(2 * (r + t)), low, high);
  const double pores = Integrate([&](double u) { return volume(u, true); }, low, critical) +
                       Integrate([&](double u) { return volume(u, false); }, critical, high);
  return (pores + model.externalArea * t * kAngstromFilmPerArea) / kDensityFactor;
}

double MicroporeQuantity(double x, const SMicroporeModel& model) {
  const double potential = kGasConstant * model.temperature * std::log(1 / x);
  const double filled = model.limitingVolume * std::exp(-std::pow(potential / model.energy, 2));
  const double monolayer = model.betArea / (kCrossSection * kAvogadro / kMolarVolume);
  return filled / kDensityFactor + monolayer * BetQuantity(x, model.betC);
}

double BetQuantity(double x, double c) { return c * x / ((1 - x) * (1 - x + c * x)); }
