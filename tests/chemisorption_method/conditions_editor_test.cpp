#include "adsorptives/ui/insertion_range_editor.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "conditions_fixture.h"
#include "support/driver.h"
#include "texts/chem_tasks.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"
#include "ui_framework/grid/grid_sub_editor.h"
#include "ui_framework/views/editor.h"

using namespace test;
using testing::ElementsAre;

namespace {

enum ConditionsControl {
  Interval = 134,
  Targets = 11154,
  ConditionsFile = 11502,
  Dosing = 11507,
  Preparation = 11510,
  FreeSpace,
  Temperature,
  Equilibration,
  Termination,
  InsertRange = 11552,
  Adsorptive = 12670,
  AdsorptivePage = 12672,
  FinalTime = 14330,
  Repeat = 14333,
  RepeatTime,
};
enum PreparationControl {
  EditTask = 2302,
  DeleteTask = 2304,
  AddTask,
  ClearTasks = 2307,
  BackfillGas = 14339,
  Tasks = 14350,
  Description
};
enum TaskControl {
  Gas = 102,
  TaskTemperature,
  Duration = 111,
  SoakPressure = 114,
  SoakBand = 117,
  Time = 615,
  Vacuum = 618
};
enum TaskForm { SoakForm = 14014, FlowForm, LeakForm, EvacuationForm };

class ConditionsEditor : public ConditionsFixture {
 protected:
  /// Opens the window of a conditions file that a product has created.
  void Show(const CStr& product = L"5917") {
    conditions = Open(L"edited.ANC");
    conditions->SetFeatureMap(product);
    window = std::make_unique<CContainer>(conditions.get(), false);
    ASSERT_TRUE(window->CreateAndShow());
  }

  Hands OpenPage(int button) {
    Driver::In(window->GetView(0)).Press(button);
    return Driver::In(window->GetChild(0));
  }

  void ExpectTaskDialog(
      int formId, const std::function<void()>& fill = [] {}, int button = form::OkButton) {
    ui.OnDialog(formId, [=, this] {
      fill();
      ui.Press(button);
    });
  }

  void ExpectSelector(const QString& kind) {
    ui.OnDialog([=, this] {
      ui.Choose(Tasks, kind);
      ui.Press(form::OkButton);
    });
  }

  Driver ui;
  std::unique_ptr<CAnalysisConditions> conditions;
  std::unique_ptr<CContainer> window;
};

TEST_F(ConditionsEditor, EveryPageIsSavedAndComesBack) {
  Show();
  ui.Enter(ConditionsFile, "CO on platinum");
  ui.Choose(Adsorptive, "Carbon Monoxide");
  ui.Enter(FinalTime, "2");
  ui.SetChecked(Repeat, false);
  EXPECT_FALSE(ui.IsEnabled(RepeatTime));
  for (int pass = 0; pass < 2; ++pass) {
    ui.OnDialog([&] {
      ui.Enter(CGasAdsInsPRangeEditor::Start, "100");
      ui.Enter(CGasAdsInsPRangeEditor::End, pass == 0 ? "300" : "500");
      ui.Enter(CGasAdsInsPRangeEditor::Count, pass == 0 ? "2" : "3");
      ui.Press(form::OkButton);
    });
    ui.Press(InsertRange);
  }
  EXPECT_THAT(ui.Items(Targets), testing::SizeIs(3));
  Driver::Screenshot("conditions", window.get());

  Hands page = OpenPage(Temperature);
  page.Enter(14403, "974");  // In kelvin, just above 700 degrees Celsius.
  EXPECT_TRUE(page.IsMarked(14403));
  page.Enter(14403, "308.2");
  page.Press(ContainerBar::SaveButton);
  page = OpenPage(FreeSpace);
  EXPECT_FALSE(page.IsVisible(117));
  page.Press(102);
  page.Enter(103, "12.5");
  page.Press(ContainerBar::SaveButton);
  page = OpenPage(Dosing);
  page.SetChecked(144, true);
  page.Enter(145, "0.25");
  page.Press(ContainerBar::SaveButton);
  page = OpenPage(Termination);
  page.SetChecked(14502, true);
  page.Press(ContainerBar::SaveButton);
  page = OpenPage(Preparation);
  page.Choose(BackfillGas, "Helium");
  page.Enter(Vacuum, "80");
  page.Press(ContainerBar::SaveButton);
  Driver::In(window.get()).Press(ContainerBar::SaveButton);
  window.reset();
  conditions.reset();

  const auto saved = Open(L"edited.ANC");
  EXPECT_EQ(saved->description, L"CO on platinum");
  EXPECT_EQ(saved->adsorptive.Formula, L"CO");
  EXPECT_EQ(saved->finalEvacuationTime.GetValue(), 2);
  EXPECT_FALSE(saved->repeatAnalysis);
  EXPECT_DOUBLE_EQ(saved->pressureTable.GetAt(2)[CPressureData::RelativePressure], 0.5);
  EXPECT_DOUBLE_EQ(saved->temperature.GetAnalysisTemperatureKelvin(), 308.2);
  EXPECT_EQ(saved->freeSpace.entered.warm.GetValue(), 12.5);
  EXPECT_EQ(saved->GetDoseIncrement().GetValue(), 0.25);
  EXPECT_TRUE(saved->termination.coolSample);
  EXPECT_EQ(saved->preparation.backfillGas.Formula, L"He");
  EXPECT_EQ(saved->preparation.evacuation.vacuumLevel.GetValue(), 0.08);
}

TEST_F(ConditionsEditor, ChoosingAFileRefreshesTheOpenPages) {
  auto stored = Open(L"stored.ANC");
  stored->description = L"Stored";
  stored->preparation.evacuation.SetTimeUnit(EEvacuationTimeUnit::Minutes);
  stored->preparation.tasks.AddNew<FlowTask>();
  ASSERT_TRUE(stored->Save());
  stored.reset();
  folders.AddFile(L"params/empty.ANC", L"Empty");
  Show();
  const Hands page = OpenPage(Preparation);
  const Hands main = Driver::In(window->GetView(0));
  main.Choose(ConditionsFile, "Stored");
  EXPECT_THAT(page.Items(Tasks), ElementsAre("Flow", ""));
  EXPECT_EQ(page.Text(Time), "6");

  main.Choose(ConditionsFile, "Empty");
  EXPECT_EQ(main.Text(ConditionsFile), "Stored");
  EXPECT_EQ(Outline(conditions->preparation.tasks), L"Flow:H2");
}

TEST_F(ConditionsEditor, TheBasicEditorTakesTheConditionsOfAFile) {
  constexpr int kBasicConditions = 11785;
  const auto stored = Open(L"stored.ANC");
  stored->description = L"Stored";
  stored->preparation.tasks.AddNew<SoakTask>();
  ASSERT_TRUE(stored->Save());
  COrdaneSample sample(&folders.manager, HomeFile(L"samples/a.SMP"), EAccessMode::Edit);
  CContainer basic(&sample, false);
  ASSERT_TRUE(basic.CreateAndShow());
  basic.SetModified(false);
  EXPECT_EQ(ui.Text(kBasicConditions), "Analysis Conditions");
  ui.Choose(kBasicConditions, "Stored");
  EXPECT_EQ(Outline(sample.GetAnalysisConditions().preparation.tasks), L"Soak:H2");
  EXPECT_TRUE(basic.IsModified());
}

TEST_F(ConditionsEditor, EvacuationsAreAddedWhereTheTasksNeedThem) {
  CGasAdsAdsorptiveData krypton(&folders.manager, HomeFile(L"params/Kr.ADP"), EAccessMode::Edit);
  krypton.Name = L"Krypton";
  ASSERT_TRUE(krypton.Save());
  Show();
  const TaskList& tasks = conditions->preparation.tasks;
  const Hands page = OpenPage(Preparation);
  ExpectSelector("Flow");
  ExpectTaskDialog(FlowForm, [&] { ui.Enter(TaskTemperature, "350"); });
  page.Press(AddTask);

  ExpectSelector("Soak");
  ExpectTaskDialog(SoakForm, [&] {
    ui.Choose(Gas, "Oxygen");
    ui.Choose(Gas, "Krypton");
    EXPECT_EQ(ui.Text(Gas), "Oxygen");
    ui.Enter(SoakPressure, "100");
    EXPECT_TRUE(ui.Text(SoakBand).contains("100 and 130 mmHg"));
    messages.AnswerNext(EMessageAnswer::Yes);
  });
  ExpectTaskDialog(EvacuationForm, [&] { ui.Enter(Time, "90"); });
  page.Press(AddTask);
  EXPECT_EQ(messages.Count(text::GasNotForPreparation), 1);
  EXPECT_EQ(Outline(tasks), L"Flow:H2 Evac Soak:O2");

  ExpectSelector("Leak Test");
  ExpectTaskDialog(LeakForm, [&] { messages.AnswerNext(EMessageAnswer::Yes); });
  ExpectTaskDialog(
      EvacuationForm, [] {}, form::CancelButton);
  page.Press(AddTask);
  EXPECT_EQ(Outline(tasks), L"Flow:H2 Evac Soak:O2 Evac Leak");
  EXPECT_THAT(page.Items(Tasks, 4), ElementsAre("60", "90", "60", "60", "", ""));

  page.Choose(Tasks, 1);
  Driver::Screenshot("preparation", window->GetChild(0));
  EXPECT_TRUE(page.Text(Description).contains("90 min"));
  page.Press(DeleteTask);
  EXPECT_EQ(messages.Count(text::EvacuationNeededBetweenGases), 1);
  page.Choose(Tasks, 2);
  page.Press(DeleteTask);
  EXPECT_EQ(Outline(tasks), L"Flow:H2 Evac Evac Leak");
}

TEST_F(ConditionsEditor, CancellingKeepsTheTasksAndTheGas) {
  Show();
  TaskList& tasks = conditions->preparation.tasks;
  tasks.AddNew<FlowTask>();
  const Hands page = OpenPage(Preparation);
  ExpectSelector("Soak");
  ExpectTaskDialog(
      SoakForm, [] {}, form::CancelButton);
  page.Press(AddTask);
  EXPECT_EQ(Outline(tasks), L"Flow:H2");

  // Cancel offers to keep what was typed.
  for (const auto& [answer, duration] : {std::pair{EMessageAnswer::No, "60"}, {EMessageAnswer::Yes, "15"}}) {
    messages.AnswerNext(answer);
    ExpectTaskDialog(
        FlowForm, [&] { ui.Type(Duration, "15"); }, form::CancelButton);
    page.DoubleClick(Tasks, 0);
    EXPECT_EQ(page.Items(Tasks, 4).front(), duration);
  }

  page.Choose(BackfillGas, "Helium");
  messages.AnswerNext(EMessageAnswer::Yes);
  page.Press(ClearTasks);
  EXPECT_EQ(tasks.GetCount(), 0);
  messages.AnswerNext(EMessageAnswer::No);
  page.Press(ContainerBar::CloseButton);
  EXPECT_EQ(Outline(tasks), L"Flow:H2");
  EXPECT_EQ(conditions->preparation.backfillGas.Formula, L"H2");
}

TEST_F(ConditionsEditor, TheEquilibrationBandsKeepRising) {
  constexpr int kBands = 14520;
  Show();
  const Hands page = OpenPage(Equilibration);
  const auto bands = [&] {
    std::vector<std::pair<double, int>> values;
    for (const auto& entry : conditions->equilibration.GetEntries())
      values.emplace_back(entry.pressure, entry.interval);
    return values;
  };
  using testing::Pair;
  EXPECT_FALSE(page.IsEnabled(CKQGridSubEditor::AppendButton));
  page.ClickCell(kBands, 0, 0);
  page.Press(CKQGridSubEditor::InsertButton);
  page.EnterCell(kBands, 0, 0, "900");
  EXPECT_TRUE(page.IsCellMarked(kBands, 0, 0));
  EXPECT_THAT(bands(), ElementsAre(Pair(450, 5), Pair(900, 5)));

  page.EnterCell(kBands, 0, 0, "100");
  page.EnterCell(kBands, 1, 0, "400");
  page.EnterCell(kBands, 1, 1, "20");
  page.Press(CKQGridSubEditor::AppendButton);
  page.Press(CKQGridSubEditor::AppendButton);
  Driver::Screenshot("equilibration", window->GetChild(0));
  page.ClickCell(kBands, 1, 0);
  page.Press(CKQGridSubEditor::DeleteButton);
  EXPECT_THAT(bands(), ElementsAre(Pair(100, 5), Pair(700, 20), Pair(900, 20)));
}

TEST_F(ConditionsEditor, TheAdsorptiveCannotBeChosenWhileItsPageIsOpen) {
  Show();
  const Hands page = OpenPage(AdsorptivePage);
  OpenPage(AdsorptivePage);
  EXPECT_EQ(window->GetChild(1), nullptr);
  const Hands main = Driver::In(window->GetView(0));
  EXPECT_FALSE(main.IsEnabled(Adsorptive));
  page.Press(ContainerBar::SaveButton);
  EXPECT_TRUE(main.IsEnabled(Adsorptive));
  OpenPage(AdsorptivePage);  // The window must be able to end with it.
}

TEST_F(ConditionsEditor, TheFilesOfOtherProductsGetTheirOwnFields) {
  Show(L"6190");
  ui.Enter(Interval, "12");
  EXPECT_EQ(conditions->GetEquilibrationInterval().GetValue(), 12);
  EXPECT_TRUE(OpenPage(Dosing).IsVisible(148));
  window.reset();
  conditions.reset();

  Show(L"8261 Ligar");
  EXPECT_FALSE(ui.IsVisible(Interval) || ui.IsVisible(Equilibration));
  const Hands page = OpenPage(Termination);
  page.SetChecked(14500, false);
  EXPECT_FALSE(page.IsEnabled(12661));
}

TEST_F(ConditionsEditor, AnAnalysedSampleCanOnlyBeViewed) {
  COrdaneSample sample(&folders.manager, HomeFile(L"samples/a.SMP"), EAccessMode::Edit);
  CAnalysisConditions& analysed = sample.GetAnalysisConditions();
  analysed.preparation.tasks.AddNew<FlowTask>();
  sample.SetTypeWord(sample_status::Complete);
  window = std::make_unique<CContainer>(&analysed, false);
  ASSERT_TRUE(window->CreateAndShow());
  for (const int id :
       std::initializer_list<int>{ConditionsFile, Adsorptive, RepeatTime, CKQGridSubEditor::AppendButton, InsertRange})
    EXPECT_FALSE(ui.IsEnabled(id)) << id;

  const Hands page = OpenPage(Preparation);
  EXPECT_FALSE(page.IsEnabled(AddTask) || page.IsEnabled(Time));
  page.Choose(Tasks, 0);
  ExpectTaskDialog(FlowForm, [&] { EXPECT_FALSE(ui.IsEnabled(Gas) || ui.IsEnabled(Duration)); });
  page.Press("View");
  EXPECT_FALSE(window->GetChild(0)->IsModified());
  window.reset();
}

}  // namespace
