#pragma once

#include <gmock/gmock.h>

#include "foundation/profile.h"
#include "foundation/storage/product_features.h"
#include "gasads_sample/collected/fs_factor_settings.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "gasads_sample/sample/sample_tube.h"
#include "samples/sample_information_base.h"
#include "support/captured_messages.h"
#include "support/environment.h"

/// The information of a sample, for its mass and density.
class TestSampleInfo final : public CSampleInformationBase {
 public:
  TestSampleInfo() : CSampleInformationBase(static_cast<CCoordSubset*>(nullptr)) {}
  SubsetType GetTypeId() const override { return 9990; }
};

/// Measured data with a sample's information, tube and adsorptive, of a product with the given features.
class GasCollected : public testing::Test {
 protected:
  GasCollected() { ForgetFSFactorSettings(); }
  ~GasCollected() override { ForgetFSFactorSettings(); }

  static void UseFeatures(std::initializer_list<EFeature> features) {
    const auto set = std::make_shared<CProductFeatureSet>();
    for (const EFeature feature : features) set->Set(feature, true);
    RegisterProductFeatures(L"5917", set);
    SelectProductFeatures(L"5917");
  }

  /// Linked to the information, the tube and the adsorptive; Po entered as 760 mmHg.
  std::unique_ptr<CGasAdsCollectedData> MakeData(double mass = 1) {
    auto data = std::make_unique<CGasAdsCollectedData>(nullptr);
    data->SetFeatureMap(L"5917");
    info.Mass.SampleMass.Value() = mass;
    data->SetSampleInfoPart(&info);
    data->SetSampleTubePart(&tube);
    data->SetAdsorptivePart(&adsorptive, nullptr);
    return data;
  }

  /// The same, its free space from a tube of 10 cm³ warm and 5 cm³ cold, with a sample of density 2 g/cm³ in a bath
  /// at 77.35 K.
  std::unique_ptr<CGasAdsCollectedData> MakeDataInTube(double mass) {
    auto data = MakeData(mass);
    info.Mass.Density.Value() = 2;
    tube.GetData().freeSpaceType = CSampleTubeData::EFreeSpaceType::FromVolumes;
    tube.GetData().warmVolume.Value() = 10;
    tube.GetData().coldVolume.Value() = 5;
    data->GetPoAndT().bathTemperature.Value() = 77.35;
    data->GetFreeSpace().mode = EGasFreeSpaceMode::FromTube;
    return data;
  }

  static std::vector<double> Column(const CGasAdsCollectedData& data, int column) {
    std::vector<double> values;
    for (const CPressureData& point : data.GetPressureTable().GetPoints()) values.push_back(point[column]);
    return values;
  }

  test::CapturedMessages messages;
  TestSampleInfo info;
  CSampleTube tube{nullptr};
  CAnalysisCondAdsorptiveData adsorptive{nullptr};
};
