#include "numerics/dubinin_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/linear_fit.h"
#include "numerics/range_ends.h"

namespace {

/// 2.303 R, with R in kJ/(mol K).
constexpr double kEnergyFactor = 0.01914808623;
/// The width constant of the Astakhov distribution, kJ Å³/mol.
constexpr double kWidthConstant = 8969;
constexpr double kAvogadro = 6.02214129e23;
/// cm³ STP per mole, times 10¹⁸ nm² per m².
constexpr double kMolarVolume = 2.2414e22;

double LogInverse(double x) { return 1 / x > 0 ? std::log10(1 / x) : 1e-9; }

double LogQuantity(double q) { return q > 0 ? std::log10(q) : 1e-9; }

void Store(const SLinearFit& line, SDubininFit& fit) {
  fit.slope = line.slope;
  fit.slopeError = line.slopeError;
  fit.intercept = std::min(line.intercept, 1e10);
  fit.interceptError = line.interceptError;
}

void StoreVolume(const SDubininInput& input, const SLinearFit& line, SDubininFit& fit) {
  fit.capacity = std::pow(10, line.intercept);
  fit.microporeVolume = input.densityFactor * fit.capacity;
  fit.microporeVolumeError = (std::pow(10, line.interceptError) - 1) * fit.microporeVolume;
}

/// The points in range, as (u^n, log10 q), with u = log10(1/x).
PointTable RangePoints(const SDubininInput& input, SDubininRange range, double n, SDubininFit& fit) {
  PointTable table;
  fit.used.assign(input.points.size(), false);
  for (std::size_t i = 0; i < input.points.size(); ++i) {
    const CKQPoint& point = input.points[i];
    if (IsWithinRangeEnds(point.x, range.lower, range.upper)) {
      table.Add({std::pow(LogInverse(point.x), n), LogQuantity(point.y)});
      fit.used[i] = true;
    }
  }
  fit.usedCount = table.GetCount();
  return table;
}

PointTable Raised(const PointTable& logs, double n) {
  PointTable table;
  for (const CKQPoint& point : logs) {
    table.Add({std::pow(point.x, n), point.y});
  }
  return table;
}

}  // namespace

double GammaApprox(double x) {
  static constexpr double kB[] = {-0.577191652, 0.988205891, -0.897056937, 0.918206857,
                                  -0.756704078, 0.482199394, -0.193527818, 0.035868343};
  const double t = x - 1;
  double sum = 0;
  for (int k = 7; k >= 0; --k) {
    sum = (sum + kB[k]) * t;
  }
  return 1 + sum;
}

SDubininFit DubininRadushkevichFit(const SDubininInput& input, SDubininRange range) {
  SDubininFit fit;
  if (input.points.size() < 2) {
    fit.failure = EDubininFailure::RadushkevichTooFewPoints;
    return fit;
  }
  if (input.affinity == 0) {
    fit.failure = EDubininFailure::NoAffinity;
    return fit;
  }
  const PointTable table = RangePoints(input, range, 2, fit);
  for (const CKQPoint& point : input.points) {
    fit.transformedX.push_back(std::pow(LogInverse(point.x), 2));
    fit.logQuantity.push_back(LogQuantity(point.y));
  }
  // No point in range is too few; one alone lies at one pressure, and the line fails on it below.
  if (fit.usedCount == 0) {
    fit.failure = EDubininFailure::RadushkevichTooFewPoints;
    return fit;
  }
  SLinearFit line;
  line.Compute(table);
  fit.correlation = std::abs(line.correlation);
  if (!line.valid) {
    fit.failure = EDubininFailure::RadushkevichBadFit;
    return fit;
  }
  Store(line, fit);
  StoreVolume(input, line, fit);
  fit.characteristicEnergy =
      kEnergyFactor * input.temperature / std::sqrt(2.303 * std::abs(line.slope)) / input.affinity;
  fit.surfaceArea = input.crossSection * fit.capacity * kAvogadro / kMolarVolume;
  return fit;
}

SDubininFit DubininAstakhovFit(const SDubininInput& input, SDubininRange range, std::optional<double> exponent) {
  SDubininFit fit;
  fit.exponent = exponent.value_or(0);
  if (input.points.size() < 2) {
    fit.failure = EDubininFailure::AstakhovTooFewPoints;
    return fit;
  }
  if (input.affinity == 0) {
    fit.failure = EDubininFailure::NoAffinity;
    return fit;
  }
  SLinearFit line;
  double n = fit.exponent;
  if (!exponent) {
    const PointTable logs = RangePoints(input, range, 1, fit);
    if (fit.usedCount < 3) {
      fit.failure = EDubininFailure::AstakhovTooFewInRange;
    } else {
      double best = 0;
      double bestExponent = 0;
      double lo = 1;
      double hi = 10;
      for (double step = 0.25; step > 7.62939454e-6; step /= 2) {
        for (double candidate = lo; candidate <= hi; candidate += step) {
          if (candidate == bestExponent) {
            continue;
          }
          if (!line.Compute(Raised(logs, candidate))) {
            fit.failure = EDubininFailure::AstakhovNoExponent;
            return fit;
          }
          if (std::abs(line.correlation) > best) {
            best = std::abs(line.correlation);
            bestExponent = candidate;
          }
        }
        lo = std::max(1.0, bestExponent - step / 2);
        hi = std::min(10.0, bestExponent + step / 2);
      }
      fit.correlation = best;
      n = bestExponent;
      if (n > 0) {
        line.Compute(Raised(logs, n));
      }
    }
  } else {
    const PointTable table = RangePoints(input, range, n, fit);
    if (fit.usedCount > 2) {
      line.Compute(table);
      fit.correlation = std::abs(line.correlation);
    }
  }
  fit.exponent = n;

  const double limit = std::log(std::numeric_limits<double>::max());
  const bool usable = line.valid && line.slope <= limit && line.intercept <= limit && line.interceptError <= limit &&
                      fit.usedCount >= 3;
  for (const CKQPoint& point : input.points) {
    fit.transformedX.push_back(std::pow(LogInverse(point.x), n));
    fit.logQuantity.push_back(LogQuantity(point.y));
  }
  if (!usable) {
    if (fit.failure == EDubininFailure::None) {
      fit.failure = EDubininFailure::AstakhovUnusable;
    }
    fit.correlation = 0;
    return fit;
  }
  Store(line, fit);
  if (n == 0) {
    fit.failure = EDubininFailure::AstakhovNoExponent;
    return fit;
  }

  StoreVolume(input, line, fit);
  const double w0 = fit.microporeVolume;
  const double e0 = kEnergyFactor * input.temperature / std::pow(2.303 * std::abs(line.slope), 1 / n) / input.affinity;
  fit.characteristicEnergy = e0;
  const double q = (3 * n + 1) / (3 * n);
  const double e = e0 / kWidthConstant;
  const double gamma = GammaApprox(q);
  fit.modalWidth = 2 * std::cbrt(std::pow(3 * n / (3 * n + 1), 1 / n) / e);
  fit.maximum = (3 * n + 1) * w0 / 2 * std::pow(q, 1 / (3 * n)) * std::exp(-q) * std::cbrt(e);
  fit.meanWidth = 2 * std::cbrt(1 / e) / gamma;
  fit.surfaceArea = 2e4 * w0 * std::cbrt(e) * gamma;

  const double a = std::pow(kWidthConstant / e0, n);
  double width = 0;
  for (const CKQPoint& point : input.points) {
    const double filled = point.y * input.densityFactor;
    double density = 0;
    if (filled < w0 && point.y > 0) {
      width = 2 * std::pow(-a / std::log(filled / w0), 1 / (3 * n));
      const double r = width / 2;
      density = 3 * n * w0 * a * std::pow(r, -(3 * n + 1)) * std::exp(-a * std::pow(r, -3 * n)) / 2;
    }
    fit.widths.push_back(width);
    fit.distribution.push_back(density);
  }
  return fit;
}

SDubininAnalysis DubininAnalysis(const SDubininInput& input, SDubininRange radushkevichRange,
                                 SDubininRange astakhovRange, std::optional<double> astakhovExponent) {
  if (input.points.size() < 3) {
    SDubininAnalysis failed;
    failed.radushkevich.failure = failed.astakhov.failure = EDubininFailure::DataSetTooSmall;
    return failed;
  }
  return {DubininRadushkevichFit(input, radushkevichRange), DubininAstakhovFit(input, astakhovRange, astakhovExponent)};
}
