#include "numerics/bjh_pore_size.h"

#include <algorithm>
#include <cmath>

#include "numerics/interpolated_curve.h"
#include "numerics/point_series_filter.h"

namespace {

constexpr double kPi = 3.14159265;
constexpr double kTwoPi = 6.2831853;
constexpr double kSmallest = 1.1754943508222875e-38;

/// The cross-section of a cylinder of diameter x Å, in cm².
double CoreArea(double x) { return kPi * (x / 2) * (x / 2) * 1e-16; }

/// The ring of film of thickness d on the wall of a cylinder of diameter x, in cm².
double FilmArea(double x, double d) { return kPi * ((x / 2 + d) * (x / 2 + d) - (x / 2) * (x / 2)) * 1e-16; }

double IntervalVolume(double length, double mean) { return kPi * (mean / 2) * (mean / 2) * length * 1e-16; }

double IntervalArea(double length, double mean) { return kPi * mean * length * 1e-12; }

CKQPoint Clamped(CKQPoint point) {
  point.x = std::clamp(point.x, 1e-10, 0.9998);
  return point;
}

/// The working arrays of one calculation: boundaries D[0..g], means M, lengths L and upper pressures of g intervals.
struct SWork {
  std::vector<double> boundaries;
  std::vector<double> means;
  std::vector<double> lengths;
  std::vector<double> pressures;

  void Open(double lowerBoundary, double mean, double length, double upperPressure) {
    boundaries.push_back(lowerBoundary);
    means.push_back(mean);
    lengths.push_back(length);
    pressures.push_back(upperPressure);
  }
  std::size_t Count() const { return means.size(); }
};

class CCalculation {
 public:
  CCalculation(std::span<const CKQPoint> points, const std::function<double(double)>& thickness,
               const SPoreSizeOptions& options, std::vector<EPoreSizeFault>& faults)
      : p_(points),
        t_(thickness),
        k_(options.propertyFactor),
        f_(options.method == EPoreSizeMethod::DollimoreHeal ? 0 : options.radiusFraction),
        rho_(options.densityFactor),
        corrected_(options.method == EPoreSizeMethod::BjhKelvinCorrected),
        faults_(faults) {}

  SWork StepWise() {
    SWork w;
    const std::size_t m = p_.size() - 1;
    w.boundaries.push_back(2 * (t_(p_[0].x) + Kelvin(p_[0].x)));
    std::size_t j = 0;
    while (j < m) {
      const std::size_t s = j;
      double released = 0;
      do {
        if (++j == m) {
          return w;
        }
        released = rho_ * (p_[s].y - p_[j].y);
        const double ts = t_(p_[s].x);
        const double tj = t_(p_[j].x);
        for (std::size_t k = 0; k < w.Count(); ++k) {
          released -= w.lengths[k] * (CoreArea(w.means[k] - 2 * tj) - CoreArea(w.means[k] - 2 * ts));
        }
      } while (released < 0);
      const double r = kelvin::WeightedMeanDiameter(Kelvin(p_[s].x), Kelvin(p_[j].x), faults_) / 2;
      const double pm = kelvin::PressureOfDiameter(2 * r, k_, f_, corrected_, faults_);
      w.Open(2 * (t_(p_[j].x) + Kelvin(p_[j].x)), 2 * (r + t_(pm)), released / CoreArea(2 * r), p_[s].x);
    }
    return w;
  }

  SWork FilmCorrected() {
    SWork w;
    const std::size_t m = p_.size() - 1;
    w.boundaries.push_back(2 * Kelvin(p_[0].x));
    // The pressure at which the lowest boundary so far was drawn: steps that only thin the films draw none.
    double upperPressure = p_[0].x;
    for (std::size_t l = 0; l < m; ++l) {
      double dt = t_(p_[l].x) - t_(p_[l + 1].x);
      double films = 0;
      for (std::size_t k = 0; k < w.Count(); ++k) {
        films += FilmArea(w.means[k], dt) * w.lengths[k];
      }
      double released = rho_ * (p_[l].y - p_[l + 1].y);
      const std::size_t opened = w.Count();
      if (released <= films) {
        double wall = 0;
        for (std::size_t k = 0; k < w.Count(); ++k) {
          wall += w.means[k] * w.lengths[k] * 3.14159265e-12;
        }
        if (wall != 0) {
          dt = released * 1e-6 / (wall * 1e-10);
        }
      } else if (l + 1 < m) {
        released -= films;
        const double mean = kelvin::WeightedMeanDiameter(Kelvin(p_[l].x, false), Kelvin(p_[l + 1].x, false), faults_);
        const double tm = t_(kelvin::PressureOfDiameter(mean, k_, f_, false, faults_)) - t_(p_[l + 1].x);
        w.Open(2 * Kelvin(p_[l + 1].x, false), mean + 2 * tm, released / (CoreArea(mean) + FilmArea(mean, tm)),
               upperPressure);
        upperPressure = p_[l + 1].x;
      }
      for (std::size_t k = 0; k < opened; ++k) {
        w.means[k] += 2 * dt;
        w.boundaries[k] += 2 * dt;
      }
      w.boundaries[opened] += 2 * dt;
    }
    return w;
  }

  SWork DollimoreHeal() {
    SWork w;
    const std::size_t m = p_.size() - 1;
    double before = rho_ * p_[0].y;
    double wallSum = 0;    // cm²/g
    double lengthSum = 0;  // cm/g
    w.boundaries.push_back(2 * (t_(p_[0].x) + Kelvin(p_[0].x)));
    for (std::size_t l = 1; l < m; ++l) {
      const double lower = 2 * (t_(p_[l].x) + Kelvin(p_[l].x));
      const double mean = (w.boundaries.back() + lower) / 2;
      const double dt = t_(p_[l - 1].x) - t_(p_[l].x);
      const double rc = (Kelvin(p_[l - 1].x) + Kelvin(p_[l].x)) / 2;
      const double c = (mean / 2 - rc) * 1e-8;
      const double q = std::pow((mean / 2) / (rc + dt), 2);
      const double after = rho_ * p_[l].y;
      const double released = before - after;
      before = after;
      const double pores = std::max(0.0, (released - dt * 1e-8 * (wallSum - kTwoPi * c * lengthSum)) * q);
      const double wall = 4 * pores / (mean * 1e-8);
      const double length = wall / (kPi * mean * 1e-8);
      wallSum += wall;
      lengthSum += length;
      w.Open(lower, mean, length, p_[l - 1].x);
    }
    return w;
  }

 private:
  double Kelvin(double pressure) { return Kelvin(pressure, corrected_); }
  double Kelvin(double pressure, bool corrected) { return kelvin::Radius(pressure, k_, f_, corrected, faults_); }

  std::span<const CKQPoint> p_;
  const std::function<double(double)>& t_;
  double k_;
  double f_;
  double rho_;
  bool corrected_;
  std::vector<EPoreSizeFault>& faults_;
};

double PerDecade(double value, double upper, double lower) {
  const double ratio = upper / lower;
  const double decade = ratio > 0 ? std::log10(ratio) : 0;
  return value / (decade > 0 ? decade : 1e-9);
}

/// The derivatives of the cumulative curve from the largest reported boundary down, (D[first], 0), (D[first + 1], v1),
/// (D[first + 2], v1 + v2), ..., taken at each interval's lower boundary.
void SmoothDerivatives(SPoreSizeDistribution& result) {
  const auto slopes = [&result](double SPoreInterval::*quantity, bool perDecade) {
    PointTable curve;
    curve.Add({result.intervals[result.first].upperDiameter, 0});
    double sum = 0;
    for (int i = result.first; i < result.end; ++i) {
      sum += result.intervals[i].*quantity;
      curve.Add({result.intervals[i].lowerDiameter, sum});
    }
    CPointSeriesFilter().Differentiate(curve, false, perDecade);
    return curve;
  };
  const PointTable volumePerDiameter = slopes(&SPoreInterval::volume, false);
  const PointTable volumePerDecade = slopes(&SPoreInterval::volume, true);
  const PointTable areaPerDiameter = slopes(&SPoreInterval::area, false);
  const PointTable areaPerDecade = slopes(&SPoreInterval::area, true);
  for (int k = 0; k < result.end - result.first; ++k) {
    SPoreInterval& interval = result.intervals[result.first + k];
    interval.volumePerDiameter = volumePerDiameter[k + 1].y;
    interval.volumePerLogDiameter = volumePerDecade[k + 1].y;
    interval.areaPerDiameter = areaPerDiameter[k + 1].y;
    interval.areaPerLogDiameter = areaPerDecade[k + 1].y;
  }
}

}  // namespace

namespace kelvin {

double Radius(double pressure, double propertyFactor, double fraction, bool corrected,
              std::vector<EPoreSizeFault>& faults) {
  if (!(pressure >= kSmallest)) {
    faults.push_back(EPoreSizeFault::KelvinPressure);
    return 0;
  }
  return -propertyFactor / std::log(pressure) / (fraction + 1) + (corrected ? 3 : 0);
}

double PressureOfDiameter(double diameter, double propertyFactor, double fraction, bool corrected,
                          std::vector<EPoreSizeFault>& faults) {
  const double denominator = (corrected ? diameter - 6 : diameter) * (fraction + 1);
  if (!(denominator >= kSmallest)) {
    faults.push_back(EPoreSizeFault::InversePressureDiameter);
    return 0.9998;
  }
  const double exponent = -2 * propertyFactor / denominator;
  if (exponent >= 11.51292) {
    faults.push_back(EPoreSizeFault::InversePressureExponent);
    return 99999;
  }
  return std::exp(exponent);
}

double WeightedMeanDiameter(double a, double b, std::vector<EPoreSizeFault>& faults) {
  const double denominator = a * a + b * b;
  if (!(denominator >= kSmallest)) {
    faults.push_back(EPoreSizeFault::MeanDiameter);
    return 0;
  }
  return 2 * a * b * (a + b) / denominator;
}

}  // namespace kelvin

std::span<const SPoreInterval> SPoreSizeDistribution::Reported() const {
  return std::span(intervals).subspan(first, end - first);
}

std::optional<double> SPoreSizeDistribution::AverageDiameter() const {
  const double area = TotalArea();
  if (area == 0) return std::nullopt;
  return 4 * TotalVolume() / area * 10000;
}

std::vector<CKQPoint> PorePointsOfBranch(std::span<const CKQPoint> points, bool adsorption, EPoreSizeFailure& failure) {
  failure = EPoreSizeFailure::None;
  if (points.size() < 2) {
    failure = EPoreSizeFailure::TooFewPoints;
    return {};
  }
  std::vector<CKQPoint> kept;
  if (adsorption) {
    std::vector<CKQPoint> clamped;
    std::ranges::transform(points, std::back_inserter(clamped), Clamped);
    kept.push_back(clamped.back());
    for (auto p = static_cast<std::ptrdiff_t>(clamped.size()) - 2; p >= 0; --p) {
      const CKQPoint& above = clamped[p + 1];
      if (above.x > clamped[p].x && above.y > clamped[p].y) {
        kept.push_back(clamped[p]);
      }
    }
  } else {
    std::vector<CKQPoint> work(points.begin(), points.end());
    work[0] = Clamped(work[0]);
    CKQPoint current = work[0];
    CKQPoint previous{0, 0};
    // A point that lies below the next one while above the one before is dropped; the walk steps back over it.
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(work.size()) - 1; ++i) {
      work[i] = Clamped(work[i]);
      const CKQPoint next = work[i + 1];
      if ((next.x > current.x || next.y > current.y) && (current.x > previous.x || current.y > previous.y)) {
        work.erase(work.begin() + i);
        --i;
      }
      previous = current;
      current = next;
    }
    kept.push_back(work[0]);
    for (std::size_t i = 1; i < work.size(); ++i) {
      if (work[i].x <= kept.back().x && work[i].y <= kept.back().y) {
        kept.push_back(work[i]);
      }
    }
  }
  if (kept.size() < 2) {
    failure = EPoreSizeFailure::NoMonotonicPoints;
    return {};
  }
  if (kept.back().x != 0 && kept.back().y != 0) {
    kept.emplace_back(0, 0);
  }
  return kept;
}

SPoreSizeDistribution PoreSizeDistribution(std::span<const CKQPoint> prepared,
                                           const std::function<double(double)>& thickness,
                                           const SPoreSizeOptions& options) {
  SPoreSizeDistribution result;
  if (!(options.propertyFactor > 0)) {
    result.failure = EPoreSizeFailure::PropertyFactor;
    return result;
  }
  if (!(options.densityFactor > 0)) {
    result.failure = EPoreSizeFailure::DensityFactor;
    return result;
  }
  if (prepared.size() < 2) {
    result.failure = EPoreSizeFailure::NoInterval;
    return result;
  }
  CCalculation calculation(prepared, thickness, options, result.faults);
  const SWork work = options.method == EPoreSizeMethod::DollimoreHeal      ? calculation.DollimoreHeal()
                     : options.method == EPoreSizeMethod::BjhFilmCorrected ? calculation.FilmCorrected()
                                                                           : calculation.StepWise();
  const int count = static_cast<int>(work.Count());
  for (int i = 0; i < count; ++i) {
    SPoreInterval& interval = result.intervals.emplace_back();
    interval.upperDiameter = work.boundaries[i];
    interval.lowerDiameter = work.boundaries[i + 1];
    interval.meanDiameter = work.means[i];
    interval.upperPressure = work.pressures[i];
    interval.length = work.lengths[i];
    interval.volume = IntervalVolume(interval.length, interval.meanDiameter);
    interval.area = IntervalArea(interval.length, interval.meanDiameter);
    const double width = interval.upperDiameter - interval.lowerDiameter;
    interval.volumePerDiameter = interval.volume / width;
    interval.areaPerDiameter = interval.area / width;
    interval.volumePerLogDiameter = PerDecade(interval.volume, interval.upperDiameter, interval.lowerDiameter);
    interval.areaPerLogDiameter = PerDecade(interval.area, interval.upperDiameter, interval.lowerDiameter);
  }
  if (count == 0) {
    result.failure = EPoreSizeFailure::NoInterval;
    return result;
  }
  int first = 0;
  while (first < count && result.intervals[first].meanDiameter > options.maxPoreSize) {
    ++first;
  }
  int end = first;
  if (first < count) {
    for (int i = count - 1; i >= first; --i) {
      if (result.intervals[i].meanDiameter >= options.minPoreSize) {
        end = i + 1;
        break;
      }
    }
  }
  if (end == first) {
    result.failure = EPoreSizeFailure::NoIntervalInRange;
    return result;
  }
  result.first = first;
  result.end = end;
  double volume = 0;
  double area = 0;
  for (int k = 0; k < end - first; ++k) {
    SPoreInterval& interval = result.intervals[options.cumulativeFromSmallest ? end - 1 - k : first + k];
    volume += interval.volume;
    area += interval.area;
    interval.cumulativeVolume = volume;
    interval.cumulativeArea = area;
  }
  result.totalVolume = volume;
  result.totalArea = area;
  result.cumulativeFromSmallest = options.cumulativeFromSmallest;
  if (options.smoothedDerivatives) {
    SmoothDerivatives(result);
  }
  return result;
}

SPoreSizeDistribution PoreSizeDistributionOfBranch(std::span<const CKQPoint> points, bool adsorption,
                                                   const std::function<double(double)>& thickness,
                                                   const SPoreSizeOptions& options) {
  SPoreSizeDistribution result;
  const std::vector<CKQPoint> prepared = PorePointsOfBranch(points, adsorption, result.failure);
  if (!result.IsValid()) {
    return result;
  }
  return PoreSizeDistribution(prepared, thickness, options);
}

SFixedSizePoreTable PoreSizesAtFixedSizes(const SPoreSizeDistribution& distribution, std::span<const double> sizes) {
  SFixedSizePoreTable table;
  const auto reported = distribution.Reported();
  if (reported.empty()) {
    return table;
  }
  const double largest = reported.front().upperDiameter;
  const double smallest = reported.back().lowerDiameter;
  for (double size : sizes) {
    if (smallest <= size && size <= largest) {
      table.sizes.push_back(size);
    }
  }
  for (std::size_t i = 0; i + 1 < table.sizes.size(); ++i) {
    table.midpoints.push_back((table.sizes[i] + table.sizes[i + 1]) / 2);
  }

  const auto logOf = [](double x) { return x > 0 ? std::log10(x) : 1e-9; };
  // Null `along` reads a cumulative value at the boundary where it holds.
  const auto read = [&](double SPoreInterval::*along, double SPoreInterval::*value, const std::vector<double>& at) {
    std::vector<double> x;
    std::vector<double> y;
    for (const SPoreInterval& interval : reported) {
      x.push_back(logOf(along ? interval.*along : distribution.CumulativeDiameter(interval)));
      y.push_back(interval.*value);
    }
    const CInterpolatedCurve curve(static_cast<int>(x.size()), x.data(), y.data(), CInterpolatedCurve::EMode::Cubic);
    std::vector<double> values;
    for (double target : at) {
      values.push_back(curve.Evaluate(logOf(target)));
    }
    return values;
  };
  table.cumulativeVolume = read(nullptr, &SPoreInterval::cumulativeVolume, table.sizes);
  table.cumulativeArea = read(nullptr, &SPoreInterval::cumulativeArea, table.sizes);
  table.pressure = read(&SPoreInterval::upperDiameter, &SPoreInterval::upperPressure, table.sizes);
  // What lies between two sizes is what the cumulative curve gains between them, so that the rows add up to it. The
  // computed intervals are of other widths, and their own volumes, read at a midpoint, say nothing of these rows.
  const auto between = [](const std::vector<double>& cumulative) {
    std::vector<double> values;
    for (std::size_t i = 0; i + 1 < cumulative.size(); ++i)
      values.push_back(std::abs(cumulative[i + 1] - cumulative[i]));
    return values;
  };
  table.volume = between(table.cumulativeVolume);
  table.volumePerDiameter = read(&SPoreInterval::meanDiameter, &SPoreInterval::volumePerDiameter, table.midpoints);
  table.volumePerLogDiameter =
      read(&SPoreInterval::meanDiameter, &SPoreInterval::volumePerLogDiameter, table.midpoints);
  table.area = between(table.cumulativeArea);
  table.areaPerDiameter = read(&SPoreInterval::meanDiameter, &SPoreInterval::areaPerDiameter, table.midpoints);
  table.areaPerLogDiameter = read(&SPoreInterval::meanDiameter, &SPoreInterval::areaPerLogDiameter, table.midpoints);
  return table;
}
