#include "collected_fixture.h"

namespace {

TEST_F(GasCollected, OlderDosesAreRestatedForTheSingleZoneReduction) {
  // Records before version 5 took a warm zone: with 10 and 2 cm3 cold and warm at 77.3 K and an FS factor of 0.003,
  // 5 cm3 dosed at 100 mmHg left 5 - 100/760 (10 - 0.003 x 8 / (1 - 77.3/298)) = 3.6884745 cm3 adsorbed. A sample
  // without a mass counts as one gram.
  UseFeatures({EFeature::NoWarmFreeSpace});
  for (const double mass : {1.0, 0.0}) {
    auto data = MakeData(mass);
    adsorptive.NonIdealityFactor = 0;
    CGasCollFreespace& space = data->GetFreeSpace();
    space.nonIdealitySource = 1;
    space.coldEntered.Value() = 10;
    space.warmEntered.Value() = 2;
    data->SetFSFactor(0.003);
    data->SetPressurePoint(0, 100, 5, 0, true);
    ASSERT_TRUE(data->ConvertPressures(data->GetPressureTable().GetPoints()));
    data->ConvertPreVersion5Points();
    ASSERT_TRUE(data->Recalculate());
    EXPECT_NEAR(Column(*data, CPressureData::QuantityAdsorbed)[0], 3.6884745, 1e-7) << mass;
  }
}

TEST_F(GasCollected, OlderBlankCorrectedDosesGainTheBlanksGas) {
  // The blank's 30 cm3 less 1 g at 1 g/cm3 at 77.3 K is 26.46636 cm3; at 100 mmHg with the factor 6.2e-5 its gas was
  // 26.46636 x 100 x 1.0062 / 760 x 759/760 = 3.4993969 cm3.
  UseFeatures({EFeature::NoWarmFreeSpace});
  auto data = MakeData();
  info.Mass.Density.Value() = 1;
  adsorptive.NonIdealityFactor = 6.2e-5;
  data->GetFreeSpace().blankCold = 30;
  data->SetPressurePoint(0, 100, 5, 0, true);
  data->ConvertPreVersion7Points();
  EXPECT_NEAR(Column(*data, CPressureData::QuantityDosed)[0], 5 + 3.4993969, 1e-7);
}

}  // namespace
