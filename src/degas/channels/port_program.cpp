#include "degas/channels/port_program.h"

#include <cmath>

#include "samples/degas/degas_cond.h"

namespace {

std::int32_t Truncated(double value) { return static_cast<std::int32_t>(value); }
/// The unit heats to whole degrees: the nearest one, so that 423 K (149.85 °C) is heated to 423 K and not to 422 K.
std::int32_t WholeDegrees(double celsius) { return static_cast<std::int32_t>(std::lround(celsius)); }

}  // namespace

SDegasPortProgram MakePortProgram(const SDegasValues& conditions) {
  SDegasPortProgram program{
      .rampRate = static_cast<float>(conditions.evacuationRampRate.GetValue()),
      .evacuationRate = static_cast<float>(conditions.evacuationRate.GetValue()),
      .targetTemperature = WholeDegrees(conditions.evacuationTarget.GetValue()),
      .unrestrictedEvacuation = static_cast<float>(conditions.unrestrictedPressure.GetValue()),
      .vacuumLevel = static_cast<float>(conditions.vacuumLevel.GetValue()),
      .evacuationMinutes = Truncated(conditions.evacuationTime.GetValue()),
      .stepCount = conditions.steps.GetCount(),
      .holdPressure = Truncated(conditions.holdPressure.GetValue()),
      .backfill = conditions.backfill,
      .backfillWaits = conditions.backfillType == SDegasValues::EBackfillType::Wait,
  };
  const EDegasRamp ramp = conditions.useQZRampRate ? EDegasRamp::QZ : EDegasRamp::QW;
  const int written = std::min(conditions.steps.GetCount(), CDegasTable::kMaxSteps);
  for (int index = 0; index < written; ++index) {
    const CDegasTableEntry& step = conditions.steps.GetAt(index);
    const auto k = static_cast<std::size_t>(index);
    program.stepRampRates[k] = static_cast<float>(step.RampRate(ramp).GetValue());
    program.soakTemperatures[k] = WholeDegrees(step.soakTemp.GetValue());
    program.soakMinutes[k] = step.soakTime.GetValue();
  }
  return program;
}
