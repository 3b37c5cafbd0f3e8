#include "foundation/storage/product_features.h"

#include <array>
#include <string>
#include <vector>

#include "foundation/str.h"
#include "platform/process_state.h"

namespace {

constexpr std::size_t kProductLines = 4;

/// The product names that share each column of the table.
const std::array<std::vector<const wchar_t*>, kProductLines> kProducts{{
    {L"6170Ligar", L"6190Ligar", L"6190"},
    {L"5917", L"6143"},
    {L"8261 Ligar"},
    {L"Lumeno Ligar"},
}};

struct FeatureRow {
  EFeature feature;
  std::array<int, kProductLines> on;
};

constexpr FeatureRow kFeatures[] = {
    {EFeature::DegasConditionsInSample, {1, 0, 0, 1}},
    {EFeature::EvacuationRate, {0, 1, 1, 1}},
    {EFeature::MaxVolumeIncrement, {0, 1, 0, 1}},
    {EFeature::ReportOptionFields, {0, 1, 1, 1}},
    {EFeature::NonIdealityCorrection, {0, 1, 1, 1}},
    {EFeature::FlowRate, {0, 1, 1, 1}},
    {EFeature::DoseIncrementAndDelay, {1, 0, 0, 0}},
    {EFeature::EquilibrationDelays, {0, 0, 1, 1}},
    {EFeature::PreparationBackfill, {0, 1, 1, 1}},
    {EFeature::Reserved4105, {0, 1, 1, 1}},
    {EFeature::EvacuationGas, {1, 0, 0, 0}},
    {EFeature::EquilibrationTable, {0, 1, 0, 0}},
    {EFeature::FirstEventTemperature, {1, 0, 1, 1}},
    {EFeature::EditableDuringAnalysis, {1, 0, 1, 1}},
    {EFeature::FlowOption, {0, 0, 1, 1}},
    {EFeature::DescendingPressures, {0, 0, 1, 1}},
    {EFeature::FreeSpaceEvacuationTime, {0, 1, 1, 1}},
    {EFeature::ColdFreeSpace, {0, 0, 1, 1}},
    {EFeature::EventTemperaturesUnconverted, {1, 0, 1, 0}},
    {EFeature::LeakRateTimes1000, {1, 1, 0, 0}},
    {EFeature::TerminationBackfillGas, {0, 0, 1, 1}},
    {EFeature::DosingModeReported, {0, 0, 1, 1}},
    {EFeature::MolecularDiameter, {0, 1, 1, 1}},
    {EFeature::NumberedDosingPort, {0, 0, 1, 1}},
    {EFeature::VaporDosing, {0, 0, 1, 1}},
    {EFeature::DosingFromPsatTube, {0, 0, 0, 0}},
    {EFeature::DosingFromSamplePort, {0, 0, 0, 0}},
    {EFeature::ManifoldPressureEditableInRun, {1, 0, 1, 1}},
    {EFeature::FixedCompressibilityFactors, {0, 0, 0, 0}},
    {EFeature::PropertyFiles, {0, 1, 1, 1}},
    {EFeature::PsatTableReported, {0, 0, 0, 0}},
    {EFeature::PropertiesFromRecord, {0, 0, 1, 1}},
    {EFeature::SixDosingPorts, {1, 1, 1, 1}},
    {EFeature::HighPressure, {0, 0, 0, 0}},
    {EFeature::PortVolume, {0, 0, 0, 0}},
    {EFeature::NoMeasuredPo, {0, 0, 0, 0}},
    {EFeature::DosingFromPressureTable, {0, 0, 1, 1}},
    {EFeature::VaporDosingOption, {0, 0, 1, 1}},
    {EFeature::MassFlowConstant, {0, 1, 1, 1}},
    {EFeature::LowTaskTemperature, {0, 1, 0, 0}},
    {EFeature::VerifiedProperties, {0, 0, 0, 0}},
    {EFeature::VacuumSetPoint, {1, 1, 0, 0}},
    {EFeature::DegasSteps, {0, 0, 1, 1}},
    {EFeature::DegasVacuumSetPoint, {1, 0, 0, 0}},
    {EFeature::DegasExtraControl, {0, 0, 0, 0}},
};

struct Registry {
  std::map<std::wstring, ProductFeatures> products;
  ProductFeatures current;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

[[maybe_unused]] const bool kResets = RegisterStateReset([] { GetRegistry() = Registry(); });

}  // namespace

bool CProductFeatureSet::IsFeatureEnabled(EFeature feature) const {
  const auto found = flags_.find(feature);
  return found != flags_.end() && found->second;
}

void BuildProductFeatureTable(const CStr& product) {
  for (std::size_t line = 0; line < kProductLines; ++line) {
    const auto features = std::make_shared<CProductFeatureSet>();
    for (const FeatureRow& row : kFeatures) features->Set(row.feature, row.on[line] != 0);
    for (const wchar_t* name : kProducts[line]) RegisterProductFeatures(name, features);
  }
  SelectProductFeatures(product);
}

void RegisterProductFeatures(const CStr& product, ProductFeatures features) {
  GetRegistry().products[product.Str()] = std::move(features);
}

void SelectProductFeatures(const CStr& product) {
  if (ProductFeatures features = FindProductFeatures(product)) GetRegistry().current = std::move(features);
}

ProductFeatures FindProductFeatures(const CStr& product) {
  const auto& products = GetRegistry().products;
  const auto found = products.find(product.Str());
  return found == products.end() ? nullptr : found->second;
}

ProductFeatures GetCurrentProductFeatures() { return GetRegistry().current; }
