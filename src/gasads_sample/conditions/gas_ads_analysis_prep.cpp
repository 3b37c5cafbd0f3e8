#include "gasads_sample/conditions/gas_ads_analysis_prep.h"

namespace {

constexpr std::uint16_t kEvacuationMinutes = 10;

}  // namespace

CGasAdsAnalysisPrep::CGasAdsAnalysisPrep(CCoordSubset* owner) : CLinkSubsetOptions(owner), backfillGas(owner) {
  SetDefaults();
}

void CGasAdsAnalysisPrep::SetDefaults() {
  fastEvacuation = false;
  evacuationRate.SetDefault();
  leakTest = false;
  evacuationMinutes = kEvacuationMinutes;
  unrestrictedFrom.SetDefault();
  leakTestDuration.SetDefault();
  degasSteps.SetDefaults();
}

bool CGasAdsAnalysisPrep::ReadData(ByteReader& in) {
  return in.Read(AsFlag16(fastEvacuation), evacuationRate, AsFlag16(leakTest), evacuationMinutes, unrestrictedFrom,
                 leakTestDuration, degasSteps);
}

bool CGasAdsAnalysisPrep::WriteData(ByteWriter& out) const {
  return out.Write(AsFlag16(fastEvacuation), evacuationRate, AsFlag16(leakTest), evacuationMinutes, unrestrictedFrom,
                   leakTestDuration, degasSteps);
}
