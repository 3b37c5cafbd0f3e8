#include "chemisorption_reports/active_metal_results.h"

#include <cmath>

#include "chemisorption_method/metals/active_metal_summary.h"
#include "chemisorption_reports/report_content.h"
#include "foundation/format.h"
#include "numerics/isotherm_fits.h"
#include "numerics/standard_conditions.h"
#include "texts/chem_reports.h"
#include "units/value_types/result_values.h"

namespace {

constexpr int kDispersionDecimals = 2;
constexpr int kSampleAreaDecimals = 4;
constexpr int kMetalAreaDecimals = 2;
constexpr int kSizeDecimals = 3;

bool HasMetal(const ActiveMetalSummary& metals) { return metals.GetMetalMoles() > 0; }

CStr SizeText(double nanometres) {
  constexpr double kAngstromsPerNanometre = 10;
  const DNanoparticleSize size(nanometres * kAngstromsPerNanometre);
  return ResultText(size.GetDisplayValue(), {}, kSizeDecimals, size.GetUnitsLabel());
}

void AddAreaAndSize(SResultSection& section, const SActiveMetalResults& results) {
  if (!results.areaOfSample) return section.Add(text::MetalAreaLabel, text::NoMetalCrossSection);
  section.Add(text::MetalAreaLabel,
              LoadFormat(text::MetalAreaOfSample) % FixedText(*results.areaOfSample, kSampleAreaDecimals));
  section.Add({}, LoadFormat(text::MetalAreaOfMetal) % FixedText(*results.areaOfMetal, kMetalAreaDecimals));
  section.Add(text::CrystalliteSizeLabel,
              results.crystalliteSize ? SizeText(*results.crystalliteSize) : CStr(text::NoMetalDensity));
}

}  // namespace

SActiveMetalResults::SActiveMetalResults(const ActiveMetalSummary& metals, double uptake, double geometryFactor) {
  // Volume over area comes in cm3/m2, which is a micrometre.
  constexpr double kNanometresPerMicrometre = 1000;
  if (!HasMetal(metals) || !std::isfinite(uptake) || uptake < kLeastUptake) return;
  const double surfaceAtoms = uptake * metals.GetMeanStoichiometryFactor();
  dispersion = 100 * surfaceAtoms / (kStandardMolarVolume * metals.GetMetalMoles());
  if (metals.GetMeanCrossSectArea() <= 0) return;
  areaOfSample = MonolayerArea(surfaceAtoms, metals.GetMeanCrossSectArea());
  areaOfMetal = *areaOfSample / metals.GetMetalFraction();
  if (metals.AllDensitiesGiven())
    crystalliteSize = kNanometresPerMicrometre * geometryFactor / (metals.GetMeanDensity() * *areaOfMetal);
}

void AddActiveMetalResults(SResultSection& section, const ActiveMetalSummary& metals, const CStr& gas, double uptake,
                           double geometryFactor, TextId noUptake) {
  const SActiveMetalResults results(metals, uptake, geometryFactor);
  if (!results.dispersion)
    return section.Add(text::MetalResultsLabel, HasMetal(metals) ? noUptake : text::NoActiveMetal);

  section.Add(text::DispersionLabel, ResultText(*results.dispersion, {}, kDispersionDecimals, L"%"));
  AddAreaAndSize(section, results);
  CStr unknown;
  for (const CStr& metal : metals.GetMetalsWithoutFactor()) unknown.AppendWithSeparator(metal, L", ");
  if (!unknown.IsEmpty())
    section.Add(text::MetalsWithoutFactorLabel, LoadFormat(text::MetalsWithoutFactor) % unknown % gas);
}
