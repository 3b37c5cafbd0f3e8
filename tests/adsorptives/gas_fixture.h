#pragma once

#include <gmock/gmock.h>

#include "adsorptives/adsorptive_data.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/environment.h"
#include "support/shipped_gases.h"

namespace test {

/// This product, with the shipped gases in its parameter folder.
class GasFixture : public testing::Test {
 protected:
  GasFixture() {
    BuildProductFeatureTable(L"5917");
    AddShippedGases(folders.params);
  }

  /// Documents opened from now on belong to a product that has just these features.
  static void UseFeatures(std::initializer_list<EFeature> features) {
    const auto set = std::make_shared<CProductFeatureSet>();
    for (const EFeature feature : features) set->Set(feature, true);
    RegisterProductFeatures(L"5917", set);
    SelectProductFeatures(L"5917");
  }

  CFileSpec Param(const CStr& fileName) const { return folders.params.path.WithFileName(fileName); }
  std::unique_ptr<CGasAdsAdsorptiveData> Open(const CStr& fileName) {
    return CGasAdsAdsorptiveData::Open(&folders.manager, Param(fileName));
  }
  /// A new adsorptive, which starts as nitrogen.
  CGasAdsAdsorptiveData Create(const CStr& fileName = L"New.ADP") {
    return {&folders.manager, Param(fileName), EAccessMode::Edit};
  }

  CapturedMessages messages;
  DataFolders folders;
};

inline SMassSpecGas MassSpecGas(const CStr& name, std::initializer_list<std::pair<double, double>> peaks) {
  SMassSpecGas gas{.Name = name};
  for (int peak = 0; const auto& [ratio, abundance] : peaks) {
    gas.MassChargeRatios[peak] = ratio;
    gas.Abundances[peak++] = abundance;
  }
  return gas;
}

inline void AddShippedMassSpecGases() {
  WriteFile(HomeFile(L"MS-GAS.DEF"), ReadFile(CStr(ShippedDataFolder() + L"home/MS-GAS.DEF")));
}

}  // namespace test
