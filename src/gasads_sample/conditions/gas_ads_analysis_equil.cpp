#include "gasads_sample/conditions/gas_ads_analysis_equil.h"

namespace {

constexpr std::uint16_t kMinimumDelay = 10;

}  // namespace

void CGasAdsAnalysisEquil::SetDefaults() {
  fixedInterval = true;
  interval.SetDefault();
  intervalFactor = 1.0;
  lowPressureInterval = 0;
  minimumDelayOn = false;
  minimumDelay = kMinimumDelay;
  steps.clear();
}

bool CGasAdsAnalysisEquil::ReadData(ByteReader& in) {
  in.Read(AsFlag16(fixedInterval), interval, intervalFactor, lowPressureInterval, AsFlag16(minimumDelayOn),
          minimumDelay);
  const size_t count = in.Count16(sizeof(double) + sizeof(std::uint16_t));
  if (count > kMaxSteps) return in.Fail();
  steps.assign(count, {});
  for (SEquilibrationStep& step : steps) in.Read(step);
  return in.Good();
}

bool CGasAdsAnalysisEquil::WriteData(ByteWriter& out) const {
  out.Write(AsFlag16(fixedInterval), interval, intervalFactor, lowPressureInterval, AsFlag16(minimumDelayOn),
            minimumDelay, static_cast<std::uint16_t>(steps.size()));
  for (const SEquilibrationStep& step : steps) out.Write(step);
  return out.Good();
}
