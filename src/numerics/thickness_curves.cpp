#include "numerics/thickness_curves.h"

#include <cmath>

namespace {

constexpr double kLowestPressure = 1e-10;

}  // namespace

double HalseyThickness(double a, double b, double c, double x) {
  if (!(x >= kLowestPressure)) return 0;
  return b * std::pow(a / std::log(x), c);
}

double HarkinsJuraThickness(double a, double b, double c, double x) {
  if (!(x >= kLowestPressure)) return 0;
  return std::pow(a / (b - std::log10(x)), c);
}

double CarbonBlackThickness(double a, double b, double c, double x) { return a * x * x + b * x + c; }

namespace broekhoff {

double Residual(double a, double b, double c, double y, double t) { return (y - b * std::exp(c * t)) * t * t - a; }

double ResidualSlope(double b, double c, double y, double t) {
  return 2 * t * y - (c * t + 2) * b * t * std::exp(c * t);
}

double SolveNewton(double a, double b, double c, double y, double start, bool& failed) {
  constexpr double kFarthest = 1e6;
  constexpr double kTolerance = 1e-6;
  constexpr int kMostSteps = 10000;
  failed = false;
  double t = start;
  int steps = 0;
  while (!failed) {
    // A run beyond the limit fails, even when this last step happens to land on a root.
    if (std::abs(t) > kFarthest) failed = true;
    const double f = Residual(a, b, c, y, t);
    if (std::abs(f) < kTolerance) break;
    const double slope = ResidualSlope(b, c, y, t);
    if (slope == 0) failed = true;
    t -= f / slope;
    if (++steps >= kMostSteps) failed = true;
  }
  return t;
}

}  // namespace broekhoff

double BroekhoffDeBoerThickness(double a, double b, double c, double x) {
  const double y = x > kLowestPressure ? std::log10(x) : std::log10(kLowestPressure);
  if (broekhoff::Residual(a, b, c, y, 0) < 0) return -1;
  // Close to saturation the start from 5 runs to a negative root, which is no film: the far start finds the real one.
  for (const double start : {5.0, 1000.0}) {
    bool failed = false;
    const double t = broekhoff::SolveNewton(a, b, c, y, start, failed);
    if (!failed && t > 0) return t;
  }
  return -1;
}
