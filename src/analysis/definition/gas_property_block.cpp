#include "analysis/definition/gas_property_block.h"

#include "analysis/samples/message_lines.h"
#include "foundation/format.h"
#include "numerics/adsorptive_properties.h"
#include "numerics/standard_conditions.h"
#include "texts/analysis_setup.h"
#include "units/value_types.h"

namespace {

constexpr int kColumnsBelow = 3;
constexpr double kLeastSpanKelvin = 10;

}  // namespace

bool BuildGasPropertyBlock(SGasPropertyBlock& block, const CStr& gasName, const CAdsorptiveProperties& properties,
                           double temperature, double lastPressure, CStr& messages) {
  const auto fail = [&](const CStr& line) {
    block = {};
    AppendLine(messages, line);
    return false;
  };
  if (properties.LacksSaturationData()) return fail(LoadFormat(text::GasTableMissing) % gasName);
  const int rows = properties.GetPressures().GetCount();
  if (std::cmp_greater(rows, SGasPropertyBlock::kMaxRows))
    return fail(LoadFormat(text::GasTableTooLong) % gasName % rows % SGasPropertyBlock::kMaxRows);

  int first = 0;
  int columns = 0;
  const double span = properties.GetTemperatureWindow(temperature + kStandardTemperature,
                                                      SGasPropertyBlock::kMaxColumns, kColumnsBelow, first, columns);
  if (span < kLeastSpanKelvin) {
    const DTaskTemperature shown(temperature);
    return fail(LoadFormat(text::GasTableTooNarrow) % gasName % shown.GetValueText() % shown.GetUnitsLabel());
  }

  block = {.rowCount = static_cast<std::uint32_t>(rows), .columnCount = static_cast<std::uint32_t>(columns)};
  for (int column = 0; column < columns; ++column)
    block.temperatures[column] = static_cast<float>(properties.GetTemperatures()[first + column]);
  for (int row = 0; row < rows; ++row) {
    block.pressures[row] = properties.GetPressures()[row];
    for (int column = 0; column < columns; ++column) {
      const double value = block.values[row][column] = properties.GetTable()(row, first + column);
      if (value <= 0 && block.pressures[row] <= lastPressure) return fail(LoadFormat(text::GasTableHasGaps) % gasName);
    }
  }
  return true;
}
