#include "adsorptives/pressure_table_base.h"
#include "adsorptives/ui/adsorptive_combos.h"
#include "adsorptives/ui/adsorptive_editor.h"
#include "adsorptives/ui/adsorptive_forms.h"
#include "adsorptives/ui/gas_mixture_editor.h"
#include "adsorptives/ui/insertion_range_editor.h"
#include "adsorptives/ui/pressure_table_grid.h"
#include "adsorptives/ui/psat_table_editor.h"
#include "foundation/option_flags.h"
#include "gas_fixture.h"
#include "support/driver.h"
#include "support/faulty_files.h"
#include "support/values.h"
#include "texts/adsorptive_editors.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

using namespace test;
using namespace adsorptive_form;
using testing::ElementsAre;

namespace {

class AdsorptiveEditor : public GasFixture {
 protected:
  void Pick(int button, const CFileSpec& file) {
    ui.OnDialog([&] { ui.ChooseFile(file.GetPath().ToQString()); });
    ui.Press(button);
  }

  Driver ui;
};

TEST_F(AdsorptiveEditor, MakesANewGasThatCombosThenOffer) {
  {
    CGasAdsAdsorptiveData gas = Create();
    CContainer window(&gas, false);
    ASSERT_TRUE(window.CreateAndShow());
    EXPECT_EQ(ui.Text(Name), "Nitrogen");
    EXPECT_FALSE(ui.IsVisible(DosingGroup) || ui.IsVisible(NonIdeality) || ui.IsVisible(PsatButton));
    ui.Choose(Name, "Hydrogen");
    EXPECT_EQ(ui.Text(PropertyFileName), "Hydrogen.FPI");
    ui.Enter(Name, "Deuterium");
    ui.Enter(Formula, "D2");
    ui.Enter(Weight, "4.03");
    ui.Enter(ManifoldPressure, "926");
    EXPECT_TRUE(ui.IsMarked(ManifoldPressure));
    ui.Enter(ManifoldPressure, "900");
    ui.Press(ContainerBar::SaveButton);
  }

  CAdsorptiveComboBox byName(1, L"Deuterium");
  ASSERT_NE(byName.GetSelectedAdsorptive(), nullptr);
  EXPECT_EQ(byName.GetSelectedAdsorptive()->MolecularWeight.GetValue(), 4.03);
  EXPECT_EQ(byName.GetSelectedAdsorptive()->MolecularDiameter, 0.274 * 10);
  byName.Fill(L"Xenon");
  EXPECT_TRUE(byName.IsNamedEntrySelected());
  EXPECT_EQ(byName.GetSelectedAdsorptive(), nullptr);

  GasComboBox byFormula(2, L"d2");
  EXPECT_EQ(byFormula.GetItemText(byFormula.GetCurSel()), L"D2");
  EXPECT_EQ(byFormula.GetGasList().GetCount(), 12);
}

TEST_F(AdsorptiveEditor, KeepsItsValuesWhenAChosenFileCannotBeRead) {
  folders.AddFile(L"params/hollow.adp", L"Hollow");
  CGasAdsAdsorptiveData gas = Create();
  CGasAdsAdsorptiveDataEditor editor(nullptr, &gas);
  ui.Show(&editor);
  const Bytes before = BytesOf(gas);
  ui.Choose(Name, "Hollow");
  EXPECT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(BytesOf(gas), before);
  EXPECT_EQ(ui.Text(Name), "Nitrogen");
  EXPECT_FALSE(editor.IsModified());
}

TEST_F(AdsorptiveEditor, TakesOnlyAPropertyFileThatLoadsAndReportsAFailedExport) {
  CAdsorptiveProperties record = Open(L"Helium.ADP")->Properties.Record;
  record.Constants().hardSphereDiameter = 0.386;
  ASSERT_EQ(record.Save(HomeFile(L"good.FPI").GetPath()), CAdsorptiveProperties::EStatus::Ok);
  WriteFile(HomeFile(L"newer.FPI"), "FPIv6\n");
  WriteFile(HomeFile(L"unsorted.FPI"), ReadText(HomeFile(L"good.FPI")) + "5\t1\n");

  CGasAdsAdsorptiveData gas = Create();
  CGasAdsAdsorptiveDataEditor editor(nullptr, &gas);
  ui.Show(&editor);
  const Bytes before = BytesOf(gas);
  Pick(OpenProperties, HomeFile(L"newer.FPI"));
  Pick(OpenProperties, HomeFile(L"unsorted.FPI"));
  EXPECT_EQ(messages.Count(text::PropertyFileTooNew), 1);
  EXPECT_EQ(messages.Count(text::PropertyFilePressureOrder), 1);
  EXPECT_EQ(BytesOf(gas), before);

  Pick(OpenProperties, HomeFile(L"good.FPI"));
  EXPECT_EQ(messages.Count(text::PropertyFileChangedConstants), 1);
  EXPECT_DOUBLE_EQ(gas.MolecularDiameter, 3.86);
  EXPECT_EQ(ui.Text(PropertyFileName), "good.FPI");
  EXPECT_TRUE(editor.IsModified());

  Pick(SaveProperties, HomeFile(L"copy.FPI"));
  EXPECT_EQ(ReadText(HomeFile(L"copy.FPI")), ReadText(HomeFile(L"good.FPI")));
  FaultyFiles disk;
  disk.SetCause(EACCES);
  disk.Inject(FaultyFiles::EFault::FailFromThenOn);
  Pick(SaveProperties, HomeFile(L"lost.FPI"));
  ASSERT_EQ(messages.Count(text::PropertyFileWriteFailed), 1);
  EXPECT_GE(messages.Shown().back().Find(L"Permission denied. Check that the file and its folder may be written"), 0);
}

TEST_F(AdsorptiveEditor, EnablesWhatAppliesUnlessTheStatusLocksIt) {
  UseFeatures({EFeature::PropertyFiles, EFeature::FixedCompressibilityFactors, EFeature::DosingFromPsatTube,
               EFeature::DosingFromSamplePort, EFeature::VaporDosing, EFeature::VaporDosingOption});
  CGasAdsAdsorptiveData gas = Create();
  CGasAdsAdsorptiveDataEditor editor(nullptr, &gas);
  ui.Show(&editor);
  EXPECT_FALSE(ui.IsEnabled(NonIdeality) || ui.IsEnabled(DoseVapor) || ui.IsEnabled(ChargeFromInlet));
  ui.Press(UseFixedFactors);
  ui.SetChecked(NonCondensing, true);
  EXPECT_TRUE(ui.IsEnabled(NonIdeality));
  EXPECT_FALSE(ui.IsEnabled(DensityFactor) || ui.IsEnabled(OpenProperties) || ui.IsEnabled(PsatButton));

  ui.Press(DoseFromPsatTube);
  ui.SetChecked(ChargeFromInlet, true);
  ui.Enter(ManifoldPressure, "800");
  ui.Press(DoseVapor);
  EXPECT_FALSE(gas.DosingOption1);
  ui.Enter(VaporTemperature, DVaporTemperature(0).GetEditText().ToQString());
  EXPECT_FALSE(ui.IsMarked(VaporTemperature));
  ui.SetChecked(HeatVaporSource, true);
  EXPECT_TRUE(ui.IsMarked(VaporTemperature));

  editor.ApplyLockState(4);
  editor.UpdateControls();
  EXPECT_FALSE(ui.IsEnabled(NonIdeality) || ui.IsEnabled(Name) || ui.IsEnabled(HeatVaporSource));
  EXPECT_TRUE(ui.IsEnabled(Diameter));
  editor.ApplyLockState(0);
  EXPECT_TRUE(ui.IsEnabled(NonIdeality));
  EXPECT_FALSE(ui.IsEnabled(OpenProperties));
}

TEST_F(AdsorptiveEditor, EditsSaturationPressuresInAChildWindow) {
  UseFeatures({EFeature::FixedCompressibilityFactors});
  CGasAdsAdsorptiveData gas = Create();
  CContainer window(&gas, false);
  ASSERT_TRUE(window.CreateAndShow());
  ui.Press(PsatButton);
  const Hands child = Driver::In(window.GetChild(0));
  child.Press(CKQGridSubEditor::AppendButton);
  child.EnterCell(PSatTableEditor::Points, 10, 1, "78");
  EXPECT_TRUE(child.IsCellMarked(PSatTableEditor::Points, 10, 1));
  child.EnterCell(PSatTableEditor::Points, 10, 1, "80");
  child.EnterCell(PSatTableEditor::Points, 10, 0, "1026.7");
  child.Press(ContainerBar::SaveButton);
  EXPECT_NEAR(gas.PsatTable.PoAt(80), 1026.7, 0.1);
  EXPECT_TRUE(window.IsModified());
}

TEST_F(AdsorptiveEditor, ComposesAMixture) {
  using enum CGasMixtureEditor::Control;
  AddShippedMassSpecGases();
  SetOption(EOption::GasMixtures);
  CGasAdsAdsorptiveData gas = Create();
  gas.MassSpecList.Append(MassSpecGas(L"Xenon", {{132, 100}}));
  gas.MixturePercents[0] = 60;
  CGasAdsAdsorptiveDataEditor editor(nullptr, &gas);
  ui.Show(&editor);

  ui.OnDialog([&] {
    EXPECT_EQ(ui.Text(FirstGas), "* Xenon");
    EXPECT_TRUE(ui.IsVisible(UnknownNote) && !ui.IsVisible(ChangedNote) && !ui.IsEnabled(FirstPercent + 2));
    ui.Choose(FirstGas + 2, "* Xenon");
    EXPECT_EQ(CStr(ui.StatusText()), CStr(text::MixtureGasTwice));
    EXPECT_FALSE(ui.IsEnabled(form::OkButton));
    ui.Choose(FirstGas + 2, "Helium");
    ui.Enter(FirstPercent + 2, "39.9");
    EXPECT_TRUE(ui.IsVisible(SumWarning));
    ui.Enter(FirstPercent + 2, "40");
    EXPECT_FALSE(ui.IsVisible(SumWarning));
    messages.AnswerNext(EMessageAnswer::Yes);
    ui.Press(form::CancelButton);
  });
  ui.Press(MixtureButton);
  EXPECT_EQ(gas.MassSpecList.GetAt(1).Name, L"Helium");
  EXPECT_THAT(Values(gas.MixturePercents), ElementsAre(60, 40));
  EXPECT_TRUE(editor.IsModified());
}

constexpr int kTargets = 11154;
const form::Template kTargetsForm{90010, L"Targets",
                                  form::Row{form::Grid{kTargets}.Chars(64), CKQGridSubEditor::ButtonColumn()}};

class PressureGrid : public testing::Test {
 protected:
  PressureGrid() {
    grid->AttachButtons();
    editor.InitView();
    ui.Show(&editor);
  }

  double Target(int row) const { return table[row][CPressureData::RelativePressure]; }

  CapturedMessages messages;
  Driver ui;
  CPressureTableBase table;
  Editor editor{kTargetsForm, nullptr, &table};
  CPTable* grid = new CPTable(&editor, kTargets, CPTable::EMode::Chemisorption, &table, false, 20);
};

TEST_F(PressureGrid, KeepsTheTableInStepWithWhatIsTyped) {
  for (int row = 0; row < 3; ++row) ui.Press(CPTable::AppendButton);
  ui.Press(CPTable::InsertButton);
  EXPECT_THAT(ui.Items(kTargets), ElementsAre("100.000", "200.000", "250.000", "300.000"));

  ui.EnterCell(kTargets, 1, 0, "50");
  EXPECT_TRUE(ui.IsCellMarked(kTargets, 1, 0));
  EXPECT_EQ(Target(1), 0.2);
  ui.ClickCell(kTargets, 0, 0);
  ui.Press(CPTable::DeleteButton);
  EXPECT_FALSE(editor.HasFieldError());
  EXPECT_EQ(Target(0), 0.05);
  ui.EnterCell(kTargets, 0, 0, "275");
  EXPECT_TRUE(editor.HasFieldError()) << "it has passed the next row";

  grid->SetDescendingFlag(true);
  grid->SetColumnFlag(true);
  ui.EnterCell(kTargets, 1, 0, "10");
  ui.EnterCell(kTargets, 1, 1, "25");
  ui.EnterCell(kTargets, 1, 3, "30");
  EXPECT_FALSE(editor.HasFieldError());
  EXPECT_EQ(table[1].pressureIncrement.GetValue(), 0.025);
  EXPECT_EQ(table[1].equilibrationInterval.GetValue(), 30);
  Driver::Screenshot("pressure-grid", &editor);

  messages.AnswerNext(EMessageAnswer::Yes);
  ui.Press(CPTable::DeleteAllButton);
  EXPECT_TRUE(table.IsEmpty());
}

// Targets read as the unit reads a pressure, to about a thousandth of a mmHg, and a finer stored target survives an
// editor that does not change it. Expected figures: 500 mmHg is 66.6612 kPa, 666.612 mbar, 0.657895 atm, 0.666612 bar
// and 9.6684 psi (101.325 kPa and 14.696 psi to 760 mmHg).
TEST_F(PressureGrid, ShowsTargetsInTheUnitsFormatAndKeepsWhatIsNotRetyped) {
  constexpr double kFiner = 0.4600004;  // 460.0004 mmHg, scaled as the table stores it.
  for (const double target : {kFiner, 0.5}) {
    CPressureData point;
    point[CPressureData::RelativePressure] = target;
    point[CPressureData::AbsolutePressure] = target * CPressureTableBase::kAbsolutePressureScale;
    table.Add(point);
  }
  grid->RefreshRows();
  const std::pair<EUnit, const char*> units[] = {{EUnit::KPa, "66.6612"},  {EUnit::Mbar, "666.612"},
                                                 {EUnit::Atm, "0.657895"}, {EUnit::Bar, "0.666612"},
                                                 {EUnit::Psi, "9.6684"},   {EUnit::MmHg, "500.000"}};
  for (const auto& [unit, shown] : units) {
    GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), unit);
    GetBaseUnits().NotifyUnitsChanged();
    EXPECT_EQ(ui.Items(kTargets).value(1).trimmed(), shown) << static_cast<int>(unit);
  }
  EXPECT_EQ(ui.Items(kTargets).value(0).trimmed(), "460.000");

  // The text as shown, typed again, is no change; a new text is taken as typed.
  ui.EnterCell(kTargets, 0, 0, "460.000");
  EXPECT_TRUE(grid->ValidateAll());
  EXPECT_EQ(Target(0), kFiner);
  ui.EnterCell(kTargets, 1, 0, "480.0005");
  EXPECT_EQ(Target(1), 0.4800005);
  EXPECT_EQ(Target(0), kFiner);
}

TEST_F(PressureGrid, AsksForARangeThatFits) {
  using Dialog = CGasAdsInsPRangeEditor;
  CGasAdsInsPRange range;
  ui.OnDialog([&] {
    EXPECT_EQ(ui.Text(Dialog::End).trimmed(), "900.000");
    ui.Enter(Dialog::Count, "21");
    EXPECT_FALSE(ui.IsEnabled(form::OkButton));
    ui.Enter(Dialog::Count, "3");
    ui.Enter(Dialog::Start, "0");
    ui.Press(Dialog::Logarithmic);
    ui.Press(form::OkButton);
    EXPECT_EQ(CStr(ui.StatusText()), CStr(text::LogarithmicRangeNeedsPressure));
    EXPECT_EQ(range.count, 10);
    ui.Enter(Dialog::Start, "9");
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(Dialog(&editor, &range, *grid).RunModal());
  EXPECT_NEAR(range.GetValue(1), 0.09, 1e-12);
}

}  // namespace
