#include <sstream>

#include "collected_fixture.h"
#include "gasads_sample/collected/ui/freespace_editor.h"
#include "gasads_sample/collected/ui/po_and_t_editor.h"
#include "samples/sample_status.h"
#include "support/driver.h"
#include "texts/gas_collected_data.h"

namespace {

using PoEditor = CGasCollPoAndTEditor;
using FreeSpaceEditor = CGasCollFreespaceEditor;

class CollectedEditors : public GasCollected {
 protected:
  Driver ui;
  std::unique_ptr<CGasAdsCollectedData> data = MakeData();
  CGasCollPoAndT& po = data->GetPoAndT();
};

TEST_F(CollectedEditors, OpeningThePoFormChangesNothing) {
  // Choices 6 to 10 have no button on the compact form; choice 4 needs no other feature to stay.
  for (const auto& [mode, source] :
       {std::pair{PoAndTDC::PoMeasuredOnce, TempEnum::Entered}, std::pair{PoAndTDC::PoFromPsatGas, TempEnum::Entered},
        std::pair{PoAndTDC::PoFromPsatGasTube, TempEnum::Entered},
        std::pair{PoAndTDC::PoMeasuredEach, TempEnum::Entered}}) {
    po.poMode = mode;
    po.temperatureSource = source;
    PoEditor editor(po_form::kCompact, nullptr, *data, false);
    ui.Show(&editor);
    EXPECT_EQ(po.poMode, mode);
    EXPECT_EQ(po.temperatureSource, source);
    EXPECT_FALSE(editor.IsModified());
    const bool buttoned = mode == PoAndTDC::PoMeasuredEach;
    EXPECT_EQ(editor.GetShownChoice(), buttoned ? 4 : -1);
    for (int id = PoEditor::ChoiceFirst; id < PoEditor::ChoiceFirst + 6; ++id)
      EXPECT_EQ(ui.IsChecked(id), buttoned && id == PoEditor::ChoiceFirst + 4) << id;
  }
}

TEST_F(CollectedEditors, AChoiceChangesTheDataAndTellsTheObservers) {
  struct Counter final : CCollDataView {
    void OnCollectedDataChanged(CGasAdsCollectedData&) override { ++calls; }
    int calls = 0;
  } counter;
  data->AddObserver(&counter);
  po.poMode = PoAndTDC::PoFromPsatGas;
  po.temperatureSource = TempEnum::Entered;  // Choice 10: no button.
  PoEditor editor(po_form::kGeneral, nullptr, *data, false);
  ui.Show(&editor);
  EXPECT_TRUE(ui.IsVisible(PoEditor::Bath));
  EXPECT_FALSE(ui.IsEnabled(PoEditor::ChoiceFirst + 1));  // No readings in Po table 1.
  ui.Press(PoEditor::ChoiceFirst + 5);
  EXPECT_EQ(po.poMode, PoAndTDC::PoEntered);
  EXPECT_EQ(po.temperatureSource, TempEnum::Entered);
  EXPECT_TRUE(editor.IsModified());
  EXPECT_EQ(counter.calls, 1);
  EXPECT_TRUE(ui.IsVisible(PoEditor::EnteredPo));
  ui.Press(PoEditor::ChoiceFirst + 2);  // Po entered, temperature computed.
  EXPECT_EQ(po.temperatureSource, TempEnum::Computed);
  EXPECT_FALSE(ui.IsVisible(PoEditor::Bath));
  ui.Press(PoEditor::ChoiceFirst + 5);
  ui.Enter(PoEditor::EnteredPo, "745");
  EXPECT_EQ(po.enteredPo.GetValue(), 745);
  EXPECT_EQ(counter.calls, 4);
  data->RemoveObserver(&counter);
}

TEST_F(CollectedEditors, ARestrictedUserEntersPoAndTemperature) {
  po.poMode = PoAndTDC::PoMeasuredTube;
  po.poTable2.SetEntry(0, 750, 0);
  PoEditor editor(po_form::kGeneral, nullptr, *data, true);
  ui.Show(&editor);
  EXPECT_EQ(po.poMode, PoAndTDC::PoEntered);
  EXPECT_EQ(editor.GetShownChoice(), 5);
  EXPECT_FALSE(ui.IsEnabled(PoEditor::ChoiceFirst + 7));
  EXPECT_EQ(ui.Text(PoEditor::ChoiceFirst + 5), CStr(text::PoRestrictedChoice).ToQString());
  // Cancel gives the sample its own Po back.
  editor.RevertData();
  EXPECT_EQ(po.poMode, PoAndTDC::PoMeasuredTube);
}

TEST_F(CollectedEditors, CancellingGivesBackWhatOpeningChanged) {
  // The separate form takes Po measured at each point for entered Po.
  po.poMode = PoAndTDC::PoMeasuredEach;
  {
    CSeparateCollPoAndTEditor editor(nullptr, *data, false);
    EXPECT_EQ(po.poMode, PoAndTDC::PoEntered);
    editor.RevertData();
    EXPECT_EQ(po.poMode, PoAndTDC::PoMeasuredEach);
  }
  // The compact free-space form limits the cold free space.
  UseFeatures({EFeature::NoWarmFreeSpace});
  auto coldOnly = MakeData();
  coldOnly->GetFreeSpace().coldEntered.Value() = 12;
  FreeSpaceEditor editor(nullptr, *coldOnly);
  EXPECT_EQ(coldOnly->GetFreeSpace().coldEntered.GetValue(), 0);
  editor.RevertData();
  EXPECT_EQ(coldOnly->GetFreeSpace().coldEntered.GetValue(), 12);
}

TEST_F(CollectedEditors, TheSeparateFormFallsBackToEnteredPoWhenItCannotBeComputed) {
  po.poMode = PoAndTDC::PoFromPsatGas;
  data->SetPressurePoint(0, 100, 5, 0, true);
  CSeparateCollPoAndTEditor editor(nullptr, *data, false);
  EXPECT_EQ(editor.GetOption(), CSeparateCollPoAndTEditor::Entered);
  EXPECT_EQ(po.poMode, PoAndTDC::PoEntered);
  EXPECT_EQ(messages.Count(text::PoCannotBeComputed), 1);
  ui.Show(&editor);
  ui.Press(int{CSeparateCollPoAndTEditor::OptionFirst} + CSeparateCollPoAndTEditor::FromBath);
  EXPECT_EQ(po.poMode, PoAndTDC::PoFromBath);
  EXPECT_FALSE(ui.IsEnabled(CSeparateCollPoAndTEditor::TemperatureComputed));
}

TEST_F(CollectedEditors, TheThreeTablesFormOffersMeasuredPoFromEitherTable) {
  UseFeatures({EFeature::CompactConditionsForm, EFeature::PoFormOfThreeTables});
  auto three = MakeData();
  CGasCollPoAndT& part = three->GetPoAndT();
  ASSERT_EQ(part.GetEditorFormId(), po_form::kThreeTables);
  const auto button = [](int choice) { return PoEditor::ThreeTablesFirst + choice; };
  {
    PoEditor editor(po_form::kThreeTables, nullptr, *three, false);
    ui.Show(&editor);
    EXPECT_FALSE(ui.IsEnabled(button(4)));
    EXPECT_FALSE(ui.IsEnabled(button(8)));
    // The other choices do not depend on what was measured on these instruments.
    for (const int choice : {0, 1, 2, 3, 5, 6, 7}) EXPECT_TRUE(ui.IsEnabled(button(choice))) << choice;
  }
  part.poTable3.SetEntry(0, 755, 1);
  PoEditor editor(po_form::kThreeTables, nullptr, *three, false);
  ui.Show(&editor);
  EXPECT_TRUE(ui.IsEnabled(button(4)));
  EXPECT_TRUE(ui.IsEnabled(button(8)));
  PoEditor restricted(po_form::kThreeTables, nullptr, *three, true);
  ui.Show(&restricted);
  // Restricted users may not take any measured Po here either.
  for (const int choice : {1, 4, 6, 7, 8}) EXPECT_FALSE(Driver::In(&restricted).IsEnabled(button(choice))) << choice;
  for (const int choice : {0, 2, 3, 5}) EXPECT_TRUE(Driver::In(&restricted).IsEnabled(button(choice))) << choice;
  EXPECT_EQ(Driver::In(&restricted).Text(button(5)), CStr(text::PoRestrictedChoice).ToQString());
}

TEST_F(CollectedEditors, CancellingTheSeparateFormGivesTheGasBack) {
  po.GetPsatGas().Name = L"Krypton";
  CSeparateCollPoAndTEditor editor(nullptr, *data, false);
  ui.Show(&editor);
  po.GetPsatGas().Name = L"Argon";  // As a choice in the list does.
  editor.RevertData();
  EXPECT_EQ(po.GetPsatGas().Name, L"Krypton");
}

TEST_F(CollectedEditors, BothPoFormsFollowTheNotationOfPo) {
  PoEditor general(po_form::kGeneral, nullptr, *data, false);
  CSeparateCollPoAndTEditor separate(nullptr, *data, false);
  ui.Show(&general);
  EXPECT_EQ(general.windowTitle(), "Po and Temperature");
  GetBaseUnits().SetActiveUnit(GasPressureSym_T::Instance(), EUnit::LowerCaseP);
  GetBaseUnits().NotifyUnitsChanged();
  EXPECT_EQ(general.windowTitle(), "p° and Temperature");
  EXPECT_EQ(ui.Text(PoEditor::ChoiceFirst + 5), "p° and temperature entered");
  EXPECT_EQ(ui.Text(PoEditor::EnteredPoLabel), "&Entered p°:");
  EXPECT_EQ(separate.windowTitle(), "p° and Temperature");
  EXPECT_EQ(separate.GetControl(CSeparateCollPoAndTEditor::EnteredPoLabel)->property("text"), "E&ntered p°:");
  EXPECT_EQ(separate.GetControl(CSeparateCollPoAndTEditor::OptionFirst)->property("text"),
            "Measured in the p° tube for each &point");

  // And back.
  GetBaseUnits().SetActiveUnit(GasPressureSym_T::Instance(), EUnit::UpperCaseP);
  GetBaseUnits().NotifyUnitsChanged();
  EXPECT_EQ(ui.Text(PoEditor::ChoiceFirst + 7), "Po measured in the Po tube at intervals; temperature entered");
  EXPECT_EQ(separate.GetControl(CSeparateCollPoAndTEditor::EnteredPoLabel)->property("text"), "E&ntered Po:");
}

TEST_F(CollectedEditors, TheFreeSpaceFormShowsTheMeasurementsAndEditsTheEnteredValues) {
  CGasCollFreespace& space = data->GetFreeSpace();
  FreeSpaceEditor editor(nullptr, *data);
  ui.Show(&editor);
  EXPECT_FALSE(ui.IsEnabled(FreeSpaceEditor::ModeFirst));
  EXPECT_TRUE(ui.IsEnabled(FreeSpaceEditor::ModeFromTube));  // The sample's tube is attached.
  EXPECT_TRUE(ui.Text(FreeSpaceEditor::MeasuredCold).endsWith("    ---  "));
  ui.Enter(FreeSpaceEditor::ColdEntered, "12.5");
  EXPECT_EQ(space.coldEntered.GetValue(), 12.5);
  ui.Press(FreeSpaceEditor::ModeFromTube);
  EXPECT_EQ(space.mode, EGasFreeSpaceMode::FromTube);
  EXPECT_FALSE(ui.IsEnabled(FreeSpaceEditor::ColdEntered));
}

TEST_F(CollectedEditors, AnalysingOrEnteredDataLocksTheFreeSpaceAndUnlockingKeepsWhatTheChoiceGreys) {
  UseFeatures({EFeature::PropertyFiles, EFeature::FixedCompressibilityFactors});
  data = MakeData();
  FreeSpaceEditor editor(nullptr, *data);
  ui.Show(&editor);
  // Data to be entered has no doses yet: its free spaces are still to be entered, and their mode chosen.
  editor.ApplyLockState(sample_status::Entered);
  for (const int id : {FreeSpaceEditor::ColdEntered, FreeSpaceEditor::WarmEntered, FreeSpaceEditor::ModeFromTube})
    EXPECT_TRUE(ui.IsEnabled(id)) << id;
  std::istringstream isotherm("Relative Pressure, Quantity Adsorbed (cm3/g STP)\n0.1 10\n0.2 20\n");
  ASSERT_EQ(data->ImportIsothermText(isotherm, L"iso.TXT"), 2);
  // Then all that made the doses stays: the values, their mode, and the gas's non-ideality, of which verified property
  // data also counts the room of the adsorbed layer.
  for (const unsigned status : {sample_status::Analyzing, sample_status::Entered}) {
    editor.ApplyLockState(status);
    for (const int id : {FreeSpaceEditor::ColdEntered, FreeSpaceEditor::WarmEntered, FreeSpaceEditor::ModeEntered,
                         FreeSpaceEditor::ModeFromTube, FreeSpaceEditor::SourceTable, FreeSpaceEditor::SourceFactor,
                         FreeSpaceEditor::LoadPropertyFile, FreeSpaceEditor::PropertiesVerified})
      EXPECT_FALSE(ui.IsEnabled(id)) << status << " " << id;
  }
  editor.ApplyLockState(sample_status::Complete);
  EXPECT_TRUE(ui.IsEnabled(FreeSpaceEditor::ColdEntered));
  ui.Press(FreeSpaceEditor::ModeFromTube);
  // A status notice unlocks, but what the tube's mode does not use stays grey.
  editor.ApplyLockState(sample_status::Complete);
  for (const int id : {FreeSpaceEditor::ColdEntered, FreeSpaceEditor::WarmEntered, FreeSpaceEditor::MeasuredCold})
    EXPECT_FALSE(ui.IsEnabled(id)) << id;
}

TEST_F(CollectedEditors, EnteredDataLocksThePoChoicesAndValuesOnceItHasPointsAndUnlockingKeepsTheChoicesWithoutData) {
  PoEditor general(po_form::kGeneral, nullptr, *data, false);
  CSeparateCollPoAndTEditor separate(nullptr, *data, false);
  ui.Show(&general);
  ui.Show(&separate);
  const int entered = PoEditor::ChoiceFirst + 5;
  const int servo = CSeparateCollPoAndTEditor::OptionFirst;  // Needs Po table 3, which is empty.
  const int bath = int{CSeparateCollPoAndTEditor::OptionFirst} + CSeparateCollPoAndTEditor::FromBath;
  using Separate = CSeparateCollPoAndTEditor;
  const std::vector<std::pair<QWidget*, int>> lockedWithPoints{
      {&general, entered},        {&general, PoEditor::EnteredPo},           {&general, PoEditor::Bath},
      {&separate, bath},          {&separate, Separate::TemperatureEntered}, {&separate, Separate::EnteredPo},
      {&separate, Separate::Bath}};
  // Entered data without points has nothing that a Po would move: Po and temperature are still to be chosen.
  general.ApplyLockState(sample_status::Entered);
  separate.ApplyLockState(sample_status::Entered);
  EXPECT_TRUE(Driver::In(&general).IsEnabled(entered));
  EXPECT_TRUE(Driver::In(&general).IsEnabled(PoEditor::EnteredPo));
  EXPECT_TRUE(Driver::In(&separate).IsEnabled(CSeparateCollPoAndTEditor::EnteredPo));
  std::istringstream isotherm("Relative Pressure, Quantity Adsorbed (cm3/g STP)\n0.1 10\n0.2 20\n");
  ASSERT_EQ(data->ImportIsothermText(isotherm, L"iso.TXT"), 2);
  // Its points were made with this Po and temperature: neither way nor value changes any more.
  general.ApplyLockState(sample_status::Entered);
  separate.ApplyLockState(sample_status::Entered);
  for (const auto& [form, id] : lockedWithPoints) EXPECT_FALSE(Driver::In(form).IsEnabled(id)) << id;
  // Analysing does not lock them; unlocking gives back no choice that has no data.
  general.ApplyLockState(sample_status::Analyzing);
  separate.ApplyLockState(sample_status::Analyzing);
  EXPECT_TRUE(Driver::In(&general).IsEnabled(entered));
  EXPECT_TRUE(Driver::In(&general).IsEnabled(PoEditor::EnteredPo));
  EXPECT_FALSE(Driver::In(&general).IsEnabled(PoEditor::ChoiceFirst + 1));  // No readings in Po table 1.
  EXPECT_TRUE(Driver::In(&separate).IsEnabled(bath));
  EXPECT_FALSE(Driver::In(&separate).IsEnabled(servo));
}

TEST_F(CollectedEditors, TheFreeSpaceFormTellsTheDatasObserversOfEachChange) {
  struct Observer final : CCollDataView {
    int heard = 0;
    void OnCollectedDataChanged(CGasAdsCollectedData&) override { ++heard; }
  } observer;
  data->AddObserver(&observer);
  {
    FreeSpaceEditor editor(nullptr, *data);
    ui.Show(&editor);
    ui.Press(FreeSpaceEditor::ModeFromTube);
    EXPECT_EQ(observer.heard, 1);
    ui.Press(FreeSpaceEditor::ModeEntered);
    ui.Enter(FreeSpaceEditor::ColdEntered, "12.5");
    EXPECT_EQ(observer.heard, 3);
  }
  data->RemoveObserver(&observer);
}

TEST_F(CollectedEditors, TheTubesModeWaitsForATube) {
  data->SetSampleTubePart(nullptr);
  FreeSpaceEditor editor(nullptr, *data);
  ui.Show(&editor);
  EXPECT_FALSE(ui.IsEnabled(FreeSpaceEditor::ModeFromTube));
  EXPECT_TRUE(ui.IsEnabled(FreeSpaceEditor::ModeEntered));
}

TEST_F(CollectedEditors, TheMeasuredFreeSpacesStandOutWhileTheyAreUsed) {
  data->SetMeasuredColdFreeSpace(24.5, 0);
  data->SetMeasuredWarmFreeSpace(9.25, 0);
  data->GetFreeSpace().mode = EGasFreeSpaceMode::Measured;
  FreeSpaceEditor editor(nullptr, *data);
  ui.Show(&editor);
  EXPECT_TRUE(ui.IsEnabled(FreeSpaceEditor::MeasuredCold));
  EXPECT_TRUE(ui.Text(FreeSpaceEditor::MeasuredCold).contains("24.5000"));
  ui.Press(FreeSpaceEditor::ModeEntered);
  EXPECT_FALSE(ui.IsEnabled(FreeSpaceEditor::MeasuredCold));
  EXPECT_FALSE(ui.IsEnabled(FreeSpaceEditor::MeasuredWarm));
  ui.Press(FreeSpaceEditor::ModeFirst);
  EXPECT_TRUE(ui.IsEnabled(FreeSpaceEditor::MeasuredWarm));
}

TEST_F(CollectedEditors, OpeningTheFreeSpaceFormKeepsAModeWithoutAButton) {
  data->GetFreeSpace().mode = EGasFreeSpaceMode::BlankCorrected;
  FreeSpaceEditor editor(nullptr, *data);
  ui.Show(&editor);
  EXPECT_EQ(data->GetFreeSpace().mode, EGasFreeSpaceMode::BlankCorrected);
  EXPECT_FALSE(ui.IsChecked(FreeSpaceEditor::ModeFirst));
}

TEST_F(CollectedEditors, TheColdOnlyFormLimitsTheColdValue) {
  UseFeatures({EFeature::NoWarmFreeSpace});
  auto coldOnly = MakeData();
  coldOnly->GetFreeSpace().coldEntered.Value() = 12;
  ASSERT_EQ(coldOnly->GetFreeSpace().GetEditorFormId(), kFreeSpaceColdOnlyForm);
  FreeSpaceEditor editor(nullptr, *coldOnly);
  ui.Show(&editor);
  EXPECT_EQ(coldOnly->GetFreeSpace().coldEntered.GetValue(), 0);
  ui.Press(FreeSpaceEditor::ModeEntered);
  ui.Enter(FreeSpaceEditor::ColdEntered, "-10");
  EXPECT_EQ(coldOnly->GetFreeSpace().coldEntered.GetValue(), -10);
  EXPECT_EQ(ui.Text(FreeSpaceEditor::MeasuredCold), "    ---  ");
}

TEST_F(CollectedEditors, TheFreeSpaceFormOffersTheNonIdealityThatTheProductKnows) {
  using enum EFeature;
  struct Case {
    std::initializer_list<EFeature> features;
    bool source;
    bool files;
    bool factor;
  };
  for (const Case& expected : {Case{{}, false, false, false}, Case{{FixedCompressibilityFactors}, false, false, true},
                               Case{{PropertyFiles}, false, true, false},
                               Case{{PropertyFiles, FixedCompressibilityFactors}, true, true, true}}) {
    UseFeatures(expected.features);
    auto product = MakeData();
    FreeSpaceEditor editor(nullptr, *product);
    const Hands form = Driver::In(&editor);
    ui.Show(&editor);
    SCOPED_TRACE(testing::Message() << expected.source << expected.files << expected.factor);
    EXPECT_EQ(form.IsVisible(FreeSpaceEditor::SourceTable), expected.source);
    EXPECT_EQ(form.IsVisible(FreeSpaceEditor::SourceFactor), expected.source);
    EXPECT_EQ(form.IsVisible(FreeSpaceEditor::LoadPropertyFile), expected.files);
    EXPECT_EQ(form.IsVisible(FreeSpaceEditor::PropertiesVerified), expected.files);
    EXPECT_EQ(form.IsVisible(FreeSpaceEditor::Factor), expected.factor);
  }

  // The analysis adsorptive takes its factor, so property data here are worth a word.
  adsorptive.CompressibilityCorrection = CGasAdsAdsorptiveData::ECompressibilityCorrection::FixedFactors;
  auto product = MakeData();
  product->GetFreeSpace().nonIdealitySource = 1;
  FreeSpaceEditor editor(nullptr, *product);
  ui.Show(&editor);
  ui.Press(FreeSpaceEditor::SourceTable);
  EXPECT_EQ(product->GetFreeSpace().nonIdealitySource, 0);
  EXPECT_EQ(messages.Count(text::AdsorptiveUsesFactor), 1);
  ui.Press(FreeSpaceEditor::SourceFactor);
  EXPECT_EQ(messages.Count(text::AdsorptiveUsesFactor), 1);
}

TEST_F(CollectedEditors, ARefusedPropertyFileKeepsTheOldData) {
  UseFeatures({EFeature::PropertyFiles, EFeature::FixedCompressibilityFactors});
  auto withFiles = MakeData();
  withFiles->GetFreeSpace().nonIdealitySource = 0;
  withFiles->SetPropertyFile(L"old.FPI", CCompressibilityDataContainer());
  const CFileSpec newer = test::HomeFile(L"newer.FPI");
  test::WriteFile(newer, std::string_view("FPIv9\nMW\t28\n"));
  FreeSpaceEditor editor(nullptr, *withFiles);
  ui.Show(&editor);
  ui.OnDialog([&] { ui.ChooseFile(newer.GetPath().ToQString()); });
  ui.Press(FreeSpaceEditor::LoadPropertyFile);
  EXPECT_EQ(withFiles->GetPropertyFile(), L"old.FPI");
  EXPECT_FALSE(editor.IsModified());
  EXPECT_EQ(messages.Shown().size(), 1U);
}

}  // namespace
