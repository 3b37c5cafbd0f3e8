#include "chemisorption_method/metals/active_metal_summary.h"

#include "chemisorption_method/metals/metal_table.h"

ActiveMetalSummary::ActiveMetalSummary(const MetalTable& metals, const CStr& gasName) {
  for (const Metal& metal : metals) {
    // 0 % reduced stands for "not given": the pure metal.
    const bool reductionGiven = metal.percentReduced.GetValue() != 0;
    const double reduced = reductionGiven ? metal.percentReduced.GetValue() / 100 : 1;
    const int atoms = reductionGiven ? metal.metalAtoms.GetValue() : 1;
    const double fraction = metal.percentOfSample.GetValue() / 100 * reduced;
    const double molecularWeight = metal.GetMolecularWeight().GetValue();
    if (molecularWeight == 0 || fraction == 0) continue;

    DStoichiometryFactor factor;
    if (!metal.GetStoichiometryFactor(gasName, factor)) withoutFactor_.push_back(metal.name);
    if (metal.density.GetValue() == 0) allDensitiesGiven_ = false;

    const double moles = atoms * fraction / molecularWeight;
    ++count_;
    fraction_ += fraction;
    moles_ += moles;
    factorSum_ += factor.GetValue() * moles;
    areaSum_ += metal.crossSectArea.GetValue() * moles;
    densitySum_ += metal.density.GetValue() * moles;
  }
}
