#include "link/simulator/simulated_sample.h"

namespace {

/// The gas's compressibility, as the definition carries it; an empty block leaves the gas ideal.
CAdsorptiveProperties GasOf(const SGasPropertyBlock& block) {
  CAdsorptiveProperties gas;
  const int rows = static_cast<int>(std::min(block.rowCount, SGasPropertyBlock::kMaxRows));
  const int columns = static_cast<int>(std::min(block.columnCount, SGasPropertyBlock::kMaxColumns));
  if (rows < 2 || columns < 2) return gas;
  CDoubleArray pressures(rows);
  CDoubleArray temperatures(columns);
  CDoubleMatrix table(rows, columns);
  for (int row = 0; row < rows; ++row) {
    pressures[row] = block.pressures[row];
    for (int column = 0; column < columns; ++column) table(row, column) = block.values[row][column];
  }
  for (int column = 0; column < columns; ++column) temperatures[column] = block.temperatures[column];
  gas.SetTable(pressures, temperatures, table);
  return gas;
}

double AnalysisTemperature(const SPortDefinition& definition) {
  for (std::uint32_t task = 0; task < std::min(definition.taskCount, kMaxTaskRecords); ++task) {
    const STaskRecord& record = definition.tasks[task];
    if (record.kind == EWireTask::Analysis && record.temperature > 0) return record.temperature;
  }
  return CSimulatedSample::kDefaultSampleTemperature;
}

}  // namespace

double CSimulatedSample::FirstUptake(double pressure) {
  const double strong = kStrongCapacity * kStrongAffinity * pressure / (1 + kStrongAffinity * pressure);
  return strong + RepeatUptake(pressure);
}

double CSimulatedSample::RepeatUptake(double pressure) { return kWeakUptake * pressure; }

CSimulatedSample::CSimulatedSample(const SPortDefinition& definition)
    : mass_(definition.sampleMass > 0 ? definition.sampleMass : 1),
      sampleTemperature_(AnalysisTemperature(definition)),
      gas_(GasOf(definition.analysisGas)) {}

double CSimulatedSample::Adsorbed(bool repeat, double pressure) const {
  return mass_ * (repeat ? RepeatUptake(pressure) : FirstUptake(pressure));
}

double CSimulatedSample::Dosed(bool repeat, double pressure) const {
  return Adsorbed(repeat, pressure) +
         volume_.TotalQuantity(kFreeSpace, pressure, sampleTemperature_, kManifoldTemperature, gas_);
}
