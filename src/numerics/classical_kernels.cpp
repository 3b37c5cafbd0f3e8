#include "numerics/classical_kernels.h"

#include <algorithm>
#include <cmath>

#include "numerics/thickness_curves.h"

namespace {

constexpr double kHalfMeniscusConstant = 9.53;
/// 10⁻⁴ turns Å of liquid per m² of wall into cm³ per m².
constexpr double kCm3PerAngstromM2 = 1e-4;

}  // namespace

double HarkinsJuraFilm(double p) { return HarkinsJuraThickness(13.99, 0.034, 0.5, p); }

double KelvinRadius(double p) { return -kHalfMeniscusConstant / std::log(p); }

bool KelvinFilled(double w, double p, EPoreShape shape) {
  const double r = KelvinRadius(p);
  const double t = HarkinsJuraFilm(p);
  return shape == EPoreShape::Cylinder ? w <= 2 * (r + t) : w <= r + 2 * t;
}

double KelvinFillPressure(double w, EPoreShape shape) {
  double low = 1e-9;
  double high = 1 - 1e-15;
  for (int step = 0; step < 200; ++step) {
    const double middle = (low + high) / 2;
    (KelvinFilled(w, middle, shape) ? high : low) = middle;
  }
  return high;
}

double KelvinAmount(double w, double p, EPoreShape shape, double rho) {
  const bool cylinder = shape == EPoreShape::Cylinder;
  if (KelvinFilled(w, p, shape)) return w / (cylinder ? 4 : 2) * kCm3PerAngstromM2 / rho;
  const double t = std::min(HarkinsJuraFilm(p), w / 2);
  return (cylinder ? t * (1 - t / w) : t) * kCm3PerAngstromM2 / rho;
}

double LangmuirAmount(double energy, double p, double temperature, double capacity) {
  const double kx = std::exp(energy / temperature) * p;
  return capacity * kx / (1 + kx);
}

CDoubleArray LogSpaced(double first, double last, int count) {
  CDoubleArray values(count);
  for (int i = 0; i < count; ++i) {
    values[i] = count == 1 ? first : first * std::pow(last / first, static_cast<double>(i) / (count - 1));
  }
  return values;
}

CDoubleArray PoreKernelPressures(const CDoubleArray& fillPressures, const CDoubleArray& lowRows) {
  CDoubleArray pressures = lowRows;
  const int n = fillPressures.GetCount();
  for (int i = 0; i + 1 < n; ++i) pressures.Add(std::sqrt(fillPressures[i] * fillPressures[i + 1]));
  if (n > 0) {
    const double last = fillPressures[n - 1];
    const double ratio = n > 1 ? last / fillPressures[n - 2] : 1.1;
    pressures.Add(std::min(last * std::sqrt(ratio), (last + 1) / 2));
  }
  std::sort(pressures.begin(), pressures.end());
  return pressures;
}

SClassicalKernel KelvinKernel(int widthCount, EPoreShape shape, double rho) {
  const CDoubleArray widths = LogSpaced(20, 3000, widthCount);
  CDoubleArray fills;
  for (const double w : widths) fills.Add(KelvinFillPressure(w, shape));
  CDoubleArray film;
  for (int k = 1; k <= 15; ++k) film.Add(0.01 * k);
  return TabulateKernel(PoreKernelPressures(fills, film), widths,
                        [shape, rho](double w, double p) { return KelvinAmount(w, p, shape, rho); });
}

SClassicalKernel TabulateKernel(const CDoubleArray& pressures, const CDoubleArray& widths,
                                const std::function<double(double w, double p)>& amount) {
  SClassicalKernel kernel{pressures, widths, CDoubleMatrix(pressures.GetCount(), widths.GetCount())};
  for (int row = 0; row < pressures.GetCount(); ++row) {
    for (int column = 0; column < widths.GetCount(); ++column) {
      kernel.kernel(row, column) = amount(widths[column], pressures[row]);
    }
  }
  return kernel;
}
