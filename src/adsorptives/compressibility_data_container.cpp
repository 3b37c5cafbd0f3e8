#include "adsorptives/compressibility_data_container.h"

#include <algorithm>

#include "numerics/polynomial_fit.h"

namespace {

constexpr int kLiquidVolumeDegree = 5;

}  // namespace

double CCompressibilityDataContainer::GetLiquidMolarVolume(double temperature) const {
  const CDoubleArray& volumes = Record.GetCurve(CAdsorptiveProperties::ECurve::LiquidMolarVolume);
  const auto isGiven = [](double volume) { return volume > 0; };
  const double* first = std::find_if(volumes.begin(), volumes.end(), isGiven);
  const int count = static_cast<int>(std::find_if_not(first, volumes.end(), isGiven) - first);
  const double* temperatures = Record.GetTemperatures().begin() + (first - volumes.begin());
  if (count == 0 || temperatures[count - 1] < temperature) return 0;

  // Fifth powers of temperatures in kelvin are too alike to be told apart, so the fit runs over -1 to 1.
  const double middle = (temperatures[0] + temperatures[count - 1]) / 2;
  const double halfSpan = count > 1 ? temperatures[count - 1] - middle : 1;
  const auto reduce = [&](double t) { return (t - middle) / halfSpan; };
  CDoubleArray reduced(count);
  std::transform(temperatures, temperatures + count, reduced.begin(), reduce);
  CNumPolynomialFit fit(std::min(kLiquidVolumeDegree, count - 1), count, reduced.begin(), first);
  return fit.GetPolynomial().Evaluate(reduce(temperature));
}

void CCompressibilityDataContainer::SetDefaults() {
  Record = {};
  Verified = false;
}

bool CCompressibilityDataContainer::ReadData(ByteReader& in) {
  if (in.Read(Record)) Verified = in.U16() == 1;
  return in.Good();
}
