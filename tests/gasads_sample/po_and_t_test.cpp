#include "collected_fixture.h"
#include "report_model/report_model.h"
#include "support/report_text.h"

namespace {

using Mode = PoAndTDC::EPoMode;

TEST_F(GasCollected, PoAnswersByModeAndGroup) {
  // Not linked to any saturation curve yet.
  auto data = std::make_unique<CGasAdsCollectedData>(nullptr);
  CGasCollPoAndT& po = data->GetPoAndT();
  po.enteredPo.Value() = 755;
  po.measuredPo.Value() = 745;
  for (const auto& [group, value] : {std::pair{2, 100.0}, {5, 130.0}, {9, 190.0}}) {
    po.poTable1.SetEntry(po.poTable1.GetCount(), value, group);
    po.poTable3.SetEntry(po.poTable3.GetCount(), value, group);
  }
  struct Case {
    std::uint16_t mode;
    double atGroup7;
    double overall;
  };
  for (const Case& expected :
       {Case{Mode::PoEntered, 755, 755}, Case{Mode::PoMeasuredEach, 160, 140}, Case{Mode::PoMeasuredOnce, 755, 745},
        Case{Mode::PoMeasuredServo, 160, 140}, Case{Mode::PoMeasuredOffset, 160, 140}, Case{Mode::PoFromPsatGas, 0, 0},
        Case{Mode::PoFromBath, 0, 0}, Case{Mode::PoFromPsatGasTube, 0, 0}, Case{9, 0, 0}}) {
    po.poMode = expected.mode;
    EXPECT_EQ(po.GetPoForGroup(7), expected.atGroup7) << expected.mode;
    EXPECT_EQ(po.GetPo(), expected.overall) << expected.mode;
  }
  // Once measured, mode 4 takes the measured Po, and mode 6 its offset from table 3 at its group.
  data->SetMeasuredPo(150, 5);
  po.poMode = Mode::PoMeasuredOnce;
  EXPECT_EQ(po.GetPoForGroup(7), 150);
  po.poMode = Mode::PoMeasuredOffset;
  EXPECT_EQ(po.GetPoOffset(), 20);
  EXPECT_EQ(po.GetPoForGroup(7), 180);
  EXPECT_EQ(po.GetPoGroupAt(2), 9);
  EXPECT_EQ(po.GetPoCount(), 3);
  // The analysis temperature is the bath's while it is entered.
  po.bathTemperature.Value() = 87.3;
  EXPECT_EQ(data->GetPoAndTValue(), 87.3);
}

TEST_F(GasCollected, ComputedTemperaturesFollowThePsatTables) {
  // A saturation curve through (77 K, 700 mmHg) and (78 K, 760 mmHg) of the conditions' Po options.
  PoAndTDC options(nullptr);
  options.psatTable.RemoveAll();
  options.psatTable.Add({700, 77});
  options.psatTable.Add({760, 78});
  adsorptive.PsatTable = options.psatTable;
  auto data = MakeData();
  data->SetAdsorptivePart(&adsorptive, &options);
  CGasCollPoAndT& po = data->GetPoAndT();
  po.poMode = Mode::PoFromBath;
  po.bathTemperature.Value() = 78;
  EXPECT_NEAR(po.GetPo(), 760, 1e-6);
  po.poMode = Mode::PoEntered;
  po.temperatureSource = TempEnum::Computed;
  po.enteredPo.Value() = 700;
  EXPECT_NEAR(po.GetTemperature(), 77, 1e-3);
}

TEST_F(GasCollected, PoReportsItsSourceValuesAndReadings) {
  auto data = MakeData();
  CGasCollPoAndT& po = data->GetPoAndT();
  po.poMode = Mode::PoMeasuredEach;
  po.bathTemperature.Value() = 77.35;
  po.poTable1.SetEntry(0, 755, 1);
  po.poTable1.SetEntry(1, 757, 2);
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Po");
  po.AddToReport(page, model, nullptr, true);
  EXPECT_EQ(test::TextOf(*page),
            "Saturation Pressure (Po) and Temperature\n"
            "Po source: Measured for each point\n"
            "Po: 756.000 mmHg\n"
            "Temperature source: Entered\n"
            "Analysis temperature: 77.350 K\n"
            "Po Readings\n"
            "1 1 755.000\n"
            "2 2 757.000\n");

  // Instruments of three Po tables take one reading at the start, and list none.
  UseFeatures({EFeature::PoFormOfThreeTables});
  auto three = MakeData();
  three->GetPoAndT().poMode = Mode::PoMeasuredEach;
  three->GetPoAndT().poTable1 = po.poTable1;
  CReportTypeData* second = model.AddReportTypeData(L"Three");
  three->GetPoAndT().AddToReport(second, model, nullptr, true);
  EXPECT_THAT(test::TextOf(*second), testing::StartsWith("Saturation Pressure (Po) and Temperature\n"
                                                         "Po source: Measured for each point (one reading)\n"));
  EXPECT_THAT(test::TextOf(*second), testing::Not(testing::HasSubstr("Po Readings")));
}

TEST_F(GasCollected, TheConditionsConfigureTheMeasuredData) {
  struct Case {
    std::initializer_list<EFeature> features;
    std::uint16_t mode;
    TempEnum source;
    std::uint16_t expectedMode;
    bool mode4Flag;
  };
  for (const Case& expected :
       {Case{{}, Mode::PoMeasuredEach, TempEnum::Entered, Mode::PoMeasuredEach, false},
        // Products that measure no Po take it entered.
        Case{{EFeature::NoMeasuredPo}, Mode::PoMeasuredEach, TempEnum::Entered, Mode::PoEntered, false},
        Case{{EFeature::NoMeasuredPo}, Mode::PoMeasuredOnce, TempEnum::Entered, Mode::PoMeasuredOnce, true},
        Case{{}, Mode::PoFromPsatGas, TempEnum::Computed, Mode::PoFromPsatGas, false}}) {
    SCOPED_TRACE(expected.mode);
    UseFeatures(expected.features);
    auto data = MakeData();
    CGasCollPoAndT& po = data->GetPoAndT();
    po.poTable1.SetEntry(0, 752, 1);
    PoAndTDC options(nullptr);
    options.poMode = expected.mode;
    options.temperatureSource = expected.source;
    options.enteredPo.Value() = 745;
    options.bathTemperature.Value() = 87.3;
    options.ambientTemperature.Value() = 0;
    CGasAdsFreespace space(nullptr);
    space.mode = EGasFreeSpaceMode::FromTube;
    space.enteredCold.Value() = 21;
    space.enteredWarm.Value() = 7;
    CCompressibilityDataContainer properties;
    properties.Verified = true;
    const CStr path = L"argon.FPI";
    data->ConfigureFromConditions({.poAndT = &options,
                                   .freeSpace = &space,
                                   .useFactor = true,
                                   .nonIdealityFactor = 4e-5,
                                   .propertyFile = &path,
                                   .properties = &properties});
    EXPECT_EQ(po.poMode, expected.expectedMode);
    EXPECT_EQ(po.temperatureSource, expected.source);
    EXPECT_EQ(po.enteredPo.GetValue(), 745);
    EXPECT_EQ(po.bathTemperature.GetValue(), 87.3);
    EXPECT_EQ(po.ambientTemperature.GetValue(), 295.15);  // None given: the default.
    EXPECT_EQ(data->GetPressureTable().GetMode4Flag(), expected.mode4Flag);
    // With Po from the saturation-pressure gas, the readings of table 1 are the gas's.
    const bool fromGas = expected.mode == Mode::PoFromPsatGas;
    EXPECT_EQ(po.psatGasTable.GetCount(), fromGas ? 1 : 0);
    EXPECT_EQ(po.poTable1.GetCount(), fromGas ? 0 : 1);
    const CGasCollFreespace& free = data->GetFreeSpace();
    EXPECT_EQ(free.mode, EGasFreeSpaceMode::FromTube);
    EXPECT_EQ(free.coldEntered.GetValue(), 21);
    EXPECT_EQ(free.warmEntered.GetValue(), 7);
    EXPECT_EQ(free.nonIdealitySource, 1);
    EXPECT_EQ(free.nonIdealityFactor.GetValue(), 4e-5);
    EXPECT_EQ(data->GetPropertyFile(), path);
    EXPECT_TRUE(data->GetCompressibilityData().IsVerified());
  }
}

TEST_F(GasCollected, TheEditorFormFollowsTheProduct) {
  struct Case {
    std::initializer_list<EFeature> features;
    int form;
  };
  for (const Case& expected :
       {Case{{}, po_form::kCompact}, Case{{EFeature::CompactConditionsForm}, po_form::kGeneral},
        Case{{EFeature::CompactConditionsForm, EFeature::PoFormOfThreeTables}, po_form::kThreeTables},
        Case{{EFeature::CompactConditionsForm, EFeature::PoFormWithPsatTable}, po_form::kWithPsatTable},
        Case{{EFeature::CompactConditionsForm, EFeature::SeparatePoTube}, po_form::kSeparateTube}}) {
    UseFeatures(expected.features);
    EXPECT_EQ(MakeData()->GetPoAndT().GetEditorFormId(), expected.form);
  }
}

}  // namespace
