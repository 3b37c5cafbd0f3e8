#include "chemisorption_method/conditions/dosing_options.h"

#include "chemisorption_method/tasks/low_pressure.h"

void CDosingOptions::SetFromLowPressure(const LowPressure& lowPressure) {
  useDoseIncrement = lowPressure.used;
  doseIncrement.Value() = lowPressure.doseAmount.GetValue();
  doseDelay.Value() = lowPressure.doseDelay;
}

void CDosingOptions::SetDefaults() {
  absoluteTolerance.SetDefault();
  relativeTolerance.SetDefault();
  useMaxVolumeIncrement = false;
  maxVolumeIncrement.SetDefault();
  useDoseIncrement = false;
  doseIncrement.SetDefault();
  doseDelay.SetDefault();
  minEquilibrationDelay.SetDefault();
  maxEquilibrationDelay.Value() = maxEquilibrationDelay.GetMax();
}

bool CDosingOptions::ReadData(ByteReader& in) {
  return in.Read(absoluteTolerance, relativeTolerance, AsFlag16(useMaxVolumeIncrement), maxVolumeIncrement,
                 AsFlag16(useDoseIncrement), doseIncrement, doseDelay, minEquilibrationDelay, maxEquilibrationDelay);
}

bool CDosingOptions::WriteData(ByteWriter& out) const {
  return out.Write(absoluteTolerance, relativeTolerance, AsFlag16(useMaxVolumeIncrement), maxVolumeIncrement,
                   AsFlag16(useDoseIncrement), doseIncrement, doseDelay, minEquilibrationDelay, maxEquilibrationDelay);
}
