#include "gasads_sample/conditions/gas_ads_freespace.h"

void CGasAdsFreespace::SetDefaults() {
  mode = EGasFreeSpaceMode::Entered;
  enteredCold.SetDefault();
  enteredWarm.SetDefault();
  lowerBathAfterMeasurement = false;
}

bool CGasAdsFreespace::ReadData(ByteReader& in) {
  return in.Read(mode, enteredCold, enteredWarm, AsFlag16(lowerBathAfterMeasurement));
}

bool CGasAdsFreespace::WriteData(ByteWriter& out) const {
  return out.Write(mode, enteredCold, enteredWarm, AsFlag16(lowerBathAfterMeasurement));
}
