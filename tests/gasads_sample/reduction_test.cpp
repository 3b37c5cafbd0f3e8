#include "collected_fixture.h"
#include "texts/gas_collected_data.h"

namespace {

using testing::DoubleNear;
using testing::Pointwise;

TEST_F(GasCollected, ReducesAnIdealGasDose) {
  // No property data, an entered cold free space of 10 cm3 and Po 760 mmHg: 5 cm3 STP dosed at 76 mmHg leave
  // 76 / 760 x 10 = 1 cm3 in the free space, so 4 cm3 on 0.5 g.
  auto data = MakeData(0.5);
  CGasCollFreespace& space = data->GetFreeSpace();
  space.mode = EGasFreeSpaceMode::Entered;
  space.coldEntered.Value() = 10;
  space.warmEntered.Value() = 0;
  data->SetPressurePoint(0, 76, 5, 0, true);
  ASSERT_TRUE(data->Recalculate());
  EXPECT_NEAR(Column(*data, CPressureData::QuantityAdsorbed)[0], 8, 1e-12);
  EXPECT_NEAR(Column(*data, CPressureData::RelativePressure)[0], 0.1, 1e-15);
  // The way back gives the dose.
  EXPECT_NEAR(data->DoseFromQuantity(8, 76), 5, 1e-12);
  // Without an adsorptive the quantities cannot be known.
  data->SetAdsorptivePart(nullptr, nullptr);
  EXPECT_FALSE(data->Recalculate());
}

TEST_F(GasCollected, HandsOutItsPointsAsArrays) {
  auto data = MakeData(0.5);
  data->GetFreeSpace().coldEntered.Value() = 10;
  data->GetFreeSpace().warmEntered.Value() = 0;
  data->SetPressurePoint(0, 76, 5, 3, true);
  data->SetPressurePoint(1, 152, 8, 4, true);
  std::array<double, 2> relative{};
  std::array<double, 2> adsorbed{};
  ASSERT_EQ(data->GetPointArrays(relative, adsorbed), 2);
  EXPECT_NEAR(relative[1], 0.2, 1e-15);
  EXPECT_NEAR(adsorbed[0], 8, 1e-12);   // (5 - 1) / 0.5
  EXPECT_NEAR(adsorbed[1], 12, 1e-12);  // (8 - 2) / 0.5
  std::array<std::uint16_t, 1> groups{};
  ASSERT_EQ(data->GetPointArrays(groups), 1);
  EXPECT_EQ(groups[0], 3);
  EXPECT_EQ(CGasAdsCollectedData(nullptr).GetPointArrays(groups), 0);
  // Arrays longer than the table are filled only as far as it goes.
  std::array<double, 5> absolute{};
  EXPECT_EQ(data->GetPointArrays(absolute), 2);
  EXPECT_EQ(absolute[2], 0);
}

TEST_F(GasCollected, AZeroPoFailsBeforeAnyQuantity) {
  auto data = MakeData();
  data->SetPressurePoint(0, 76, 5, 0, true);
  data->GetPoAndT().enteredPo.Value() = 0;
  EXPECT_FALSE(data->Recalculate());
  EXPECT_EQ(Column(*data, CPressureData::QuantityAdsorbed)[0], 0);
}

TEST_F(GasCollected, RecalculatingTwiceGivesTheSameQuantities) {
  auto data = MakeData(0.25);
  for (int i = 0; i < 3; ++i) data->SetPressurePoint(i, 50.0 * (i + 1), 2.0 * (i + 1), 0, true);
  ASSERT_TRUE(data->Recalculate());
  const std::vector<double> once = Column(*data, CPressureData::QuantityAdsorbed);
  ASSERT_TRUE(data->Recalculate());
  EXPECT_EQ(Column(*data, CPressureData::QuantityAdsorbed), once);
}

TEST_F(GasCollected, FreeSpaceFromTheTubeTakesTheSampleVolumeOnce) {
  // A warm volume of 10 and a cold one of 5 cm3; 2 g at 2 g/cm3 take 1 cm3 of the cold zone, at 77.35 K:
  // warm = 10 x 273.15 / 298 + 4 x 273.15 / 298 and cold = 10 x 273.15 / 298 + 4 x 273.15 / 77.35.
  auto data = MakeDataInTube(2);
  const CGasCollFreespace::SPair fromTube = data->GetFreeSpaceValues();
  EXPECT_NEAR(fromTube.warm, 12.8326, 5e-5);
  EXPECT_NEAR(fromTube.cold, 23.2915, 5e-5);

  // A blank tube's 30 cm3 less the sample's 1 cm3 at 77.35 K.
  data->GetFreeSpace().mode = EGasFreeSpaceMode::BlankCorrected;
  data->GetFreeSpace().blankCold = 30;
  EXPECT_NEAR(data->GetFreeSpaceValues().cold, 26.4686, 5e-5);
  EXPECT_EQ(data->GetFreeSpaceValues().warm, 0);
}

TEST_F(GasCollected, AMassNotAbove0TakesNoVolumeFromTheTube) {
  // The tube of the test above, empty: warm = 15 x 273.15 / 298 = 13.7492 and cold = 10 x 273.15 / 298 +
  // 5 x 273.15 / 77.35 = 26.8229; the blank tube keeps its 30 cm3. A mass below 0 is no valid mass and gives the sample
  // no volume, rather than a negative one that would make the free space larger than the empty tube's.
  for (const double mass : {0.0, -0.5}) {
    auto data = MakeDataInTube(mass);
    EXPECT_NEAR(data->GetFreeSpaceValues().warm, 13.7492, 5e-5) << mass;
    EXPECT_NEAR(data->GetFreeSpaceValues().cold, 26.8229, 5e-5) << mass;
    data->GetFreeSpace().mode = EGasFreeSpaceMode::BlankCorrected;
    data->GetFreeSpace().blankCold = 30;
    EXPECT_EQ(data->GetFreeSpaceValues().cold, 30) << mass;
  }
}

TEST_F(GasCollected, QuasiEquilibriumCarriesEachGroupsBalancedGasToThePointsPressure) {
  // Without a non-ideality the free-space gas grows as the pressure, so the tube's own share cancels: a point keeps
  // its dose less its group's balanced amount times the ratio of the pressures. 5 - 2 x 100/200 = 4 and
  // 6 - 3 x 150/300 = 4.5 cm3, on 0.5 g whose volume is not known.
  auto data = MakeData(0.5);
  info.Mass.Density.Value() = 0;
  tube.GetData().warmVolume.Value() = 10;
  tube.GetData().coldVolume.Value() = 5;
  data->GetPoAndT().bathTemperature.Value() = 77.35;
  CGasCollFreespace& space = data->GetFreeSpace();
  space.mode = EGasFreeSpaceMode::QuasiEquilibrium;
  space.nonIdealityFactor.Value() = 0;
  space.quasiTable.Add({2, 200, 1});
  space.quasiTable.Add({3, 300, 2});
  data->SetPressurePoint(0, 100, 5, 1, true);
  data->SetPressurePoint(1, 150, 6, 2, true);
  ASSERT_TRUE(data->Recalculate());
  EXPECT_THAT(Column(*data, CPressureData::QuantityAdsorbed), Pointwise(DoubleNear(1e-12), {8, 9}));
}

TEST_F(GasCollected, ThermalTranspirationCorrectsACopyUntilItFades) {
  auto data = MakeData();
  adsorptive.MolecularDiameter = 3.75;
  data->GetPoAndT().bathTemperature.Value() = 77.35;
  data->GetPoAndT().enteredPo.Value() = 10;
  for (double pressure : {0.001, 0.01, 0.1, 1.0}) {
    data->SetPressurePoint(data->GetPressureTable().GetPointCount(), pressure, 0, 0, true);
  }
  CPressureTable copy = data->GetPressureTable().GetPoints();
  EXPECT_EQ(data->CorrectForThermalTranspiration(copy, 9.53), 4);
  EXPECT_NEAR(copy[0][CPressureData::AbsolutePressure], 0.000581887, 5e-10);
  EXPECT_NEAR(copy[1][CPressureData::AbsolutePressure], 0.00784455, 5e-9);
  EXPECT_NEAR(copy[2][CPressureData::AbsolutePressure], 0.0987660, 5e-8);
  EXPECT_EQ(copy[3][CPressureData::AbsolutePressure], 1.0);
  EXPECT_NEAR(copy[2][CPressureData::RelativePressure], 0.00987660, 5e-9);
  EXPECT_EQ(Column(*data, CPressureData::AbsolutePressure)[0], 0.001);  // The data's own points stay.
}

TEST_F(GasCollected, NineRowsOfReadingsForTenPointsFitNoMixture) {
  auto data = MakeData();
  for (int i = 0; i < 10; ++i) data->SetPressurePoint(i, 10.0 * (i + 1), 1.0 * (i + 1), 0, true);
  data->LoadTrialReadings();
  ASSERT_EQ(data->GetChannelReadings().GetRowCount(), 9);
  ASSERT_EQ(data->GetChannelReadings().GetColumnCount(), 6);
  EXPECT_EQ(data->GetChannelReadings()(0, 5), 18.95);
  EXPECT_EQ(data->GetChannelReadings()(8, 1), 2.28);
  EXPECT_EQ(data->CheckSpectrometerData(), L"The sample holds 9 rows of mass spectrometer readings for 10 points.");
  ASSERT_TRUE(data->Recalculate());
  EXPECT_GT(Column(*data, CPressureData::QuantityAdsorbed)[9], 0);
  EXPECT_EQ(Column(*data, 9)[0], 0);

  data->SetSpectrometerData({}, {});
  EXPECT_EQ(data->CheckSpectrometerData(), CStr(text::SpectrometerReadingsMissing));
}

TEST_F(GasCollected, ReadingsOfAMixtureGiveItsComposition) {
  SMassSpecGas nitrogen;
  nitrogen.Name = L"N2";
  nitrogen.Abundances[0] = 100;
  nitrogen.MassChargeRatios[0] = 28;
  SMassSpecGas argon;
  argon.Name = L"Ar";
  argon.Abundances[0] = 100;
  argon.MassChargeRatios[0] = 40;
  ASSERT_TRUE(adsorptive.MassSpecList.Append(nitrogen));
  ASSERT_TRUE(adsorptive.MassSpecList.Append(argon));
  auto data = MakeData();
  data->SetPressurePoint(0, 100, 5, 0, true);
  CDoubleMatrix readings(1, 2);
  readings(0, 0) = 3;  // Mass 28.
  readings(0, 1) = 1;  // Mass 40.
  data->SetSpectrometerData({28, 40}, readings);
  ASSERT_TRUE(data->Recalculate());
  EXPECT_NEAR(Column(*data, 4)[0], 75, 1e-9);
  EXPECT_NEAR(Column(*data, 5)[0], 25, 1e-9);
  EXPECT_NEAR(Column(*data, 9)[0], 0, 1e-12);
}

TEST_F(GasCollected, TheDoseOfAQuantityInvertsTheReductionInEveryForm) {
  // The property table's form with the adsorbed layer's room, the factor's form, and a sample without a mass.
  for (const bool useFactor : {false, true}) {
    for (const double mass : {0.5, 0.0}) {
      auto data = MakeData(mass);
      CGasCollFreespace& space = data->GetFreeSpace();
      space.nonIdealitySource = useFactor;
      space.coldEntered.Value() = 12;
      space.warmEntered.Value() = 20;
      data->GetCompressibilityData().Verified = true;  // The room of the layer counts.
      for (int i = 0; i < 4; ++i) {
        const double pressure = 100.0 * (i + 1);
        data->SetPressurePoint(i, pressure, data->DoseFromQuantity(10.0 * (i + 1), pressure), 0, true);
      }
      ASSERT_TRUE(data->Recalculate());
      EXPECT_THAT(Column(*data, CPressureData::QuantityAdsorbed), Pointwise(DoubleNear(1e-9), {10, 20, 30, 40}))
          << useFactor << " " << mass;
    }
  }
  // Quasi-equilibrium, with a factor that makes the free-space gas depend on the pressure's square.
  for (const double mass : {0.5, 0.0}) {
    auto data = MakeData(mass);
    tube.GetData().warmVolume.Value() = 10;
    tube.GetData().coldVolume.Value() = 5;
    CGasCollFreespace& space = data->GetFreeSpace();
    space.mode = EGasFreeSpaceMode::QuasiEquilibrium;
    space.nonIdealityFactor.Value() = 5e-4;
    space.quasiTable.Add({2, 200, 0});
    for (int i = 0; i < 4; ++i) {
      const double pressure = 100.0 * (i + 1);
      data->SetPressurePoint(i, pressure, data->DoseFromQuantity(10.0 * (i + 1), pressure), 0, true);
    }
    ASSERT_TRUE(data->Recalculate());
    EXPECT_THAT(Column(*data, CPressureData::QuantityAdsorbed), Pointwise(DoubleNear(1e-9), {10, 20, 30, 40}))
        << "quasi-equilibrium " << mass;
  }
  auto data = MakeData();
  EXPECT_EQ(data->GetLiquidMolarVolume(), 0);
  data->GetCompressibilityData().Verified = true;
  EXPECT_NEAR(data->GetLiquidMolarVolume(), 0.0015468 * 22414, 1e-9);
}

TEST_F(GasCollected, ObserversHearOfChangesOnceTheUpdatesEnd) {
  struct Counter final : CCollDataView {
    void OnCollectedDataChanged(CGasAdsCollectedData&) override { ++calls; }
    int calls = 0;
  };
  auto data = MakeData();
  std::array<Counter, 6> views;
  for (Counter& view : views) data->AddObserver(&view);
  data->SetMeasuredPo(750, 1);
  EXPECT_EQ(views[4].calls, 1);
  EXPECT_EQ(views[5].calls, 0);  // Five at most.

  data->BeginUpdate();
  data->BeginUpdate();
  data->SetPressurePoint(0, 10, 1, 0, true);
  data->EndUpdate();
  EXPECT_EQ(views[0].calls, 1);
  data->EndUpdate();
  EXPECT_EQ(views[0].calls, 2);
  data->RemoveObserver(&views[0]);
  data->NotifyObservers();
  EXPECT_EQ(views[0].calls, 2);
  EXPECT_EQ(views[1].calls, 3);
}

TEST_F(GasCollected, TheSettingsGiveNewDataItsFactors) {
  ASSERT_TRUE(WriteProfileString(GetSettingsFile(), L"Private", L"FSFactor", L"0.005"));
  auto data = MakeData();
  EXPECT_EQ(data->GetFSFactor(), 0.005);
  EXPECT_EQ(data->GetNonIdealityCorrection(), 0);
}

}  // namespace
