#include "gasads_sample/conditions/gas_ads_analysis_backf.h"

CGasAdsAnalysisBackf::CGasAdsAnalysisBackf(CCoordSubset* owner) : CLinkSubsetOptions(owner), backfillGas(owner) {
  SetDefaults();
}

void CGasAdsAnalysisBackf::SetDefaults() {
  gasName = CGasAdsAdsorptiveData::kDefaultFormula;
  backfillAtStart = false;
  backfillAtEnd = true;
}

bool CGasAdsAnalysisBackf::ReadData(ByteReader& in) {
  return in.Read(gasName, AsFlag16(backfillAtStart), AsFlag16(backfillAtEnd));
}

bool CGasAdsAnalysisBackf::WriteData(ByteWriter& out) const {
  return out.Write(gasName, AsFlag16(backfillAtStart), AsFlag16(backfillAtEnd));
}
