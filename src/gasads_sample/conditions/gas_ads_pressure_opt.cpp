#include "gasads_sample/conditions/gas_ads_pressure_opt.h"

const SLowPressureDose* CGasAdsPressureOpt::GetActiveDose() const {
  if (fixedDose.on) return &fixedDose;
  return incrementalDose.on ? &incrementalDose : nullptr;
}

void CGasAdsPressureOpt::SetDefaults() {
  absoluteToleranceOn = true;
  relativeTolerance.SetDefault();
  absoluteTolerance.SetDefault();
  maxVolumeIncrement.SetDefault();
  incrementalDose = {};
  fixedDose = {};
}

bool CGasAdsPressureOpt::ReadData(ByteReader& in) {
  return in.Read(AsFlag16(absoluteToleranceOn), relativeTolerance, absoluteTolerance, maxVolumeIncrement,
                 incrementalDose, fixedDose);
}

bool CGasAdsPressureOpt::WriteData(ByteWriter& out) const {
  return out.Write(AsFlag16(absoluteToleranceOn), relativeTolerance, absoluteTolerance, maxVolumeIncrement,
                   incrementalDose, fixedDose);
}
