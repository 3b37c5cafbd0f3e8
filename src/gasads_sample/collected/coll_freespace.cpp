#include "gasads_sample/collected/coll_freespace.h"

#include "adsorptives/pressure_data.h"
#include "foundation/storage/coord_subset.h"
#include "foundation/storage/file_attributes.h"
#include "foundation/storage/subset_file.h"
#include "numerics/adsorptive_properties.h"
#include "numerics/free_space.h"
#include "numerics/gas_physics.h"
#include "texts/gas_collected_data.h"

namespace {

enum Version : std::uint8_t {
  WithBlankValue = 2,
  WithFactor = 3,
  WithPortVolume = 4,
  PortVolumeApart = 5,  ///< Free spaces stored without the port volume.
  WithSource = 6,
  WithMethodMeasured = 7,  ///< Mode 1 was inserted.
};

/// Files of this product carried the non-ideality source one version early.
constexpr wchar_t kEarlySourceCreator[] = L"6190";

using SPair = CGasCollFreespace::SPair;

SPair Pair(const SFreeSpaces& spaces) { return {spaces.warm, spaces.cold}; }

/// A mass of 0 or below, which is no valid mass, takes no volume from the tube.
double SampleVolume(double mass, double density) { return density == 0 || mass <= 0 ? 0 : mass / density; }

}  // namespace

CGasCollFreespace::CGasCollFreespace(CCoordSubset* owner) : CLinkSubsetOptions(owner), owner_(owner) { SetDefaults(); }

void CGasCollFreespace::SetDefaults() {
  for (DFreespaceVolume* value : {&coldEntered, &warmEntered, &coldMeasured, &warmMeasured}) value->SetDefault();
  nonIdealityFactor.SetDefault();
  portVolume.SetDefault();
  nonIdealitySource = HasFeature(EFeature::FixedCompressibilityFactors);
  tubeData.SetDefaults();
  quasiTable.SetDefaults();
  mode = EGasFreeSpaceMode::Entered;
  warmMeasuredPresent = coldMeasuredPresent = ownTube = false;
  warmMeasuredStatus = coldMeasuredStatus = reserved = 0;
  blankCold = 0;
}

bool CGasCollFreespace::WriteData(ByteWriter& out) const {
  return out.Write(coldEntered, warmEntered, nonIdealityFactor, coldMeasured, warmMeasured, tubeData, quasiTable, mode,
                   AsFlag16(warmMeasuredPresent), AsFlag16(coldMeasuredPresent), warmMeasuredStatus, coldMeasuredStatus,
                   AsFlag16(ownTube), reserved, blankCold, portVolume, nonIdealitySource);
}

bool CGasCollFreespace::ReadData(ByteReader& in) {
  const std::uint8_t version = StoredVersion();
  in.Read(coldEntered, warmEntered);
  if (version >= WithFactor) in.Read(nonIdealityFactor);
  in.Read(coldMeasured, warmMeasured, tubeData, quasiTable);
  if (in.Good()) {
    in.Read(mode, AsFlag16(warmMeasuredPresent), AsFlag16(coldMeasuredPresent), warmMeasuredStatus, coldMeasuredStatus,
            AsFlag16(ownTube), reserved);
  }
  if (version >= WithBlankValue) in.Read(blankCold);
  if (version >= WithPortVolume) {
    in.Read(portVolume);
  } else {
    portVolume.Value() = 0;
  }
  const CSubsetFile* file = owner_ ? owner_->GetSubsetFile() : nullptr;
  const bool earlySource =
      version == PortVolumeApart && file && file->GetAttribute(attribute::Creator) == kEarlySourceCreator;
  if (version >= WithSource || earlySource) {
    in.Read(nonIdealitySource);
  } else {
    nonIdealitySource = HasFeature(EFeature::FixedCompressibilityFactors);
  }

  if (version == WithPortVolume) {
    // These free spaces included the port volume.
    if (HasFeature(EFeature::PortVolume)) portVolume.Value() = CorrectedPortVolume(portVolume.GetValue());
    const double port = portVolume.GetValue();
    for (DFreespaceVolume* entered : {&coldEntered, &warmEntered})
      if (entered->DiffersAsText(entered->GetDefault())) entered->Value() -= port;
    coldMeasured.Value() -= port;
    warmMeasured.Value() -= port;
  }
  if (version < WithMethodMeasured && mode != EGasFreeSpaceMode::Measured)
    mode = static_cast<EGasFreeSpaceMode>(static_cast<std::uint16_t>(mode) + 1);
  return in.Good();
}

SPair CGasCollFreespace::GetFreeSpaceByMode(EGasFreeSpaceMode which, double mass, double density,
                                            double warmTemperature, double coldTemperature,
                                            EGasFreeSpaceMode fallbackMode, SPair previous) const {
  switch (which) {
    case EGasFreeSpaceMode::Measured:
    case EGasFreeSpaceMode::MeasuredByMethod:
    case EGasFreeSpaceMode::MeasuredAgain:
      return {warmMeasured.GetValue(), coldMeasured.GetValue()};
    case EGasFreeSpaceMode::Entered:
      return {warmEntered.GetValue(), coldEntered.GetValue()};
    case EGasFreeSpaceMode::QuasiEquilibrium:
      if (fallbackMode == EGasFreeSpaceMode::QuasiEquilibrium) fallbackMode = EGasFreeSpaceMode::None;
      return GetFreeSpaceByMode(fallbackMode, mass, density, warmTemperature, coldTemperature, fallbackMode, previous);
    case EGasFreeSpaceMode::FromTube:
      return CalcFromTube(SampleVolume(mass, density), warmTemperature, coldTemperature);
    case EGasFreeSpaceMode::BlankCorrected:
      return CalcBlankCorrected(mass, density, coldTemperature);
    case EGasFreeSpaceMode::None:
      return {};
  }
  return previous;
}

SPair CGasCollFreespace::GetFreeSpace(double mass, double density, double warmTemperature,
                                      double coldTemperature) const {
  return GetFreeSpaceByMode(mode, mass, density, warmTemperature, coldTemperature, EGasFreeSpaceMode::Entered);
}

SPair CGasCollFreespace::GetFreeSpaceAndText(double warmTemperature, double coldTemperature, double mass,
                                             double density, CStr& text) const {
  text = GetModeText();
  return GetFreeSpaceByMode(mode, mass, density, warmTemperature, coldTemperature, EGasFreeSpaceMode::None);
}

CStr CGasCollFreespace::GetModeText() const {
  switch (mode) {
    case EGasFreeSpaceMode::Measured:
    case EGasFreeSpaceMode::MeasuredByMethod:
    case EGasFreeSpaceMode::MeasuredAgain:
      return HasBothMeasured() ? text::FreeSpaceMeasured : text::FreeSpaceMeasuredIncomplete;
    case EGasFreeSpaceMode::Entered:
      return text::FreeSpaceEntered;
    case EGasFreeSpaceMode::QuasiEquilibrium:
      return text::FreeSpaceQuasiEquilibrium;
    case EGasFreeSpaceMode::FromTube:
    case EGasFreeSpaceMode::BlankCorrected:
      return text::FreeSpaceCalculated;
    case EGasFreeSpaceMode::None:
      return text::FreeSpaceNone;
  }
  return {};
}

SPair CGasCollFreespace::CalcFromTube(double sampleVolume, double warmTemperature, double coldTemperature) const {
  if (!attachedTube_) return {warmEntered.GetValue(), coldEntered.GetValue()};
  const CSampleTubeData& tube = *attachedTube_;
  if (tube.GetFreeSpaceType() == CSampleTubeData::EFreeSpaceType::FromVolumes) {
    return Pair(
        FreeSpaceFromZoneVolumesLessSample(tube.GetWarmVolume(), tube.GetColdVolume(), sampleVolume, coldTemperature));
  }
  return Pair(FreeSpaceLessSampleVolume(tube.GetWarmFreeSpace(), tube.GetColdFreeSpace(), sampleVolume, warmTemperature,
                                        coldTemperature));
}

SPair CGasCollFreespace::CalcBlankCorrected(double mass, double density, double coldTemperature) const {
  return Pair(ColdFreeSpaceLessSample(mass > 0 ? mass : 0, density, coldTemperature, blankCold));
}

SPair CGasCollFreespace::GetTubeFreeSpace(double coldTemperature) const {
  if (ownTube)
    return Pair(FreeSpaceFromZoneVolumes(tubeData.GetWarmVolume(), tubeData.GetColdVolume(), coldTemperature));
  return CalcFromTube(0, kAmbientTemperature, coldTemperature);
}

bool CGasCollFreespace::UsesQuasiEquilibrium() const {
  return mode == EGasFreeSpaceMode::QuasiEquilibrium && !quasiTable.IsEmpty() && attachedTube_;
}

double CGasCollFreespace::QuasiEquilibriumGas(double pressure, std::uint16_t group, const SGasInputs& inputs) const {
  const double cold = inputs.coldTemperature;
  const double amount = quasiTable.GetAmountForGroup(group);
  const double balanced = quasiTable.GetPressureForGroup(group);
  const double factor = inputs.nonIdeality;
  const double ratio = pressure * (pressure * factor + 1) / (balanced * (balanced * factor + 1));
  const SPair withSample = CalcFromTube(SampleVolume(inputs.mass, inputs.density), kAmbientTemperature, cold);
  const double atPressure = CorrectedQuantity(withSample.warm, withSample.cold, pressure, cold, factor,
                                              inputs.correction, inputs.freeSpaceFactor);
  const SPair empty = GetTubeFreeSpace(cold);
  const double atBalance =
      CorrectedQuantity(empty.warm, empty.cold, balanced, cold, factor, inputs.correction, inputs.freeSpaceFactor);
  return (amount - atBalance) * ratio + atPressure;
}

double CGasCollFreespace::AddFreeSpaceGas(double adsorbed, double pressure, const SGasInputs& inputs,
                                          std::uint16_t group) const {
  // A sample without a mass counts as one gram, as in the step to quantities per gram.
  const double quantity = adsorbed * (inputs.mass > 0 ? inputs.mass : 1);
  if (UsesQuasiEquilibrium()) return quantity + QuasiEquilibriumGas(pressure, group, inputs);

  SPair spaces = GetFreeSpaceByMode(mode, inputs.mass, inputs.density, inputs.warmTemperature, inputs.coldTemperature,
                                    EGasFreeSpaceMode::FromTube);
  spaces.warm += portVolume.GetValue();
  spaces.cold += portVolume.GetValue();
  if (nonIdealitySource != 0) {
    return quantity + FreeSpaceGas(spaces.warm, spaces.cold, pressure, inputs.coldTemperature, inputs.nonIdeality,
                                   inputs.correction, inputs.freeSpaceFactor, inputs.singleZone);
  }
  const CAdsorptiveProperties ideal;
  const CAdsorptiveProperties& gas = inputs.properties ? *inputs.properties : ideal;
  return DoseFromNonIdealQuantity(quantity, spaces.warm, spaces.cold, pressure, inputs.warmTemperature,
                                  inputs.coldTemperature, gas, inputs.liquidMolarVolume);
}

double CGasCollFreespace::SubtractFreeSpaceGas(double dosed, double pressure, std::uint16_t group,
                                               const SGasInputs& inputs) const {
  // The free space is that of the balanced point of the group, carried to this pressure.
  if (UsesQuasiEquilibrium()) return dosed - QuasiEquilibriumGas(pressure, group, inputs);

  const double cold = inputs.coldTemperature;
  SPair spaces =
      GetFreeSpaceByMode(mode, inputs.mass, inputs.density, inputs.warmTemperature, cold, EGasFreeSpaceMode::FromTube);
  spaces.warm += portVolume.GetValue();
  spaces.cold += portVolume.GetValue();
  if (nonIdealitySource != 0) {
    return dosed - FreeSpaceGas(spaces.warm, spaces.cold, pressure, cold, inputs.nonIdeality, inputs.correction,
                                inputs.freeSpaceFactor, inputs.singleZone);
  }
  const CAdsorptiveProperties ideal;
  const CAdsorptiveProperties& gas = inputs.properties ? *inputs.properties : ideal;
  if (!(gas.InterpolateTable(pressure, cold) > 0)) return 0;
  return NonIdealDose(dosed, spaces.warm, spaces.cold, pressure, inputs.warmTemperature, cold, gas,
                      inputs.liquidMolarVolume);
}

double CGasCollFreespace::GetNonIdealityFactor() const {
  if (mode == EGasFreeSpaceMode::FromTube && attachedTube_ &&
      attachedTube_->GetFreeSpaceType() == CSampleTubeData::EFreeSpaceType::Stored)
    return attachedTube_->GetNonIdeality();
  return nonIdealityFactor.GetValue();
}

bool CGasCollFreespace::TakesTheSample() const {
  switch (mode) {
    case EGasFreeSpaceMode::FromTube:
    case EGasFreeSpaceMode::BlankCorrected:
      return true;
    case EGasFreeSpaceMode::QuasiEquilibrium:
      return !UsesQuasiEquilibrium();
    default:
      return false;
  }
}

void CGasCollFreespace::KeepAsEntered(double mass, double density, double warmTemperature, double coldTemperature) {
  if (!TakesTheSample()) return;
  // As the gas amounts take it.
  const SPair spaces =
      GetFreeSpaceByMode(mode, mass, density, warmTemperature, coldTemperature, EGasFreeSpaceMode::FromTube);
  nonIdealityFactor.Value() = GetNonIdealityFactor();
  warmEntered.Value() = spaces.warm;
  coldEntered.Value() = spaces.cold;
  mode = EGasFreeSpaceMode::Entered;
}

void CGasCollFreespace::SetFromMethod(EGasFreeSpaceMode method, double cold, double warm, double factor, double port) {
  coldEntered.Value() = cold;
  warmEntered.Value() = warm;
  nonIdealityFactor.Value() = factor;
  mode = method;
  methodMeasured_ = method == EGasFreeSpaceMode::MeasuredByMethod;
  if (methodMeasured_) {
    coldMeasured.Value() = cold;
    warmMeasured.Value() = warm;
  }
  if (HasFeature(EFeature::PortVolume)) portVolume.Value() = CorrectedPortVolume(port);
}

void CGasCollFreespace::SetFromMethodAndSource(EGasFreeSpaceMode method, double cold, double warm, bool useFactor,
                                               double factor, double port) {
  nonIdealitySource = useFactor;
  SetFromMethod(method, cold, warm, factor, port);
}

void CGasCollFreespace::SetMeasuredCold(double value, std::uint16_t status) {
  coldMeasured.Value() = value - portVolume.GetValue();
  coldMeasuredStatus = status;
  coldMeasuredPresent = true;
}

void CGasCollFreespace::SetMeasuredWarm(double value, std::uint16_t status) {
  warmMeasured.Value() = value - portVolume.GetValue();
  warmMeasuredStatus = status;
  warmMeasuredPresent = true;
}

void CGasCollFreespace::CopySettingsFrom(const CGasCollFreespace& other) {
  mode = other.mode;
  coldEntered = other.coldEntered;
  warmEntered = other.warmEntered;
  nonIdealitySource = other.nonIdealitySource;
  nonIdealityFactor = other.nonIdealityFactor;
  ownTube = other.ownTube;
  tubeData = other.tubeData;
  portVolume = other.portVolume;
}

void CGasCollFreespace::CopyMeasuredFrom(const CGasCollFreespace& other) {
  warmMeasuredPresent = other.warmMeasuredPresent;
  coldMeasuredPresent = other.coldMeasuredPresent;
  coldMeasured = other.coldMeasured;
  warmMeasured = other.warmMeasured;
  warmMeasuredStatus = other.warmMeasuredStatus;
  coldMeasuredStatus = other.coldMeasuredStatus;
  quasiTable = other.quasiTable;
  reserved = other.reserved;
  blankCold = other.blankCold;
}

int CGasCollFreespace::GetEditorFormId() const {
  if (HasFeature(EFeature::NoWarmFreeSpace)) return kFreeSpaceColdOnlyForm;
  if (HasFeature(EFeature::PortVolume)) return kFreeSpacePortVolumeForm;
  return kFreeSpaceForm;
}

CReportDataItemBase* CGasCollFreespace::AppendExportText(CReportTypeData* page, CReportModel& model,
                                                         CReportDataItemBase* previous, bool headings) const {
  return tubeData.AddToReport(page, model, quasiTable.AddToReport(page, model, previous, headings), headings);
}
