// The reduction of CGasAdsCollectedData: from pressures and doses to relative pressures and quantities adsorbed.

#include "foundation/format.h"
#include "gasads_sample/collected/fs_factor_settings.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "numerics/adsorptive_properties.h"
#include "numerics/gas_isotherm_reduction.h"
#include "numerics/standard_conditions.h"
#include "samples/sample_information_base.h"
#include "texts/gas_collected_data.h"

namespace {

/// Records before version 7 took the blank's gas at 759 mmHg for one at 760.
constexpr double kOldBlankPressureRatio = 0.9986842105263158;
/// Columns of a point from which a mixture's percentages stand, and where their fit's chi-square stands.
constexpr int kFirstPercentColumn = 4;
constexpr int kChiSquareColumn = 9;

using SPair = CGasCollFreespace::SPair;

}  // namespace

struct CGasAdsCollectedData::SInputs {
  bool singleZone = false;
  double nonIdeality = 0;
  double ambient = kAmbientTemperature;
  double analysis = 0;
  double mass = 1;
  double density = 0;
  double fsFactor = 0;
  double correction = 0;
  double liquidMolarVolume = 0;
};

CGasAdsCollectedData::SInputs CGasAdsCollectedData::GatherInputs(double defaultDensity) const {
  SInputs inputs;
  inputs.singleZone = HasFeature(EFeature::NoWarmFreeSpace);
  inputs.nonIdeality = GetNonIdealityFactor();
  inputs.ambient = poAndT_.GetAmbientTemperature();
  inputs.analysis = GetPoAndTValue();
  inputs.mass = information_ ? information_->Mass.GetSampleMass() : 1.0;
  inputs.density = information_ ? information_->Mass.GetDensity() : defaultDensity;
  inputs.fsFactor = ApplyFSFactorOverride(fsFactor_);
  inputs.correction = ApplyNonIdealityOverride(nonIdealityCorrection_);
  inputs.liquidMolarVolume = GetLiquidMolarVolume();
  return inputs;
}

CGasCollFreespace::SGasInputs CGasAdsCollectedData::GasInputs(const SInputs& inputs, double ambient,
                                                              bool singleZone) const {
  return {.nonIdeality = inputs.nonIdeality,
          .warmTemperature = ambient,
          .coldTemperature = inputs.analysis,
          .mass = inputs.mass,
          .density = inputs.density,
          .freeSpaceFactor = inputs.fsFactor,
          .correction = inputs.correction,
          .singleZone = singleZone,
          .properties = &compressibility_.Record,
          .liquidMolarVolume = inputs.liquidMolarVolume};
}

double CGasAdsCollectedData::SampleMass() const {
  const double mass = information_ ? information_->Mass.GetSampleMass() : 1.0;
  return mass > 0 ? mass : 1.0;
}

double CGasAdsCollectedData::GetNonIdealityFactor() const {
  if (HasFeature(EFeature::NoWarmFreeSpace)) return adsorptive_ ? adsorptive_->NonIdealityFactor : 0;
  return freeSpace_.GetNonIdealityFactor();
}

double CGasAdsCollectedData::GetLiquidMolarVolume() const {
  if (!compressibility_.IsVerified() || !adsorptive_) return 0;
  return adsorptive_->GetDensityConversionFactor(GetPoAndTValue(), compressibility_) * kStandardMolarVolume;
}

double CGasAdsCollectedData::ToRelativePressure(double absolutePressure, std::uint16_t group) const {
  const double po = poAndT_.GetPoForGroup(group);
  return po > 0 ? absolutePressure / po : absolutePressure;
}

bool CGasAdsCollectedData::ConvertPressures(CPressureTable& table) const {
  const bool absolute = table.GetPressureMode() != 0;
  for (CPressureData& point : table) {
    const double po = poAndT_.GetPoForGroup(point.option);
    if (!(po > 0)) {
      table.SetModeOverride(false);
      return false;
    }
    if (absolute) {
      point[CPressureData::RelativePressure] = point[CPressureData::AbsolutePressure] / po;
    } else {
      point[CPressureData::AbsolutePressure] = point[CPressureData::RelativePressure] * po;
    }
  }
  table.SetModeOverride(true);
  return true;
}

bool CGasAdsCollectedData::Recalculate(int index, bool perGram) {
  CPressureTable& table = pressureTable_.GetPoints();
  if (!ConvertPressures(table) || !ReducePoints(index, table)) return false;
  if (perGram) {
    const double mass = SampleMass();
    for (int i = 0; i < table.GetCount(); ++i)
      if (index == -1 || i == index) table[i][CPressureData::QuantityAdsorbed] /= mass;
  }
  return true;
}

int CGasAdsCollectedData::GetPointArrays(std::span<double> relative, std::span<double> adsorbed) {
  Recalculate();
  return pressureTable_.GetPointArrays(relative, adsorbed);
}

int CGasAdsCollectedData::GetPointArrays(std::span<double> absolute) {
  Recalculate();
  return pressureTable_.GetPointArrays(absolute);
}

int CGasAdsCollectedData::GetPointArrays(std::span<std::uint16_t> groups) {
  Recalculate();
  return pressureTable_.GetPointArrays(groups);
}

CStr CGasAdsCollectedData::CheckSpectrometerData() const {
  if (channels_.IsEmpty() || readings_.GetRowCount() == 0 || readings_.GetColumnCount() == 0)
    return text::SpectrometerReadingsMissing;
  const int points = pressureTable_.GetPointCount();
  if (readings_.GetRowCount() != points)
    return LoadFormat(text::SpectrometerRowsDiffer) % readings_.GetRowCount() % points;
  if (readings_.GetColumnCount() != channels_.GetCount())
    return LoadFormat(text::SpectrometerChannelsDiffer) % readings_.GetColumnCount() % channels_.GetCount();
  return {};
}

CDoubleMatrix CGasAdsCollectedData::BuildSignalMatrix() const {
  const CMassSpecList& gases = adsorptive_->MassSpecList;
  CDoubleMatrix signals(channels_.GetCount(), gases.GetCount());
  for (int channel = 0; channel < channels_.GetCount(); ++channel) {
    for (int gas = 0; gas < gases.GetCount(); ++gas)
      signals(channel, gas) = gases.GetAt(gas).FractionAt(channels_[channel]);
  }
  return signals;
}

bool CGasAdsCollectedData::ReducePoints(int index, CPressureTable& table) const {
  if (!table.IsModeSetOrForced() || !adsorptive_) return false;
  const SInputs inputs = GatherInputs(0);
  table.UpdateMassSpecGases(adsorptive_->MassSpecList);
  const bool fitMixture = CheckSpectrometerData().IsEmpty() && adsorptive_->MassSpecList.GetCount() > 0;
  const CDoubleMatrix signals = fitMixture ? BuildSignalMatrix() : CDoubleMatrix();

  double ambient = inputs.ambient;
  for (int i = 0; i < table.GetCount(); ++i) {
    if (index != -1 && i != index) continue;
    CPressureData& point = table[i];
    const double pressure = point[CPressureData::AbsolutePressure];
    // Outside the property record's range the gas is taken at the analysis temperature, here and from here on.
    if (!(compressibility_.Record.InterpolateTable(pressure, ambient) > 0)) ambient = inputs.analysis;
    point[CPressureData::QuantityAdsorbed] = freeSpace_.SubtractFreeSpaceGas(
        point[CPressureData::QuantityDosed], pressure, point.option, GasInputs(inputs, ambient, inputs.singleZone));
    if (!fitMixture || i >= readings_.GetRowCount()) continue;
    const SComposition composition = FitComposition(signals, readings_.GetRow(i));
    for (int gas = 0; gas < composition.percentages.GetCount() && kFirstPercentColumn + gas < kChiSquareColumn; ++gas)
      point[kFirstPercentColumn + gas] = composition.percentages[gas];
    point[kChiSquareColumn] = composition.chiSquare;
  }
  return true;
}

double CGasAdsCollectedData::DoseFromQuantity(double adsorbed, double absolutePressure) const {
  bool atAnalysisTemperature = false;
  return DoseFromQuantity(adsorbed, absolutePressure, atAnalysisTemperature);
}

double CGasAdsCollectedData::DoseFromQuantity(double adsorbed, double absolutePressure,
                                              bool& atAnalysisTemperature) const {
  // The inputs of the reduction, so that it gives this quantity back.
  const SInputs inputs = GatherInputs(0);
  const double ambient = atAnalysisTemperature ? inputs.analysis : inputs.ambient;
  if (!(compressibility_.Record.InterpolateTable(absolutePressure, ambient) > 0)) atAnalysisTemperature = true;
  return freeSpace_.AddFreeSpaceGas(
      adsorbed, absolutePressure,
      GasInputs(inputs, atAnalysisTemperature ? inputs.analysis : ambient, inputs.singleZone));
}

int CGasAdsCollectedData::CorrectForThermalTranspiration(CPressureTable& table, double tubeDiameter) const {
  if (adsorptive_) {
    std::vector<double> pressures;
    for (const CPressureData& point : table) pressures.push_back(point[CPressureData::AbsolutePressure]);
    ::CorrectForThermalTranspiration(pressures, tubeDiameter, adsorptive_->MolecularDiameter, GetPoAndTValue(),
                                     kAmbientTemperature);
    for (int i = 0; i < table.GetCount(); ++i) table[i][CPressureData::AbsolutePressure] = pressures[i];
  }
  for (CPressureData& point : table) {
    const double po = poAndT_.GetPoForGroup(point.option);
    if (po > 0) point[CPressureData::RelativePressure] = point[CPressureData::AbsolutePressure] / po;
  }
  return table.GetCount();
}

void CGasAdsCollectedData::ConvertPreVersion5Points() {
  CPressureTable& table = pressureTable_.GetPoints();
  if (!table.IsModeSetOrForced() || !adsorptive_) return;
  const SInputs inputs = GatherInputs(0);
  const double mass = SampleMass();
  for (CPressureData& point : table) {
    const double pressure = point[CPressureData::AbsolutePressure];
    const double adsorbed = freeSpace_.SubtractFreeSpaceGas(point[CPressureData::QuantityDosed], pressure, point.option,
                                                            GasInputs(inputs, inputs.ambient, false));
    point[CPressureData::QuantityDosed] =
        freeSpace_.AddFreeSpaceGas(adsorbed / mass, pressure, GasInputs(inputs, inputs.ambient, true), point.option);
  }
}

void CGasAdsCollectedData::ConvertPreVersion7Points() {
  const double nonIdeality = adsorptive_ ? adsorptive_->NonIdealityFactor : 0;
  const double mass = information_ ? information_->Mass.GetSampleMass() : 1.0;
  const double density = information_ ? information_->Mass.GetDensity() : 1.0;
  const double blank = freeSpace_.CalcBlankCorrected(mass, density, GetPoAndTValue()).cold;
  for (CPressureData& point : pressureTable_.GetPoints()) {
    const double pressure = point[CPressureData::AbsolutePressure];
    point[CPressureData::QuantityDosed] +=
        blank * pressure * (1 + nonIdeality * pressure) / kStandardPressure * kOldBlankPressureRatio;
  }
}

void CGasAdsCollectedData::KeepFreeSpaceOfPoints() {
  if (HoldsData()) KeepFreeSpace();
}

void CGasAdsCollectedData::KeepFreeSpace() {
  // With the mass and density that the gas amounts take.
  const SInputs inputs = GatherInputs(0);
  freeSpace_.KeepAsEntered(inputs.mass, inputs.density, inputs.ambient, inputs.analysis);
}

SPair CGasAdsCollectedData::GetFreeSpaceValues() const {
  const double mass = information_ ? information_->Mass.GetSampleMass() : 1.0;
  const double density = information_ ? information_->Mass.GetDensity() : 0;
  return freeSpace_.GetFreeSpace(mass, density, poAndT_.GetAmbientTemperature(), GetPoAndTValue());
}

SPair CGasAdsCollectedData::GetFreeSpaceReportValues(CStr& text) const {
  const double mass = information_ ? information_->Mass.GetSampleMass() : 1.0;
  const double density = information_ ? information_->Mass.GetDensity() : 1.0;
  return freeSpace_.GetFreeSpaceAndText(poAndT_.GetAmbientTemperature(), GetPoAndTValue(), mass, density, text);
}
