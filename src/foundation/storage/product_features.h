#pragma once

#include <cstdint>
#include <map>
#include <memory>

class CStr;

/// What differs between the products that share these files. A document follows the product that created it.
enum class EFeature : std::uint32_t {
  // Adsorptives and gas-adsorption methods.
  PoFormWithPsatTable = 1024,  ///< Measured data edits Po and temperature on the form with a Psat table.
  SealedTubes = 1025,          ///< Sample tubes that older records describe are sealed ones.
  AlternateConditionsForm = 1027,
  DosingModeReported = 1028,
  ManifoldPressureEditableInRun = 1029,
  NoMeasuredPo = 1030,
  EquilibrationModes = 1031,
  NoWarmFreeSpace = 1032,
  PoFormOfThreeTables = 1033,  ///< Measured data edits Po and temperature on the form of the three Po tables.
  HighPressure = 1034,
  PortVolume = 1037,  ///< Also allows manifold pressures up to 1050 mmHg.
  MolecularDiameter = 1041,
  ThermalTranspiration = MolecularDiameter,  ///< Report options may correct the pressures for thermal transpiration.
  SeparatePoTube = 1053,  ///< Po is measured in a tube of its own, on the form of Po options and temperature sources.
  SixDosingPorts = 1044,
  DosingFromPsatTube = 1045,
  DosingFromSamplePort = 1046,
  VaporDosing = 1047,
  VaporDosingOption = 1048,
  CompactConditionsForm = 1049,
  PropertyFiles = 1050,
  CompactPreparationForm = 1051,
  NumberedDosingPort = 1055,
  FixedCompressibilityFactors = 1056,
  PsatTableReported = 1057,
  PropertiesFromRecord = 1058,  ///< Density, saturation pressure and non-ideality come from the property record.
  LowTaskTemperature = 1059,    ///< Tasks heat to 700 degrees at most.
  DosingFromPressureTable = 1060,
  MassFlowConstant = 1062,
  VerifiedProperties = 1063,
  PoMeasuredWithEnteredTemperature = 1064,  ///< Measured data may keep Po measured at each point with an entered bath.
  VacuumSetPoint = 1065,
  AmbientTemperature = 1066,

  // Degassing.
  DegasSteps = 3072,
  DegasVacuumSetPoint = 3073,
  DegasExtraControl = 3074,

  // Chemisorption.
  DegasConditionsInSample = 4096,
  EvacuationRate = 4097,
  MaxVolumeIncrement = 4098,
  ReportOptionFields = 4099,
  NonIdealityCorrection = 4100,
  FlowRate = 4101,
  DoseIncrementAndDelay = 4102,
  EquilibrationDelays = 4103,
  PreparationBackfill = 4104,
  Reserved4105 = 4105,
  EvacuationGas = 4106,
  EquilibrationTable = 4107,
  FirstEventTemperature = 4108,
  EditableDuringAnalysis = 4109,
  FlowOption = 4110,
  DescendingPressures = 4111,
  FreeSpaceEvacuationTime = 4112,
  ColdFreeSpace = 4113,
  EventTemperaturesUnconverted = 4114,
  LeakRateTimes1000 = 4115,
  TerminationBackfillGas = 4116,
};

/// The features of one product.
class CProductFeatureSet {
 public:
  void Set(EFeature feature, bool on) { flags_[feature] = on; }
  /// False for a feature that the set does not list.
  bool IsFeatureEnabled(EFeature feature) const;

 private:
  std::map<EFeature, bool> flags_;
};

using ProductFeatures = std::shared_ptr<const CProductFeatureSet>;

/// Registers every product of the family, then selects the one named.
void BuildProductFeatureTable(const CStr& product);
/// Replaces an earlier entry of the same name.
void RegisterProductFeatures(const CStr& product, ProductFeatures features);
/// Makes a product's set the current one. An unknown name changes nothing.
void SelectProductFeatures(const CStr& product);
/// Null for an unknown name.
ProductFeatures FindProductFeatures(const CStr& product);
/// Null until the first selection.
ProductFeatures GetCurrentProductFeatures();
