#include "gasads_sample/conditions/gas_ads_dose_opt.h"

void CGasAdsDoseOpt::SetDefaults() {
  fixedDosing = false;
  doseAmount.SetDefault();
}

bool CGasAdsDoseOpt::ReadData(ByteReader& in) { return in.Read(AsFlag16(fixedDosing), doseAmount); }

bool CGasAdsDoseOpt::WriteData(ByteWriter& out) const { return out.Write(AsFlag16(fixedDosing), doseAmount); }
