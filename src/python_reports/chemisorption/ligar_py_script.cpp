#include "python_reports/chemisorption/ligar_py_script.h"

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/ordane_report_gen.h"
#include "report_model/pressure_range.h"

using namespace NPython;

namespace {

CPyDict MakeMetalDict(const SMetalValues& metal) {
  const CPyDict properties;
  properties.SetItem("atomic weight", CPyFloat(metal.atomicWeight.GetValue()));
  properties.SetItem("cross sectional area", CPyFloat(metal.crossSectArea.GetValue()));
  // Users' scripts ask for this key with its trailing blank.
  properties.SetItem("percent of sample mass ", CPyFloat(metal.percentOfSample.GetValue()));
  properties.SetItem("percent reduced", CPyFloat(metal.percentReduced.GetValue()));
  properties.SetItem("metal atoms", CPyInt(metal.metalAtoms.GetValue()));
  properties.SetItem("oxygen atoms", CPyInt(metal.oxygenAtoms.GetValue()));
  properties.SetItem("density", CPyFloat(metal.density.GetValue()));
  for (const StoichiometryItem& item : metal.stoichiometry) {
    const CStr& gas = item.GetDescription().name;
    if (!gas.IsEmpty()) properties.SetItem(CPyString(L"stoichiometry " + gas), CPyFloat(item.GetFactor()));
  }
  return properties;
}

/// Scripts pair the differences with the primary pressures, so a point without a difference leaves all of them out: its
/// placeholder would pass for a difference of 0.
std::vector<double> DifferencesInRange(const CAD& data, const CPressureRange& range) {
  using enum CPressureData::Column;
  const COrdanePressureTable& first = data.GetTable(CAD::ETable::First);
  const std::vector<bool> excluded = data.GetExclusions(report_id::ChemUserDefined);
  std::vector<double> differences;
  for (int i = 0; const CPressureData& difference : data.GetTable(CAD::ETable::Difference)) {
    const double pressure = first[i][AbsolutePressure];
    if (excluded[i++] || !range.Contains(pressure)) continue;
    if (difference[AbsolutePressure] != pressure) return {};
    differences.push_back(data.PerGram(difference[QuantityAdsorbed]));
  }
  return differences;
}

}  // namespace

CLigarPyScript::SData::SData(const CAD& data, const CPressureRange& range) {
  const COrdaneSampleInfo& information = data.GetSample().GetSampleInformation();
  const CAD::SGas& gas = data.GetGas();
  texts = {{"analysis gas", gas.name}, {"sample description", information.GetLabel()}};
  numbers = {
      {"analysis temperature", data.GetTemperature()},
      {"ambient freespace", data.GetFreeSpace2()},
      {"analysis freespace", data.GetFreeSpace1()},
      {"sample mass", information.Mass.GetSampleMass()},
      {"sample density", information.Mass.GetDensity()},
      {"molecular weight", data.GetSample().GetAnalysisConditions().adsorptive.MolecularWeight.GetValue()},
      {"molecular csa", gas.crossSectionalArea},
      {"hard sphere diameter", gas.molecularDiameter},
      {"density conversion factor", gas.densityConversionFactor},
  };
  for (const Metal& metal : information.GetMetalTable()) {
    if (metal.IsActive()) metals.push_back(metal);
  }

  const auto takeBranch = [&](CAD::ETable table) {
    PointTable points;
    data.ExtractPoints(points, report_id::ChemUserDefined, table, CAD::ESelection::InRange, &range);
    SBranch branch;
    for (const CKQPoint& point : points) {
      branch.pressures.push_back(point.x);
      branch.quantities.push_back(point.y);
    }
    return branch;
  };
  primary = takeBranch(CAD::ETable::First);
  repeat = takeBranch(CAD::ETable::Repeat);
  differences = DifferencesInRange(data, range);
}

CLigarPyScript::CLigarPyScript(std::shared_ptr<SUDROutput> output, CStr titlePrefix, CStr scriptText,
                               const CPressureRange& range, const COrdaneReportGen& generator, int sampleCount)
    : CUDRScript(std::move(output), std::move(titlePrefix), std::move(scriptText)) {
  for (int i = 0; i < sampleCount; ++i) {
    if (const CAD* data = generator.GetAt(i)) samples_.emplace_back(*data, range);
  }
}

bool CLigarPyScript::FillParams(const CPyDict& params) {
  const CPyDict overlays;
  const CPyDict information;
  const CPyDict metals;
  for (int number = 0; const SData& sample : samples_) {
    const CPyDict entries;
    AddFloatEntries(entries, sample.numbers);
    AddTextEntries(entries, sample.texts);
    information.SetItem(CPyInt(number), entries);

    const CPyDict ownMetals;
    for (const SMetalValues& metal : sample.metals) ownMetals.SetItem(CPyString(metal.name), MakeMetalDict(metal));
    metals.SetItem(CPyInt(number), ownMetals);

    const CPyList isotherms;
    for (const auto* values : {&sample.primary.pressures, &sample.primary.quantities, &sample.repeat.pressures,
                               &sample.repeat.quantities, &sample.differences}) {
      isotherms.Append(MakeFloatList(*values));
    }
    if (number == 0) {
      params.SetItem("Isotherm", isotherms);
    } else {
      overlays.SetItem(CPyInt(number), isotherms);
    }
    ++number;
  }
  params.SetItem("Overlay", overlays);
  params.SetItem("SampleInfo", information);
  params.SetItem("Metals", metals);
  return true;
}
