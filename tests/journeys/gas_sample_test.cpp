#include <QApplication>
#include <QFileDialog>

#include "chemisorption_method/sample/ordane_sample.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "samples/ui/sample_forms.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "texts/file_selector.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

// Making a gas-adsorption sample, and keeping it apart from the chemisorption samples that share its files.

namespace {

using namespace sample_control;
using testing::HasSubstr;

enum PageControl {
  Adsorptive = 12670,
  StoredFreeSpace = 302,
  ColdFreeSpace = 326,
  Description = 101,
  PoChoice = 121,
  EnteredPo = 122,
  BathTemperature = 125,
  PsatGas = 132,
  FreeSpaceMode = 141,
  EnteredCold = 142,
  PreparationButton = 161,
  LeakTest = 211,
  LeakTestDuration = 212,
};

class GasSampleJourney : public Journey {
 protected:
  void SetUp() override {
    Setting(L"private", L"Units", L"0");
    Start();
  }

  static CContainer& Active() { return *MainFrame().FindActiveChild(); }
  static CGasAdsSample* ShownGas() { return dynamic_cast<CGasAdsSample*>(Active().GetSubset()); }

  void SaveAs(const CFileSpec& file) {
    OnDialog([=, this] { ChooseFile(file.GetPath().ToQString()); });
    Menu({"File", "Save As"});
  }

  void CloseWithoutSaving() {
    OnDialog([&] { Press("No"); });
    Menu({"File", "Close All"});
  }

  const CFileSpec saved = test::HomeFile(L"samples/argon.SMP");
};

TEST_F(GasSampleJourney, IsMadeInItsEditorsAndComesBack) {
  Menu({"Options", "Presentation", "Advanced"});
  Menu({"File", "New Gas-Adsorption Sample"});
  ASSERT_NE(ShownGas(), nullptr);
  EXPECT_EQ(ShownGas()->GetAdsorptive().Formula, L"N2");
  EXPECT_EQ(ShownGas()->GetTypeWord(), sample_status::NoAnalysis);
  Enter(Value1, "Silica gel 60");
  Enter(SampleMass, "0.2500");
  Screenshot("gas sample description", &MainFrame());

  SelectTab("Adsorptive");
  Choose(Adsorptive, "Argon");
  Screenshot("gas sample adsorptive", &MainFrame());

  SelectTab("Sample Tube");
  Press(StoredFreeSpace);
  Enter(ColdFreeSpace, "24.5000");
  Screenshot("gas sample tube", &MainFrame());

  SelectTab("Analysis Conditions");
  EXPECT_FALSE(IsVisible(PsatGas));
  Enter(Description, "Argon at its boiling point");
  Enter(EnteredPo, "765.000");
  Enter(BathTemperature, "87.300");
  Choose(FreeSpaceMode, "Computed from the sample tube");
  EXPECT_FALSE(IsEnabled(EnteredCold));
  Choose(PoChoice, 0);
  EXPECT_TRUE(IsVisible(PsatGas));
  EXPECT_FALSE(IsEnabled(BathTemperature));
  Choose(PoChoice, 5);
  Screenshot("gas sample conditions", &MainFrame());
  CContainer& window = Active();
  Press(PreparationButton);
  SetChecked(LeakTest, true);
  Enter(LeakTestDuration, "240");
  Screenshot("gas sample preparation", &MainFrame());
  In(window.GetChild(0)).Press(ContainerBar::SaveButton);

  // The measured data has a page of its own, from which an isotherm is imported.
  SelectTab("Measured Data");
  Screenshot("gas sample measured data", &MainFrame());

  SaveAs(saved);
  Menu({"File", "Close All"});
  OpenFile(saved);
  CGasAdsSample* sample = ShownGas();
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(sample->GetSampleInfo().GetFieldValue(1), L"Silica gel 60");
  EXPECT_EQ(sample->GetSampleInfo().GetSampleMassValue(), 0.25);
  EXPECT_EQ(sample->GetAdsorptive().Name, L"Argon");
  EXPECT_EQ(sample->GetSampleTube().GetData().GetFreeSpaceType(), CSampleTubeData::EFreeSpaceType::Stored);
  EXPECT_EQ(sample->GetSampleTube().GetData().GetColdFreeSpace(), 24.5);
  const CGasAdsAnalysisCond& conditions = sample->GetAnalysisCond();
  EXPECT_EQ(conditions.description, L"Argon at its boiling point");
  EXPECT_EQ(conditions.poAndT.enteredPo.GetValue(), 765);
  EXPECT_EQ(conditions.poAndT.bathTemperature.GetValue(), 87.3);
  EXPECT_EQ(conditions.freeSpace.mode, EGasFreeSpaceMode::FromTube);
  EXPECT_TRUE(conditions.preparation.leakTest);
  EXPECT_EQ(conditions.preparation.leakTestDuration.GetValue(), 240);

  // Saved under another name it stays a gas sample, and its conditions can be saved alone.
  const CFileSpec copy = test::HomeFile(L"samples/copy.SMP");
  SaveAs(copy);
  EXPECT_NE(ShownGas(), nullptr);
  Menu({"File", "Close All"});
  OpenFile(copy);
  ASSERT_NE(ShownGas(), nullptr);
  EXPECT_EQ(ShownGas()->GetAnalysisCond().description, L"Argon at its boiling point");
}

TEST_F(GasSampleJourney, LeavesNewAndOpenToChemisorption) {
  Menu({"File", "New Gas-Adsorption Sample"});
  SaveAs(saved);
  Menu({"File", "Close All"});

  Menu({"File", "New Sample"});
  EXPECT_NE(dynamic_cast<COrdaneSample*>(Active().GetSubset()), nullptr);
  CloseWithoutSaving();

  OnDialog([&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const QStringList filters = dialog->nameFilters();
    EXPECT_EQ(filters.filter("(*.SMP)").size(), 1) << filters.join(", ").toStdString();
    EXPECT_EQ(filters.filter("(*.ANC)").size(), 1);
    ChooseFile(test::HomeFile(L"samples/brand new.SMP").GetPath().ToQString());
  });
  OnMessage(text::SelectorConfirmCreate);
  Menu({"File", "Open"});
  EXPECT_NE(dynamic_cast<COrdaneSample*>(Active().GetSubset()), nullptr);
  CloseWithoutSaving();

  OnDialog([&] { ChooseFile(saved.GetPath().ToQString()); });
  Menu({"File", "Open"});
  EXPECT_NE(ShownGas(), nullptr);
}

TEST_F(GasSampleJourney, ExportListsTheInformationTubeAndConditions) {
  Menu({"File", "New Gas-Adsorption Sample"});
  Enter(Value1, "Exported alumina");
  SaveAs(saved);
  Menu({"File", "Close All"});

  OnDialog([&] { ChooseFile(saved.GetPath().ToQString()); });
  OnDialog([&] {
    Press("File");
    Choose(destination_control::kExport.fileType, GetExportTypeText(EExportFileType::Text).ToQString());
    Press("OK");
  });
  Menu({"File", "Export"});
  const std::string exported = test::ReadText(test::HomeFile(L"export/argon.txt"));
  EXPECT_THAT(exported, HasSubstr("Exported alumina"));
  EXPECT_THAT(exported, HasSubstr("Sample Tube"));
  EXPECT_THAT(exported, HasSubstr("Analysis Conditions"));
  EXPECT_THAT(exported, HasSubstr("Saturation Pressure and Temperature"));
  EXPECT_THAT(exported, HasSubstr("Nitrogen"));
}

}  // namespace
