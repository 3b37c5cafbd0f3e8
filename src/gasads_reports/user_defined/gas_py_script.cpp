#include "gasads_reports/user_defined/gas_py_script.h"

#include <algorithm>

#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/report_type.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/pressure_range.h"

using namespace NPython;

CGasAdsPyScript::SData::SData(const GAD& dataSet, const CPressureRange& range) {
  const CGasAdsSample* sample = dataSet.GetSample();
  if (sample) {
    const CGasCollFreespace::SPair freeSpaces = sample->GetGasCollectedData().GetFreeSpaceValues();
    warmFreeSpace = freeSpaces.warm;
    coldFreeSpace = freeSpaces.cold;
  }
  texts = {{"analysis gas", dataSet.GetAnalysisGas()},
           {"sample description", sample ? sample->GetSampleInfo().GetLabel() : CStr()}};
  numbers = {
      {"analysis temperature", dataSet.GetValue(GAD::AnalysisTemperature)},
      {"warm freespace", warmFreeSpace},
      {"cold freespace", coldFreeSpace},
      {"sample mass", sample ? sample->GetSampleInfo().GetSampleMassValue() : 1.0},
      {"sample density", sample ? sample->GetSampleInfo().GetSampleDensityValue() : 0.0},
      {"molecular weight", sample ? sample->GetAdsorptive().MolecularWeight.GetValue() : 0.0},
      {"molecular csa", dataSet.GetValue(GAD::CrossSection)},
      {"hard sphere diameter", dataSet.GetValue(GAD::HardSphereDiameter)},
      {"density conversion factor", dataSet.GetValue(GAD::DensityFactor)},
  };

  // The quantities per gram, of the points in the range that the report does not exclude.
  const CPressureTable& table = dataSet.GetPressureTable();
  const double mass = dataSet.GetValue(GAD::SampleMass);
  const int bit = dataSet.GetExclusionBit(report_id::GasUserDefined);
  const auto take = [&](int from, int to) {
    for (int t = from; t < to; ++t) {
      const CPressureData& point = table.GetAt(t);
      if ((bit >= 0 && point.TestFlag(bit)) || !range.Contains(point[CPressureData::RelativePressure])) continue;
      const double quantity = point[CPressureData::QuantityAdsorbed];
      relativePressures.push_back(point[CPressureData::RelativePressure]);
      absolutePressures.push_back(point[CPressureData::AbsolutePressure]);
      quantities.push_back(mass > 0 ? quantity / mass : quantity);
    }
  };
  // A turning point that both branches share is handed over once, with the adsorption points.
  const int adsorptionEnd = dataSet.GetBranchEnd(true);
  take(0, adsorptionEnd);
  adsorptionCount = static_cast<int>(quantities.size());
  take(adsorptionEnd, std::max(adsorptionEnd, dataSet.GetBranchEnd(false)));
}

CGasAdsPyScript::CGasAdsPyScript(std::shared_ptr<SUDROutput> output, CStr titlePrefix, CStr scriptText,
                                 const RequestedReports& requested, const CPressureRange& range,
                                 const GADList& dataSets, int sampleCount)
    : CUDRScript(std::move(output), std::move(titlePrefix), std::move(scriptText)) {
  const GAD* first = dataSets.GetAt(0);
  for (int i = 0; i < sampleCount; ++i) {
    const GAD* dataSet = dataSets.GetAt(i);
    if (!dataSet) continue;
    samples_.emplace_back(*dataSet, range);
    std::vector<SScriptDataSeries>& results = results_.emplace_back();
    for (const auto& [id, name] : requested) {
      SScriptDataSeries& series = results.emplace_back(name);
      // A report that the list lacks, or that has no result for the data set, leaves only the name.
      CReportType* type = first->GetReportType(id);
      if (type && type->HasResultsFor(i)) type->AppendScriptData(series, i);
    }
  }
  const auto* options = first ? dynamic_cast<const CReportOptionsSubset*>(first->GetReportOptions()) : nullptr;
  if (!options) return;
  for (const CImportedPoreDataSet& set : options->GetImportedPoreData())
    imported_.emplace_back(set.GetSizes(), set.GetVolumes(), set.GetName());
}

bool CGasAdsPyScript::FillParams(const CPyDict& params) {
  if (samples_.size() != results_.size()) return false;
  const CPyDict overlays;
  const CPyDict information;
  const CPyDict reports;
  for (std::size_t number = 0; number < samples_.size(); ++number) {
    const SData& sample = samples_[number];
    const CPyList isotherm;
    isotherm.Append(MakeFloatList(sample.relativePressures));
    isotherm.Append(MakeFloatList(sample.absolutePressures));
    isotherm.Append(MakeFloatList(sample.quantities));
    isotherm.Append(CPyInt(sample.adsorptionCount));
    isotherm.Append(CPyFloat(sample.warmFreeSpace));
    isotherm.Append(CPyFloat(sample.coldFreeSpace));
    isotherm.Append(CPyFloat(sample.numbers.at("sample mass")));
    isotherm.Append(CPyString(sample.texts.at("sample description")));
    const CPyInt key(static_cast<int32_t>(number));
    if (number == 0) {
      params.SetItem("Isotherm", isotherm);
    } else {
      overlays.SetItem(key, isotherm);
    }

    const CPyDict entries;
    AddFloatEntries(entries, sample.numbers);
    AddTextEntries(entries, sample.texts);
    information.SetItem(key, entries);

    const CPyDict own;
    for (const SScriptDataSeries& results : results_[number])
      own.SetItem(CPyString(results.label), MakePoreDataList(results));
    reports.SetItem(key, own);
  }
  params.SetItem("Overlay", overlays);
  params.SetItem("ReportData", reports);
  params.SetItem("SampleInfo", information);
  const CPyDict imports;
  for (int32_t number = 1; const SScriptDataSeries& set : imported_)
    imports.SetItem(CPyInt(number++), MakePoreDataList(set));
  params.SetItem("Import", imports);
  return true;
}
