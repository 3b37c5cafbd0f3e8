// The text of a property file, read, looked up in, stored in a document and written again.

#include <gtest/gtest.h>

#include "adsorptives/adsorptive_data.h"
#include "foundation/storage/file_manager.h"
#include "fuzz/fuzz_target.h"
#include "platform/encoding.h"
#include "platform/home_folder.h"
#include "support/environment.h"

namespace {

using EStatus = CAdsorptiveProperties::EStatus;

/// The same gas with only a corner of its table, which the fuzzer gets through much faster.
CAdsorptiveProperties Corner(const CAdsorptiveProperties& whole) {
  constexpr int kSize = 4;
  const auto head = [](const CDoubleArray& values) {
    CDoubleArray first(kSize);
    for (int i = 0; i < kSize; ++i) first[i] = values[i];
    return first;
  };
  CDoubleMatrix table(kSize, kSize);
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) table(row, column) = whole.GetTable()(row, column);
  }
  CAdsorptiveProperties corner = whole;
  corner.SetTable(head(whole.GetPressures()), head(whole.GetTemperatures()), table);
  using enum CAdsorptiveProperties::ECurve;
  for (const auto curve : {SaturationPressure, SublimationPressure, Gamma, LiquidMolarVolume})
    corner.SetCurve(curve, head(whole.GetCurve(curve)));
  return corner;
}

void LookUp(const CAdsorptiveProperties& gas) {
  std::vector<double> pressures = {0, 1, 760, 1e9};
  std::vector<double> temperatures = {0, 77.35, 308.15, 1e9};
  if (!gas.LacksSaturationData()) {
    pressures.push_back(gas.GetPressures()[0]);
    temperatures.push_back(gas.GetTemperatures()[0] + 1);
  }
  double result = 0;
  for (const double temperature : temperatures) {
    int start = 0;
    int count = 0;
    gas.GetTemperatureWindow(temperature, 4, 1, start, count);
    for (const double pressure : pressures) gas.InterpolateTable(pressure, temperature, &result);
  }
  for (const bool sublimation : {false, true}) {
    for (const double temperature : temperatures) gas.GetSaturationPressure(temperature, sublimation, result);
    for (const double pressure : pressures) gas.GetSaturationTemperature(pressure, sublimation, result);
  }
}

class PropertyFile final : public test::FuzzTarget {
  std::vector<Bytes> MakeSeeds() override {
    BuildProductFeatureTable(L"5917");
    CFileManager manager(L"5917", /*noCache=*/true);
    const CFileSpec copy = test::HomeFile(L"gas.ADP");
    std::vector<Bytes> seeds;
    for (const CStr name : {L"Nitrogen", L"Hydrogen"}) {
      test::WriteFile(copy, test::ReadFile(CFileSpec(CStr(ShippedDataFolder()) + L"home/params/" + name + L".ADP")));
      const auto gas = CGasAdsAdsorptiveData::Open(&manager, copy);
      if (!gas) return {};
      seeds.push_back(test::SeedOf(ToUtf8(gas->Properties.Record.ToText())));
      seeds.push_back(test::SeedOf(ToUtf8(Corner(gas->Properties.Record).ToText())));
    }
    return seeds;
  }

  bool Run(ByteSpan input) override {
    CAdsorptiveProperties gas;
    const EStatus status = gas.FromText(DecodeText(input));
    if (status != EStatus::Ok && status != EStatus::IrregularRow) return false;
    LookUp(gas);
    // What has been accepted must not make a sample, or a file saved from it, unreadable.
    CAdsorptiveProperties again;
    EXPECT_TRUE(test::ReadAll(again, test::BytesOf(gas)));
    EXPECT_EQ(again.FromText(gas.ToText()), EStatus::Ok);
    return true;
  }
};

const bool kRegistered = test::RegisterFuzzTarget<PropertyFile>("property_file");

}  // namespace
