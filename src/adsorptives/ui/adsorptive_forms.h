#pragma once

class CGasAdsAdsorptiveData;

/// The forms of the adsorptive editor.
namespace adsorptive_form {

enum Control {
  MassFlowLabel = 702,
  MassFlow = 703,
  Verified = 1010,
  Weight = 11335,
  WeightLabel = 11336,
  DensityFactor = 11410,
  DensityFactorLabel = 11411,
  Diameter = 11412,
  DiameterLabel = 11413,
  DiameterUnit = 11414,
  Area = 11415,
  AreaLabel = 11416,
  AreaUnit = 11417,
  PsatButton = 11418,
  DosingGroup = 11419,
  DoseNormally = 11420,
  DoseFromPsatTube = 11421,
  DoseFromSamplePort = 11422,
  DoseVapor = 11423,
  NonCondensing = 11432,
  CorrectionGroup = 11434,
  FactorPane = 11433,
  PropertyFileLabel = 11435,
  PropertyFileName = 11436,
  OpenProperties = 11437,
  SaveProperties = 11438,
  MixtureButton = 11439,
  UsePropertyData = 11440,
  UseFixedFactors = 11441,
  Formula = 11473,
  FormulaLabel = 11474,
  ManifoldPressure = 11475,
  ManifoldPressureLabel = 11476,
  ManifoldPressureUnit = 11477,
  NonIdeality = 11500,
  NonIdealityLabel = 11501,
  Name = 12670,
  ChargeFromInlet = 12701,
  PurifySource = 12702,
  HeatVaporSource = 12703,
  VaporTemperatureLabel = 12704,
  VaporTemperature = 12705,
  VaporTemperatureUnit = 12706,
};

/// The form for the product that created the adsorptive's file.
int Choose(const CGasAdsAdsorptiveData& adsorptive);

}  // namespace adsorptive_form
