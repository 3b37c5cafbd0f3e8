#include "numerics/hk_pore_width.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "numerics/linear_fit.h"
#include "numerics/point_series_filter.h"

namespace {

constexpr double kAvogadro = 6.02214129e23;
/// The gas constant in erg/(mol K).
constexpr double kGasConstant = 8.31441e7;
constexpr double kFourPi = 12.5663706;
constexpr double kHighestPressure = 0.9999998807907104;
constexpr double kTiny = 2.220446049250313e-12;

/// The coefficients of the Saito-Foley sums: α0 = β0 = 1, αk = ((−4.5 − k)/k)² αk−1, βk = ((−1.5 − k)/k)² βk−1.
struct SSaitoFoley {
  std::array<double, 50> alpha{};
  std::array<double, 50> beta{};

  SSaitoFoley() {
    alpha[0] = beta[0] = 1;
    for (int k = 1; k < 50; ++k) {
      alpha[k] = std::pow((-4.5 - k) / k, 2) * alpha[k - 1];
      beta[k] = std::pow((-1.5 - k) / k, 2) * beta[k - 1];
    }
  }
};

const SSaitoFoley& SaitoFoley() {
  static const SSaitoFoley coefficients;
  return coefficients;
}

}  // namespace

CHKModel::CHKModel(double interactionParameter, const SHKMaterial& adsorbent, const SHKMaterial& adsorptive,
                   double temperature)
    : temperature_(temperature), adsorbentDiameter_(adsorbent.diameter) {
  const double k = interactionParameter * 1e32;  // erg·Å⁴
  d_ = adsorbent.diameter + adsorptive.diameter;
  d0_ = d_ / 2;
  sigma_ = (adsorbent.zeroEnergyDistance + adsorptive.zeroEnergyDistance) / 2;
  solidDensity_ = adsorbent.density;
  gasDensity_ = adsorptive.density;
  const double solidGasConstant =
      4.9098e-6 * adsorbent.polarizability * adsorptive.polarizability /
      (adsorptive.polarizability / adsorptive.susceptibility + adsorbent.polarizability / adsorbent.susceptibility);
  const double gasGasConstant = adsorptive.susceptibility * 1.22745e-6 * adsorptive.polarizability;
  solidGas_ = solidGasConstant / (4 * std::pow(d0_, 6));
  gasGas_ = gasGasConstant / (4 * std::pow(adsorptive.diameter, 6));
  if (!(temperature > 0)) {
    return;
  }
  slitFactor_ = k * kAvogadro / (temperature * kGasConstant * std::pow(sigma_, 4));
  cylinderFactor_ = k * 5.675734444177655e24 / (temperature * 3.325764e8 * std::pow(d0_, 4));
  valid_ = true;
}

double CHKModel::LogPressure(double size, EHKGeometry geometry) const {
  switch (geometry) {
    case EHKGeometry::Slit:
      return Slit(size);
    case EHKGeometry::Cylinder:
      return Cylinder(size);
    case EHKGeometry::Sphere:
      return Sphere(size);
  }
  return 0;
}

double CHKModel::Slit(double size) const {
  const double s4 = std::pow(sigma_, 4);
  const double s10 = std::pow(sigma_, 10);
  const double gap = size - d0_;
  return slitFactor_ / (size - d_) *
         (s4 / (3 * std::pow(gap, 3)) - s10 / (9 * std::pow(gap, 9)) - s4 / (3 * std::pow(d0_, 3)) +
          s10 / (9 * std::pow(d0_, 9)));
}

double CHKModel::Cylinder(double size) const {
  const SSaitoFoley& c = SaitoFoley();
  const double x = d0_ / (size / 2);
  double sum = 0;
  for (int k = 0; k < 50; ++k) {
    const double term =
        std::pow(1 - x, 2 * k) * (21.0 / 32 * c.alpha[k] * std::pow(x, 10) - c.beta[k] * std::pow(x, 4)) / (k + 1);
    sum += term;
    if (std::abs(term / sum) < 1e-7) {
      break;
    }
  }
  return cylinderFactor_ * sum;
}

double CHKModel::Sphere(double size) const {
  const double gap = size - d0_;
  const double o = gap / size;
  const double r = d0_ / size;
  const double g = std::pow(size, 3) *
                   (size * size * kFourPi * solidDensity_ * solidGas_ + gap * gap * kFourPi * gasDensity_ * gasGas_) *
                   3.6132847739999997e56 / (std::pow(gap, 3) * temperature_ * kGasConstant);
  const double lo = 1 - o;
  const double hi = 1 + o;
  return g * (std::pow(r, 12) * ((1 / std::pow(lo, 9) - 1 / std::pow(hi, 9)) / 90 +
                                 (1 / std::pow(hi, 8) - 1 / std::pow(lo, 8)) / 80) -
              std::pow(r, 6) *
                  ((1 / std::pow(lo, 3) - 1 / std::pow(hi, 3)) / 12 + (1 / std::pow(hi, 2) - 1 / std::pow(lo, 2)) / 8));
}

SHKWidths HorvathKawazoeWidths(std::span<const CKQPoint> points, const CHKModel& model, EHKGeometry geometry,
                               double densityFactor, std::optional<double> langmuirCapacity, bool smoothed) {
  SHKWidths result;
  const std::size_t n = points.size();
  result.widths.assign(n, 0);
  result.volumes.assign(n, 0);
  result.derivatives.assign(n, 0);
  if (!model.IsValid()) {
    result.valid = false;
    return result;
  }
  const double smallest = model.SmallestSize();
  result.minimumPressure = std::exp(model.LogPressure(smallest, geometry));

  std::vector<double>& w = result.widths;
  for (std::size_t i = 0; i < n; ++i) {
    const double p = points[i].x;
    if (p < result.minimumPressure || p > kHighestPressure) {
      continue;
    }
    double size = i > 0 && w[i - 1] != 0 ? w[i - 1] : 1.5 * model.ContactDistance();
    double correction = 0;
    if (langmuirCapacity) {
      const double coverage = points[i].y / *langmuirCapacity;
      if (coverage >= 0.9999) {
        result.completed = false;
        if (i > 0) {
          std::fill(w.begin() + static_cast<std::ptrdiff_t>(i), w.end(), w[i - 1]);
        }
        break;
      }
      correction = 1 - std::log(1 / (1 - coverage)) / coverage;
    }
    double step = 0.1 * size;
    const double tolerance = 1e-5 * size;
    double modelled = 0;
    int iterations = 0;
    do {
      if (iterations++ >= 100000) {
        result.valid = false;
        return result;
      }
      if ((p > modelled && step < 0) || (p < modelled && step > 0)) {
        step = -0.1 * step;
      }
      if (std::abs(step) < tolerance) {
        break;
      }
      if (size + step < smallest) {
        size = smallest;
        step = 0.1 * std::abs(step);
        if (step < tolerance) {
          break;
        }
      }
      size += step;
      modelled = std::exp(model.LogPressure(size, geometry) - correction);
    } while (std::abs(modelled / p - 1) > 0.001);
    w[i] = size;
    if (i > 0 && w[i] < w[i - 1]) {
      result.completed = false;
    }
  }

  std::vector<double>& v = result.volumes;
  std::vector<double>& dv = result.derivatives;
  for (std::size_t i = 0; i < n; ++i) {
    if (w[i] == 0) {
      continue;
    }
    w[i] = model.WidthOfSize(w[i]);
    v[i] = points[i].y * densityFactor;
    const double previousWidth = i > 0 ? w[i - 1] : 0;
    const double previousVolume = i > 0 ? v[i - 1] : 0;
    const double delta = w[i] - previousWidth;
    dv[i] = std::abs(delta) < kTiny ? 0 : (v[i] - previousVolume) / delta;
  }
  if (smoothed && n > 0) {
    PointTable curve;
    for (std::size_t i = 0; i < n; ++i) {
      curve.Add({w[i], v[i]});
    }
    CPointSeriesFilter filter;
    filter.Differentiate(curve, true, false);
    for (std::size_t i = 0; i < n; ++i) {
      dv[i] = curve[static_cast<int>(i)].y;
    }
  }

  for (std::size_t i = 0; i < n; ++i) {
    if (v[i] > result.maximumVolume) {
      result.maximumVolume = v[i];
      result.pressureAtMaximum = points[i].x;
    }
  }
  if (n > 0) {
    const double half = v[n - 1] / 2;
    const auto k =
        static_cast<std::size_t>(std::ranges::find_if(v, [half](double x) { return x >= half; }) - v.begin());
    if (k == 0) {
      if (w[0] != 0) result.medianWidth = w[0];
    } else if (k < n) {
      const double v1 = v[k - 1];
      const double v2 = v[k];
      const double w1 = w[k - 1];
      const double w2 = w[k];
      if (v1 > 0 && v2 > 0 && w1 != 0 && w2 != 0 && v1 != v2) {
        result.medianWidth = std::exp(std::log(w1) + (std::log(w2) - std::log(w1)) * (std::log(half) - std::log(v1)) /
                                                         (std::log(v2) - std::log(v1)));
      }
    }
  }
  return result;
}

SHKLangmuir HorvathKawazoeLangmuirCapacity(std::span<const CKQPoint> points) {
  SHKLangmuir result;
  PointTable table;
  for (const CKQPoint& point : points) {
    if (point.x >= 0.02 && point.x <= 0.2) {
      table.Add({point.x, point.x / point.y});
    }
  }
  if (table.GetCount() < 2) {
    result.failure = EHKLangmuirFailure::TooFewPoints;
    return result;
  }
  SLinearFit line;
  line.Compute(table);
  if (!line.valid || line.correlation < 0.98) {
    result.failure = EHKLangmuirFailure::PoorFit;
    return result;
  }
  result.capacity = 1 / line.slope;
  result.exceeded = points.back().y > result.capacity;
  return result;
}
