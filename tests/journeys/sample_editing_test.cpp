#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QSvgRenderer>
#include <QTest>

#include "adsorptives/ui/insertion_range_editor.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/metals/material.h"
#include "chemisorption_method/metals/ui/metal_grid.h"
#include "chemisorption_method/metals/ui/metal_table_editor.h"
#include "chemisorption_method/metals/ui/sto_param_editor.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "samples/ui/sample_forms.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "texts/chem_tasks.h"
#include "texts/file_selector.h"
#include "texts/windows.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

// Making samples, methods and parameter files in the product's own editors.

namespace {

using namespace sample_control;
using testing::ElementsAre;

enum PageControl {
  Targets = 11154,
  ConditionsFile = 11502,
  Adsorptive = 12670,
  DataEntered = 11772,
  BasicConditions = 11785,
  Tasks = 14350,
  TaskGas = 102,
  TaskDuration = 111,
  EvacuationTime = 615,
  VacuumSetPoint = 618,
  FurnaceTemperature = 14403,
  EnteredFreeSpace = 103,
  AbsoluteTolerance = 11627,
  Bands = 14520,
  CoolSample = 14502,
  ReportList = 1221,
  EditReport = 1220,
  KilopascalUnit = 630,
};

constexpr int kMetals = MetalTableEditor::Metals;
constexpr int kPlatinumRow = 6;

class SampleEditing : public Journey {
 protected:
  SampleEditing() { Setting(L"private", L"Units", L"0"); }
  void SetUp() override { Start(); }

  static CContainer& Active() { return *MainFrame().FindActiveChild(); }
  static COrdaneSample& Shown() { return dynamic_cast<COrdaneSample&>(*Active().GetSubset()); }

  void Present(const QString& mode) { Menu({"Options", "Presentation", mode}); }

  void SaveAs(const CStr& name) {
    OnDialog([&] { ChooseFile(test::HomeFile(name).GetPath().ToQString()); });
    Menu({"File", "Save As"});
  }

  /// Opens the page behind a button, works on it and leaves it by OK.
  void OnPage(const QString& button, const std::function<void()>& work) {
    CContainer& window = Active();
    In(&window).Press(button);
    work();
    Screenshot(button, &MainFrame());
    In(window.GetChild(0)).Press(ContainerBar::SaveButton);
  }

  void AnswerWithOk(const std::function<void()>& fill) {
    OnDialog([=, this] {
      fill();
      Press("OK");
    });
  }
};

TEST_F(SampleEditing, TheShippedDefaultIsReadyToRun) {
  Menu({"File", "New Sample"});
  const CAnalysisConditions& conditions = Shown().GetAnalysisConditions();
  EXPECT_EQ(conditions.adsorptive.Name, L"Hydrogen");
  EXPECT_FALSE(conditions.adsorptive.Properties.Record.LacksSaturationData());
  EXPECT_EQ(conditions.temperature.GetAnalysisTemperatureValue(), 35);
  EXPECT_TRUE(conditions.repeatAnalysis);
  EXPECT_EQ(conditions.preparation.tasks.GetCount(), 3);
  EXPECT_GT(Shown().GetSampleInformation().Mass.GetSampleMass(), 0);
  EXPECT_EQ(Shown().GetTypeWord(), sample_status::NoAnalysis);
  for (const ReportId report : {report_id::ChemIsotherm, report_id::ChemDifference})
    EXPECT_TRUE(Shown().GetReportOptions().IsSelectedId(report));
  // The header's logo is a picture of the home folder that the program can draw.
  EXPECT_TRUE(
      QSvgRenderer(CFileSpec::InHome(Shown().GetReportOptions().GetLogoFile()).GetPath().ToQString()).isValid());
  Screenshot("basic", &MainFrame());

  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Analysis Conditions");
  EXPECT_THAT(Items(Targets), testing::AllOf(testing::SizeIs(10), testing::Contains("380.000")));
  Screenshot("targets", &MainFrame());
}

TEST_F(SampleEditing, ACompleteSampleIsMadeInTheAdvancedEditorAndComesBack) {
  Present("Advanced");
  Menu({"File", "New Sample"});
  Enter(Value1, "Pt on alumina");
  Enter(Value2, "Ada");
  Press(MassCalculated);
  Enter(TubeMass, "30");
  Enter(TotalMass, "30.75");
  OnPage("Active Metals", [&] { EnterCell(kMetals, kPlatinumRow, MetalGrid::PercentOfSample, "0.5"); });
  Screenshot("description", &MainFrame());

  SelectTab("Analysis Conditions");
  Choose(Adsorptive, "Carbon Monoxide");
  AnswerWithOk([&] {
    Enter(CGasAdsInsPRangeEditor::Start, "500");
    Enter(CGasAdsInsPRangeEditor::End, "600");
    Enter(CGasAdsInsPRangeEditor::Count, "2");
  });
  Press("Insert Range");
  OnPage("Preparation", [&] {
    Enter(VacuumSetPoint, "20");
    OnMessage(text::ClearTaskListQuestion, "Yes");
    In(Active().GetChild(0)).Press("Clear");
    AnswerWithOk([&] { Choose(Tasks, "Flow"); });
    AnswerWithOk([&] { Enter(TaskDuration, "45"); });
    Press("Add");
    AnswerWithOk([&] { Choose(Tasks, "Soak"); });
    AnswerWithOk([&] { Choose(TaskGas, "Oxygen"); });
    OnMessage(text::TaskGasDiffersFromNeighbour, "Yes");
    AnswerWithOk([&] { Enter(EvacuationTime, "15"); });
    Press("Add");
  });
  OnPage("Free Space", [&] {
    Press("Enter the free space");
    Enter(EnteredFreeSpace, "12.5");
  });
  OnPage("Temperature", [&] { Enter(FurnaceTemperature, "350"); });
  OnPage("Dosing", [&] { Enter(AbsoluteTolerance, "3"); });
  OnPage("Equilibration", [&] { EnterCell(Bands, 0, 1, "30"); });
  OnPage("Termination", [&] { SetChecked(CoolSample, true); });
  OnPage("Properties", [] {});
  Screenshot("conditions", &MainFrame());
  SelectTab("Report Options");
  Screenshot("reports", &MainFrame());
  SaveAs(L"samples/a.SMP");

  Restart();
  OpenFile(test::HomeFile(L"samples/a.SMP"));
  EXPECT_EQ(Text(Value1), "Pt on alumina");
  EXPECT_EQ(Text(Value2), "Ada");
  const COrdaneSampleInfo& information = Shown().GetSampleInformation();
  EXPECT_EQ(information.Mass.GetSampleMass(), 0.75);
  EXPECT_EQ(information.GetMetalTable()[kPlatinumRow].percentOfSample.GetValue(), 0.5);
  const CAnalysisConditions& conditions = Shown().GetAnalysisConditions();
  EXPECT_EQ(conditions.adsorptive.Formula, L"CO");
  EXPECT_EQ(conditions.pressureTable.GetCount(), 12);
  EXPECT_EQ(conditions.freeSpace.GetFirstFreeSpace().GetValue(), 12.5);
  EXPECT_DOUBLE_EQ(conditions.temperature.GetAnalysisTemperatureKelvin(), 350);
  EXPECT_EQ(conditions.dosing.absoluteTolerance.GetValue(), 3);
  EXPECT_EQ(conditions.GetEquilibrationInterval().GetValue(), 30);
  EXPECT_TRUE(conditions.termination.coolSample);
  SelectTab("Analysis Conditions");
  Press("Preparation");
  EXPECT_EQ(Text(VacuumSetPoint), "20");
  EXPECT_THAT(Items(Tasks), ElementsAre("Flow", "Evac", "Soak", ""));
  EXPECT_THAT(Items(Tasks, 1), ElementsAre("H2", "", "O2", ""));
  EXPECT_THAT(Items(Tasks, 4), ElementsAre("45", "15", "60", ""));
}

TEST_F(SampleEditing, AnOptionsPageStaysAboveItsSampleAndEscapeCancelsIt) {
  Present("Advanced");
  Menu({"File", "New Sample"});
  SelectTab("Analysis Conditions");
  CContainer& sample = Active();
  QMdiArea& area = *MainFrame().WorkArea();
  for (const char* button : {"Free Space", "Temperature", "Dosing", "Equilibration", "Termination"}) {
    SCOPED_TRACE(button);
    In(&sample).Press(button);
    const QPointer<CContainer> page = sample.GetChild(0);
    ASSERT_TRUE(page);
    area.setActiveSubWindow(&sample);
    Settle();
    const QList<QMdiSubWindow*> stacked = area.subWindowList(QMdiArea::StackingOrder);
    EXPECT_GT(stacked.indexOf(page.data()), stacked.indexOf(&sample));
    Screenshot(button, &MainFrame());

    area.setActiveSubWindow(page);
    QTest::keyClick(page->focusWidget() ? page->focusWidget() : page.data(), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(!page || page->isHidden());
  }

  In(&sample).Press("Temperature");
  Enter(FurnaceTemperature, "350");
  OnMessage(text::SaveChanges, "No");
  Key(FurnaceTemperature, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(Shown().GetAnalysisConditions().temperature.GetAnalysisTemperatureKelvin(), 308.15);
}

TEST_F(SampleEditing, TheBasicEditorStartsFromASavedMethodOrSavedConditions) {
  Present("Advanced");
  const auto makeFile = [&](const CStr& name, const QString& description, const QString& gas) {
    Menu({"File", "New Sample"});
    Enter(Value1, description);
    Enter(SampleMass, "0.25");
    SelectTab("Analysis Conditions");
    Choose(Adsorptive, gas);
    Enter(ConditionsFile, description);
    SaveAs(name);
    Screenshot("saved", &MainFrame());
  };
  makeFile(L"methods/co.MTH", "CO method", "Carbon Monoxide");
  Menu({"File", "Close All"});
  makeFile(L"params/o2.ANC", "O2 titration", "Oxygen");
  OnMessage(text::SaveChanges, "No");
  Menu({"File", "Close All"});

  Present("Basic");
  Menu({"File", "New Sample"});
  Choose(Method, "CO method");
  EXPECT_EQ(Text(SampleMass).toDouble(), 0.25);
  EXPECT_EQ(Text(BasicConditions), "CO method");
  EXPECT_EQ(Shown().GetAnalysisConditions().adsorptive.Formula, L"CO");
  Choose(BasicConditions, "O2 titration");
  Enter(Value1, "Batch 7");
  SaveAs(L"samples/b.SMP");
  Menu({"File", "Close"});

  OpenFile(test::HomeFile(L"samples/b.SMP"));
  EXPECT_EQ(Text(Value1), "Batch 7");
  EXPECT_EQ(Text(Method), "CO method");
  EXPECT_EQ(Shown().GetAnalysisConditions().adsorptive.Formula, L"O2");

  OnDialog([&] { ChooseFile(test::HomeFile(L"methods/co.MTH").GetPath().ToQString()); });
  Press("Replace All");
  EXPECT_EQ(Text(BasicConditions), "CO method");
  Press(ContainerBar::SaveButton);
  OpenFile(test::HomeFile(L"methods/co.MTH"));
  Screenshot("basic-method", &MainFrame());
  EXPECT_TRUE(IsVisible(UseOwnFolder));
}

TEST_F(SampleEditing, AChangedDefaultMethodReachesNewSamples) {
  for (const QString mode : {"Basic", "Advanced"}) {
    Present(mode);
    Menu({"Options", "Default Method"});
    Enter(Value2, mode);
    Screenshot("default-" + mode, &MainFrame());
    Press(ContainerBar::SaveButton);
    Press(ContainerBar::CloseButton);
    Restart();
    Menu({"File", "New Sample"});
    EXPECT_EQ(Text(Value2), mode);
    EXPECT_EQ(Shown().GetAnalysisConditions().pressureTable.GetCount(), 10);
    SaveAs(L"samples/" + CStr(mode) + L".SMP");
    Menu({"File", "Close"});
  }
}

TEST_F(SampleEditing, TheNamingOfNewSamplesIsSetInItsOwnWindow) {
  Menu({"Options", "Sample Naming"});
  ASSERT_TRUE(FindView(1030));
  Enter(SequenceNumber, "Cat-0042");
  Enter(Prompt2, "Catalyst:");
  Screenshot("sample_naming", &MainFrame());
  Press(ContainerBar::SaveButton);
  Press(ContainerBar::CloseButton);
  EXPECT_FALSE(FindView(1030));

  Restart();
  Menu({"File", "New Sample"});
  EXPECT_EQ(Text(Value1), "Cat-0042");
  EXPECT_EQ(Shown().GetSampleInformation().GetPrompt(2), L"Catalyst:");
  SaveAs(L"samples/first.SMP");
  Menu({"File", "New Sample"});
  EXPECT_EQ(Text(Value1), "Cat-0043");
}

TEST_F(SampleEditing, OnlySavedNamingEditsNameNewSamples) {
  const auto shownNext = [&] {
    Menu({"Options", "Sample Naming"});
    return Text(SequenceNumber);
  };
  const auto newSample = [&] {
    Menu({"File", "New Sample"});
    const QString identification = Text(Value1);
    OnMessage(text::SaveChanges, "&No");
    Menu({"File", "Close"});
    return identification;
  };
  ASSERT_EQ(shownNext(), "000-000");

  // Dropped as the window closes; then dropped, kept or saved when File > New asks about the open window.
  Enter(SequenceNumber, "000-200");
  Enter(Prompt2, "Catalyst:");
  OnMessage(text::SaveChanges, "&No");
  Press(ContainerBar::CloseButton);
  EXPECT_EQ(newSample(), "000-000");
  EXPECT_EQ(shownNext(), "000-001");

  Enter(SequenceNumber, "000-200");
  OnMessage(text::SaveChanges, "&No");
  EXPECT_EQ(newSample(), "000-001");
  EXPECT_FALSE(FindView(1030));
  EXPECT_EQ(shownNext(), "000-002");

  // An open window without changes shows the number that the next sample takes, under its own title still.
  EXPECT_EQ(newSample(), "000-002");
  EXPECT_EQ(Text(SequenceNumber), "000-003");
  QWidget* naming = FindView(1030);
  while (naming && !dynamic_cast<CContainer*>(naming)) naming = naming->parentWidget();
  ASSERT_TRUE(naming);
  EXPECT_EQ(naming->windowTitle(), "Sample Naming");

  Enter(SequenceNumber, "000-300");
  OnMessage(text::SaveChanges, "Cancel");
  Menu({"File", "New Sample"});
  EXPECT_EQ(Text(SequenceNumber), "000-300");
  EXPECT_EQ(MainFrame().GetDocWindows().size(), 1u);

  OnMessage(text::SaveChanges, "&Yes");
  EXPECT_EQ(newSample(), "000-300");
  EXPECT_EQ(shownNext(), "000-301");
  Press(ContainerBar::CloseButton);

  Restart();
  EXPECT_EQ(shownNext(), "000-301");
  Press(ContainerBar::CloseButton);
  Menu({"File", "New Sample"});
  EXPECT_NE(Shown().GetSampleInformation().GetPrompt(2), L"Catalyst:");
}

TEST_F(SampleEditing, OpenProposesTheNameOfTheSavedNamingWhenItsChangesAreDropped) {
  Menu({"Options", "Sample Naming"});
  Enter(SequenceNumber, "000-500");
  QString proposed;
  OnMessage(text::SaveChanges, "&No");
  OnDialog([&] { proposed = ChooseProposedFile(); });
  OnMessage(text::SelectorConfirmCreate);
  Menu({"File", "Open"});
  EXPECT_THAT(proposed.toStdString(), testing::EndsWith("/000-000.SMP"));
  EXPECT_EQ(Text(Value1), "000-000");
}

TEST_F(SampleEditing, EachNewSampleOpenedUnderANameOfItsOwnGetsAnIdentificationOfItsOwn) {
  QStringList identifications;
  for (const wchar_t* name : {L"samples/one.SMP", L"samples/two.SMP"}) {
    OnDialog([&] { ChooseFile(test::HomeFile(name).GetPath().ToQString()); });
    OnMessage(text::SelectorConfirmCreate);
    Menu({"File", "Open"});
    identifications << Text(Value1);
    Press(ContainerBar::SaveButton);
    Menu({"File", "Close"});
  }
  EXPECT_NE(identifications[0], identifications[1]);
}

TEST_F(SampleEditing, ASampleOfEnteredDataKeepsThatState) {
  Present("Advanced");
  Menu({"File", "New Sample"});
  Press(DataEntered);
  SaveAs(L"samples/a.SMP");
  Menu({"File", "Close"});
  OpenFile(test::HomeFile(L"samples/a.SMP"));
  Choose(ContainerBar::ModeSelector, "Advanced");
  EXPECT_TRUE(IsChecked(DataEntered));
  EXPECT_EQ(Shown().GetTypeWord(), sample_status::Entered);
}

TEST_F(SampleEditing, AShippedAdsorptiveOpensAndAnEditedOneIsSavedFromItsPage) {
  OpenFile(test::HomeFile(L"params/Hydrogen.ADP"));
  EXPECT_EQ(Active().GetSubset()->GetTypeId(), subset_type::Adsorptive);
  Screenshot("adsorptive", &MainFrame());
  Menu({"File", "Close"});

  Present("Advanced");
  Menu({"File", "New Sample"});
  SelectTab("Analysis Conditions");
  Choose(Adsorptive, "Oxygen");
  Press("Properties");
  SaveAs(L"params/mine.ADP");
  Stop();
  Start();
  OpenFile(test::HomeFile(L"params/mine.ADP"));
  EXPECT_EQ(dynamic_cast<CGasAdsAdsorptiveData&>(*Active().GetSubset()).Formula, L"O2");
}

TEST_F(SampleEditing, TheLibraryKeepsItsEditsAndGivesThemToSamples) {
  constexpr int kCarbonMonoxideSlot = 2;
  constexpr int kFreeSlot = 3;
  Menu({"Options", "Active Metals"});
  EnterCell(kMetals, kPlatinumRow, MetalGrid::Name, "Pt black");
  EnterCell(kMetals, kPlatinumRow, MetalGrid::Density, "21.09");
  ClickCell(kMetals, kPlatinumRow, MetalGrid::Density);
  AnswerWithOk([&] {
    EXPECT_EQ(Text(StoParamEditor::FirstGas + kCarbonMonoxideSlot), "Carbon Monoxide");
    Choose(StoParamEditor::FirstGas + kFreeSlot, "Carbon Monoxide");
    EXPECT_EQ(Text(StoParamEditor::FirstGas + kCarbonMonoxideSlot).trimmed(), "");
    Enter(StoParamEditor::FirstFactor + kFreeSlot, "1.15");
    Screenshot("stoichiometry");
  });
  Press("Stoichiometry");
  OnDialog([&] {
    Enter(StoParamEditor::FirstFactor, "7");
    Press("Cancel");
  });
  Press("Stoichiometry");
  Screenshot("library", &MainFrame());
  Press(ContainerBar::SaveButton);

  Restart();
  Menu({"File", "New Sample"});
  const MetalTable& metals = Shown().GetSampleInformation().GetMetalTable();
  Press("Active Metals");
  EnterCell(kMetals, 0, MetalGrid::PercentOfSample, "5");
  EnterCell(kMetals, 0, MetalGrid::Name, "Nickel");
  EXPECT_TRUE(IsCellMarked(kMetals, 0, MetalGrid::Name)) << "another row holds nickel";
  EXPECT_EQ(metals[0].name, L"chromium");
  EXPECT_EQ(metals[0].percentOfSample.GetValue(), 5);

  EnterCell(kMetals, 0, MetalGrid::Name, "Pt black");
  EXPECT_EQ(CellText(kMetals, 0, MetalGrid::Density).toDouble(), 21.09);
  EXPECT_EQ(CellText(kMetals, 0, MetalGrid::PercentOfSample).toDouble(), 0);
  EXPECT_EQ(metals[0].stoichiometry.FindEntry(L"Carbon Monoxide").GetFactor(), 1.15);
  EXPECT_EQ(metals[0].stoichiometry.FindEntry(L"Hydrogen").GetFactor(), 2);
}

}  // namespace

TEST_F(SampleEditing, OnlyAnEditLeavesASampleWithSomethingToSave) {
  Present("Advanced");
  Menu({"File", "New Sample"});
  // A new sample has nothing saved yet, so the question does not say that it has changed.
  OnDialog([&] {
    const QList<QLabel*> labels = QApplication::activeModalWidget()->findChildren<QLabel*>();
    EXPECT_TRUE(std::ranges::any_of(
        labels, [](const QLabel* label) { return label->text() == "Do you want to save Untitled 1?"; }));
    EXPECT_FALSE(std::ranges::any_of(labels, [](const QLabel* label) { return label->text().contains("changed"); }));
    Press("Cancel");
  });
  Menu({"File", "Close"});
  SaveAs(L"samples/looked_at.SMP");

  CContainer& sample = Active();
  SelectTab("Analysis Conditions");
  OnDialog([&] { Press("Cancel"); });
  Press("Insert Range");
  In(&sample).Press("Equilibration");
  In(sample.GetChild(0)).Press("Cancel");
  SelectTab("Report Options");
  Choose(ReportList, "Sinfelt");
  Press(EditReport);
  Press("Cancel");
  Menu({"Options", "Units..."});
  In(FindWindow("Unit Selection")).Press(KilopascalUnit);
  In(FindWindow("Unit Selection")).Press("Kelvin");
  In(FindWindow("Unit Selection")).Press("OK");
  EXPECT_FALSE(sample.IsModified());
  // Closes without a question.
  Menu({"File", "Close"});
  EXPECT_EQ(MainFrame().FindActiveChild(), nullptr);
}
