#include "numerics/gas_isotherm_reduction.h"

#include <numeric>

#include "numerics/gas_physics.h"
#include "numerics/nnls.h"

namespace {

/// Below any pressure.
constexpr double kLowestStart = -9999;

}  // namespace

int CountUpToLastHighest(std::span<const double> pressures) {
  double highest = kLowestStart;
  int count = 0;
  for (std::size_t i = 0; i < pressures.size(); ++i) {
    if (pressures[i] >= highest) {
      highest = pressures[i];
      count = static_cast<int>(i) + 1;
    }
  }
  return count;
}

int CorrectForThermalTranspiration(std::span<double> pressures, double tubeDiameter, double molecularDiameter,
                                   double sampleTemperature, double gaugeTemperature) {
  int corrected = 0;
  for (double& pressure : pressures) {
    if (!(pressure > 0)) continue;
    const double over =
        ThermalTranspiration(pressure, tubeDiameter, molecularDiameter, sampleTemperature, gaugeTemperature);
    if (over / pressure > kTranspirationRatioLimit) break;
    pressure = over;
    ++corrected;
  }
  return corrected;
}

SComposition FitComposition(const CDoubleMatrix& signals, const CDoubleArray& readings) {
  SComposition result;
  CNumNNLS solver(signals, readings);
  result.percentages = solver.GetSolution();
  for (int channel = 0; channel < signals.GetRowCount() && channel < readings.GetCount(); ++channel) {
    double predicted = 0;
    for (int gas = 0; gas < signals.GetColumnCount() && gas < result.percentages.GetCount(); ++gas)
      predicted += signals(channel, gas) * result.percentages[gas];
    const double measured = readings[channel];
    if (measured != 0) result.chiSquare += (predicted - measured) * (predicted - measured) / measured;
  }
  const double sum = std::accumulate(result.percentages.begin(), result.percentages.end(), 0.0);
  if (sum != 0)
    for (double& value : result.percentages) value *= 100 / sum;
  return result;
}
