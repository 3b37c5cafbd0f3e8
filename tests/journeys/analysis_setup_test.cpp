#include "texts/analysis_setup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <set>

#include "analysis/samples/sequence_port_values.h"
#include "analysis/ui/setup/analysis_edit_step_view.h"
#include "analysis/ui/setup/analysis_samples_sub_editor.h"
#include "analysis/ui/setup/sequence_analysis_view.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "instrument/status/instrument.h"
#include "instrument/unit/instrument_system_5917.h"
#include "samples/sample_status.h"
#include "samples/ui/sample_forms.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/analysis_journey.h"
#include "support/captured_messages.h"
#include "support/environment.h"
#include "texts/file_selector.h"
#include "texts/grids.h"
#include "texts/samples.h"
#include "texts/windows.h"

namespace {

using namespace port_control;
using enum CSequenceAnalysisView::Control;
using testing::HasSubstr;

class AnalysisSetUp : public AnalysisJourney {
 protected:
  enum Column { FreeSpace, Tube, Total, Mass, FirstStep };

  AnalysisSetUp() { Start(); }

  static double MassOf(const CStr& name) { return ReadSample(name)->GetSampleInformation().Mass.GetSampleMass(); }
  static std::string FileOn(int port) { return Window().Text(FirstFile + port).toStdString(); }

  void AddStepWith(int port, const CStr& name) {
    Window().Press(AddStep);
    Assign(port, name);
    Window().Press("OK");
  }
};

TEST_F(AnalysisSetUp, ASequenceIsSavedOpenedAndRunButNeverRunAgain) {
  const auto chooseFile = [&] { ChooseFile(test::HomeFile(L"two.SEQ").GetPath().ToQString()); };
  Menu({"Unit 1", "Sequence Analysis"});
  AddStepWith(0, L"first");
  Window().Press(AddStep);
  Assign(0, L"second");
  Assign(3, L"third");
  Window().Enter(FirstSampleMass + 3, "0.25");
  Screenshot("step", AnalysisWindow());
  Window().Press("OK");
  EXPECT_EQ(Window().CellText(Steps, 3, FirstStep).trimmed(), "");
  EXPECT_EQ(Window().CellText(Steps, 3, FirstStep + 1).trimmed(), "X");
  Window().EnterCell(Steps, 0, Total, "12.5");
  Window().EnterCell(Steps, 0, Mass, "0.7");
  EXPECT_EQ(Window().CellText(Steps, 0, Tube).toDouble(), 11.8);
  Window().ClickCell(Steps, 0, FirstStep + 1);
  EXPECT_THAT(Window().Text(Summary).toStdString(), HasSubstr("third.SMP"));
  Screenshot("sequence", AnalysisWindow());
  OnDialog(chooseFile);
  Window().Press(SaveSequence);

  // The values of another sequence must not stick to the ports.
  OnMessage(text::ConfirmDeleteAllRows, "Yes");
  Window().Press(ClearAll);
  AddStepWith(0, L"other");
  Window().EnterCell(Steps, 0, Mass, "3");
  OnMessage(text::ConfirmReplaceSequence, "Yes");
  OnDialog(chooseFile);
  Window().Press(OpenSequence);
  StartRun();
  ASSERT_TRUE(RunToEnd());
  for (const auto& [name, mass] : {std::pair{L"first", 0.7}, {L"second", 0.7}, {L"third", 0.25}}) {
    EXPECT_EQ(CountPoints(name), 2 * kTargets);
    EXPECT_EQ(ReadSample(name)->GetTypeWord(), sample_status::Complete);
    EXPECT_DOUBLE_EQ(MassOf(name), mass);
  }
  EXPECT_EQ(CountPoints(L"other"), 0);

  OnDialog(chooseFile);
  Window().Press(OpenSequence);
  ExpectRefusal(text::SampleHoldsData);
}

// A mass that would show as 0.0000 without being 0 is refused where an analysis is set up too, in a port's row as in
// a cell of the sequence, and the cell keeps the mass that it holds.
TEST_F(AnalysisSetUp, AMassThatWouldShowAs0IsRefusedOnEveryPort) {
  Menu({"Unit 1", "Sequence Analysis"});
  Window().Press(AddStep);
  Assign(0, L"tiny");
  Window().Enter(FirstSampleMass, "0.00001");
  EXPECT_TRUE(Window().IsMarked(FirstSampleMass));
  Window().Enter(FirstSampleMass, "0.5");
  EXPECT_FALSE(Window().IsMarked(FirstSampleMass));
  Window().Press("OK");
  Window().EnterCell(Steps, 0, Mass, "0.00001");
  EXPECT_TRUE(Window().IsCellMarked(Steps, 0, Mass));
  EXPECT_EQ(GetSequencePortValues()[0].sampleMass.GetValue(), 0.5);
  Window().EnterCell(Steps, 0, Mass, "0.0001");
  EXPECT_FALSE(Window().IsCellMarked(Steps, 0, Mass));
  EXPECT_EQ(GetSequencePortValues()[0].sampleMass.GetValue(), 0.0001);
}

TEST_F(AnalysisSetUp, StepsAreInsertedEditedAndDeleted) {
  Menu({"Unit 1", "Sequence Analysis"});
  AddStepWith(4, L"a");
  Window().Press(InsertStep);
  Assign(2, L"a");
  OnMessage(text::SampleAssignedTwice);
  Window().Press("OK");
  ASSERT_TRUE(FindView(CAnalysisEditStepView::kForm));
  Assign(2, L"b");
  Window().Press("OK");
  EXPECT_EQ(Window().CellText(Steps, 2, FirstStep).trimmed(), "X");

  Window().Press(EditStep);
  Window().Press(FirstRemove + 4);
  Assign(5, L"c");
  Window().Press("Cancel");
  EXPECT_EQ(Window().CellText(Steps, 4, FirstStep + 1).trimmed(), "X");
  EXPECT_EQ(Window().CellText(Steps, 5, FirstStep + 1).trimmed(), "");

  Window().ClickCell(Steps, 0, FirstStep);
  Window().Press(DeleteStep);
  EXPECT_EQ(Window().CellText(Steps, 4, FirstStep).trimmed(), "X");
  EXPECT_TRUE(SampleFile(L"b").Exists());
}

TEST_F(AnalysisSetUp, RefusesWhatCannotRun) {
  MakeSample(L"argon", [](COrdaneSample& sample) { sample.GetAnalysisConditions().adsorptive.Formula = L"Ar"; });
  MakeSample(L"empty", [](COrdaneSample& sample) { sample.GetAnalysisConditions().pressureTable.RemoveAll(); });
  MakeSample(L"held");
  Menu({"Unit 1", "Sample Analysis"});
  EXPECT_FALSE(GetWizard().IsButtonActive(wizard_button::Next));
  Assign(0, L"argon");
  Window().Type(FirstSampleMass, "5000");
  EXPECT_FALSE(GetWizard().IsButtonActive(wizard_button::Next));
  Window().Enter(FirstSampleMass, "1");
  ExpectRefusal(text::GasNotOnInlet);
  Assign(1, L"empty");
  ExpectRefusal(text::TaskGasesDiffer);
  Window().Press(FirstRemove);
  ExpectRefusal(text::NoTargetPressures);

  const COrdaneSample held(&GetFileSubsystem()->GetFileManager(), SampleFile(L"held"), EAccessMode::Edit);
  for (const auto& [name, reason] :
       {std::pair{L"empty", text::SampleAssignedTwice}, {L"held", text::SampleBusyForEditing}}) {
    OnDialog([&] { ChooseFile(SampleFile(name).GetPath().ToQString()); });
    OnMessage(reason);
    Window().Press(FirstBrowse + 2);
    EXPECT_EQ(FileOn(2), "");
  }
}

TEST_F(AnalysisSetUp, EachNewSampleNamedByBrowseGetsAnIdentificationOfItsOwn) {
  Menu({"Unit 1", "Sample Analysis"});
  for (int port = 0; const wchar_t* name : {L"first", L"second", L"third"}) Assign(port++, name);
  std::set<std::wstring> identifications;
  for (const wchar_t* name : {L"first", L"second", L"third"})
    identifications.insert(ReadSample(name)->GetLabel().Str());
  EXPECT_EQ(identifications.size(), 3u) << CStr(*identifications.begin()).ToUtf8();
  EXPECT_FALSE(identifications.contains(L"$"));
}

TEST_F(AnalysisSetUp, BrowseProposesTheNameOfTheSavedNamingWhenItsChangesAreDropped) {
  Menu({"Options", "Sample Naming"});
  Enter(sample_control::SequenceNumber, "000-500");
  Menu({"Unit 1", "Sample Analysis"});
  QString proposed;
  OnMessage(text::SaveChanges, "&No");
  OnDialog([&] { proposed = ChooseProposedFile(); });
  OnMessage(text::SelectorConfirmCreate);
  Window().Press(FirstBrowse);

  // The dropped number names neither the file nor the sample in it.
  EXPECT_THAT(proposed.toStdString(), testing::EndsWith("/000-000.SMP"));
  EXPECT_THAT(FileOn(0), testing::EndsWith("000-000.SMP"));
  EXPECT_EQ(ReadSample(L"000-000")->GetLabel(), L"000-000");
}

TEST_F(AnalysisSetUp, SamplesFromAMethodAreNamedByTheSavedNamingWhenItsChangesAreDropped) {
  Menu({"Options", "Sample Naming"});
  Enter(sample_control::SequenceNumber, "000-900");
  Menu({"Unit 1", "Sample Analysis"});
  OnMessage(text::SaveChanges, "&No");
  Window().Choose(Method, "Default");
  EXPECT_THAT(FileOn(0), testing::EndsWith("/000-000.SMP"));
  EXPECT_THAT(FileOn(5), testing::EndsWith("/000-005.SMP"));
}

TEST_F(AnalysisSetUp, ADoubleClickOnStartStartsOnceAndGoesBackNowhere) {
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"first");
  QAbstractButton* start = nullptr;
  for (auto* button : AnalysisWindow()->findChildren<QAbstractButton*>())
    if (button->isVisible() && button->text().remove('&') == "Start") start = button;
  ASSERT_TRUE(start);
  QWidget& bar = *start->parentWidget();
  const QPoint place = start->geometry().center();
  // The times of a double click, as the window system gives them: the second press comes 100 ms after the first.
  const auto send = [&](QEvent::Type type, std::uint64_t time) {
    QWidget* under = bar.childAt(place);
    ASSERT_TRUE(under);
    QMouseEvent event(type, under->mapFrom(&bar, place), under->mapToGlobal(under->mapFrom(&bar, place)),
                      Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    event.setTimestamp(time);
    QApplication::sendEvent(under, &event);
    Settle();
  };
  send(QEvent::MouseButtonPress, 10'000);
  send(QEvent::MouseButtonRelease, 10'050);
  ASSERT_EQ(State(), Wizard::SetUpElevators);
  send(QEvent::MouseButtonPress, 10'100);
  send(QEvent::MouseButtonDblClick, 10'100);
  send(QEvent::MouseButtonRelease, 10'150);
  EXPECT_EQ(State(), Wizard::SetUpElevators) << "the second click went on or back";

  // A click of its own, later, does what it says.
  send(QEvent::MouseButtonPress, 20'000);
  send(QEvent::MouseButtonRelease, 20'050);
  EXPECT_EQ(State(), Wizard::SelectSamples);
}

TEST_F(AnalysisSetUp, ARowFollowsTheWindowOfItsSample) {
  const auto sampleWindow = [] { return MainFrame().GetDocWindows().back(); };
  Menu({"Unit 1", "Sample Analysis"});
  Window().Press(FirstNew);
  EXPECT_FALSE(Window().IsEnabled(FirstBrowse));
  OnDialog([&] { ChooseFile("renamed.SMP"); });
  Press("Save As");
  EXPECT_THAT(FileOn(0), HasSubstr("renamed.SMP"));
  EXPECT_FALSE(Window().IsEnabled(FirstSampleMass));
  ASSERT_TRUE(Close(sampleWindow()));

  // Saved only as its window closes.
  Window().Press(FirstNew + 1);
  OnMessage(text::SaveChanges, "Yes");
  OnDialog([&] { ChooseFile("late.SMP"); });
  ASSERT_TRUE(Close(sampleWindow()));
  EXPECT_THAT(FileOn(1), HasSubstr("late.SMP"));

  Window().Enter(FirstSampleMass, "0.5");
  Window().Enter(FirstWarmFreeSpace, "11");
  Window().Enter(FirstWarmFreeSpace + 1, "12");
  Window().Press(FirstOpen);
  EXPECT_EQ(MassOf(L"renamed"), 0.5);
  ASSERT_TRUE(Close(sampleWindow()));
  Screenshot("samples", AnalysisWindow());
  Window().Press(FirstOpen + 1);
  Window().Press("Start");
  Screenshot("elevators", AnalysisWindow());
  EXPECT_EQ(State(), Wizard::SetUpElevators);
  EXPECT_TRUE(MainFrame().GetDocWindows().empty());
  for (const auto& [name, volume] : {std::pair{L"renamed", 11}, {L"late", 12}})
    EXPECT_EQ(ReadSample(name)->GetAnalysisConditions().freeSpace.GetFirstFreeSpace().GetValue(), volume);
}

TEST_F(AnalysisSetUp, WaitsForTheElevatorsOfHeatedPortsOnly) {
  MakeSample(L"bath", [](COrdaneSample& sample) {
    sample.GetAnalysisConditions().temperature.controlType = ETemperatureControlType::External;
  });
  CManualState& analyzer = Unit().GetInstrument().GetManualState();
  for (const int port : {1, 4}) analyzer.LowerElevator(port);
  Advance(20'000);
  Menu({"Unit 1", "Sample Analysis"});
  Assign(1, L"heated");
  Assign(4, L"bath");
  Window().Press("Start");
  ASSERT_EQ(State(), Wizard::SetUpElevators);
  EXPECT_FALSE(GetWizard().IsButtonActive(wizard_button::Next));
  analyzer.RaiseElevator(1);
  EXPECT_TRUE(AdvanceUntil([] { return GetWizard().IsButtonActive(wizard_button::Next); }, 20'000));
}

TEST_F(AnalysisSetUp, AMethodGivesEveryPortANewSampleAndKeepsTheOld) {
  MakeSample(L"model", [](COrdaneSample& sample) {
    sample.SetLabel(L"Single isotherm");
    sample.GetAnalysisConditions().repeatAnalysis = false;
    EXPECT_TRUE(sample.SaveTo(test::HomeFile(L"methods/single.MTH")));
  });
  Menu({"Unit 1", "Sample Analysis"});
  Assign(2, L"old");
  Window().Choose(Method, "Single isotherm");
  Screenshot("method", AnalysisWindow());
  std::set<CStr> names;
  for (int port = 0; std::cmp_less(port, kAnalyzerPorts); ++port)
    names.insert(CFileSpec(CStr(Window().Text(FirstFile + port))).GetBaseName());
  EXPECT_EQ(names.size(), kAnalyzerPorts);
  for (const CStr& name : names) EXPECT_FALSE(ReadSample(name)->GetAnalysisConditions().repeatAnalysis);
  EXPECT_TRUE(ReadSample(L"old")->GetAnalysisConditions().repeatAnalysis);

  Window().Choose(Method, "Default");
  EXPECT_FALSE(names.contains(CFileSpec(CStr(Window().Text(FirstFile))).GetBaseName()));
  Window().Press("Start");
  EXPECT_EQ(State(), Wizard::SetUpElevators);
}

}  // namespace
