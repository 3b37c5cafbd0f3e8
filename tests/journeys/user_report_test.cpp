#include <gmock/gmock.h>

#include <QPushButton>
#include <QTest>

#include "analysis/ui/setup/analysis_select_samples_view.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/entered_data.h"
#include "chemisorption_reports/ordane_report_gen.h"
#include "chemisorption_reports/ui/isotherm_editor.h"
#include "foundation/profile.h"
#include "python_reports/chemisorption/ligar_user_def_report_type.h"
#include "python_reports/chemisorption/ui/udr_ligar_interactive_edit.h"
#include "python_reports/ui/script_wait_dialog.h"
#include "python_reports/ui/udr_editor.h"
#include "python_reports/ui/udr_interactive_parts.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_wait.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "report_views/report_frame.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/analysis_journey.h"
#include "support/mouse.h"
#include "support/report_text.h"
#include "texts/analysis.h"
#include "texts/python_reports.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container_bar.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

namespace {

constexpr int kReportList = 1221;
constexpr int kEditReport = 1220;

SUDRLigarState& StateOf(COrdaneSample& sample) {
  CReportTypeBase* type = sample.GetReportOptions().GetReportList().FindById(report_id::ChemUserDefined);
  return *dynamic_cast<CLigarUserDefReportType&>(*type).GetState();
}

/// Makes these scripts the sample's only report, each titled by its number.
void UseScripts(COrdaneSample& sample, const std::vector<CStr>& scripts) {
  sample.GetReportOptions().ClearSelection();
  sample.GetReportOptions().AddSelected(report_id::ChemUserDefined);
  SUDRLigarState& state = StateOf(sample);
  for (int slot = 0; const CStr& script : scripts) {
    state.configs[slot]->ChooseScript(state.scripts->Add(L"script", L"import tvx\n" + script));
    state.configs[slot]->title = std::to_wstring(slot + 1);
    ++slot;
  }
}

/// The text of each report on the screen.
std::vector<std::string> ShownReports() {
  std::vector<std::string> texts;
  for (QWidget* widget : QApplication::allWidgets()) {
    const auto* frame = dynamic_cast<CReportFrame*>(widget);
    if (!frame || !frame->isVisible()) continue;
    std::string& text = texts.emplace_back();
    for (const auto& page : frame->GetModel().GetPages()) text += test::TextOf(*page);
  }
  return texts;
}

using UserReportInAnalysis = AnalysisJourney;

class UserReport : public Journey {
 protected:
  static CFileSpec Path(const CStr& name = L"a.SMP") { return test::HomeFile(L"samples/" + name); }

  static std::unique_ptr<COrdaneSample> Open(EAccessMode mode, const CStr& name = L"a.SMP") {
    return std::make_unique<COrdaneSample>(&GetFileSubsystem()->GetFileManager(), Path(name), mode);
  }

  /// A sample with these points, whose only report runs these scripts.
  static std::unique_ptr<COrdaneSample> MakeSample(const std::wstring& points, const std::vector<CStr>& scripts = {},
                                                   const CStr& name = L"a.SMP") {
    auto sample = Open(EAccessMode::Edit, name);
    EXPECT_EQ(sample->GetCollectedData().ParseImportText(L"Pressure (mmHg)  Quantity (cm3/g STP)\n" + points),
              EImportError::None);
    MarkAsEntered(*sample);
    UseScripts(*sample, scripts);
    EXPECT_TRUE(sample->Save());
    return sample;
  }

  /// Q = 2 * 0.05 P / (1 + 0.05 P), without a repeat analysis.
  static std::wstring LangmuirPoints() { return L"5 0.4\n20 1\n30 1.2\n60 1.5\n80 1.6\n180 1.8\n380 1.9\n"; }
};

}  // namespace

TEST_F(UserReport, TheExampleScriptIsAddedInTheEditorAndTravelsWithItsSample) {
  Start();
  MakeSample(LangmuirPoints());
  const CFileSpec script = test::HomeFile(L"python/langmuir_fit.py");

  OpenFile(Path());
  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Report Options");
  Choose(kReportList, "User-defined");
  Press(kEditReport);
  QWidget* editor = FindView(CLigarUserDefReportType::kTemplateId);
  ASSERT_TRUE(editor);
  EXPECT_FALSE(In(editor).IsEnabled(CUDREditor::Title));
  OnDialog([&] { ChooseFile(script.GetPath().ToQString()); });
  In(editor).Press(CUDRScriptsSubEditor::Add);
  In(editor).Choose(CUDREditor::Script, 1);
  In(editor).Enter(CUDREditor::Title, "Mine");
  Screenshot("user_report_options", &MainFrame());
  const CFileSpec refused = test::HomeFile(L"python/big_endian.py");
  test::WriteFile(refused, "\xFE\xFF");
  OnDialog([&] { ChooseFile(refused.GetPath().ToQString()); });
  OnMessage(text::ScriptFileBigEndian);
  In(editor).Press(CUDRScriptsSubEditor::Replace);
  Press("OK");
  Press("Save");
  Press(ContainerBar::ReportButton);
  Screenshot("user_report_pages", &MainFrame());
  Stop();

  ASSERT_TRUE(script.Delete());
  Start();
  CReportModel model;
  Open(EAccessMode::Read)->FillReport(model);
  ASSERT_THAT(test::PageNames(model),
              ElementsAre("Mine : Langmuir Fit", "Mine : Langmuir Points", "Mine : Langmuir Results"));
  const auto& graph = dynamic_cast<CReportGraphData&>(*model.GetPages()[0]->GetItems().back());
  EXPECT_EQ(graph.GetCurve(0)->GetPointCount(), 7);
  EXPECT_THAT(test::TextOf(*model.GetPages()[1]), HasSubstr("60.000 1.50000 1.50000"));
  EXPECT_THAT(test::TextOf(*model.GetPages()[2]), AllOf(HasSubstr("capacity: 2.0000 ±"), HasSubstr("b: 0.05000 ±")));
}

TEST_F(UserReport, ScriptsSeeTheirRangeOverlaysAndMetalsAndRunAfterOneThatFailed) {
  Start();
  MakeSample(L"100 5\n200 6\n", {}, L"overlay.SMP");
  const CStr show = L"\ntvx.summary('S').add('s', ['seen'], [str(seen)])";
  const auto sample =
      MakeSample(L"100 3\n200 4\n300 5\nRepeat: Pressure (mmHg)  Quantity (cm3/g STP)\n100 1\n200 1.5\n300 2\n",
                 {L"\n1 / 0",
                  L"seen = tvx.chem_isotherm('repeat'), tvx.chem_isotherm('difference'), tvx.chem_overlay(1)\n"
                  L"seen = [round(value, 9) for branch in seen for column in branch for value in column]" +
                      show,
                  L"seen = tvx.adsorptive_data()[4], tvx.metal_composition(), "
                  L"tvx.metal_composition('platinum', 'stoichiometry Hydrogen')" +
                      show,
                  L"tvx.chem_overlay(1)"});
  sample->GetReportOptions().GetOverlays().SetNames({Path(L"overlay.SMP").GetPath()});
  StateOf(*sample).configs[1]->useOverlays = true;
  StateOf(*sample).configs[1]->range.Set(250, 150, false);
  MetalTable& metals = sample->GetSampleInformation().GetMetalTable();
  metals.SetDefaults();
  metals[metals.FindByName(L"platinum")].percentOfSample.SetValue(1);

  CReportModel model;
  sample->FillReport(model);
  ASSERT_EQ(model.GetPages().size(), 4u);
  EXPECT_THAT(test::TextOf(*model.GetPages()[0]), AllOf(HasSubstr("ZeroDivisionError"), HasSubstr("line 3")));
  EXPECT_THAT(test::TextOf(*model.GetPages()[1]), HasSubstr("[200.0, 1.5, 200.0, 2.5, 200.0, 6.0]"));
  EXPECT_THAT(test::TextOf(*model.GetPages()[2]), HasSubstr("('Hydrogen', ['platinum'], 2.0)"));
  EXPECT_THAT(test::TextOf(*model.GetPages()[3]), HasSubstr("chem_isotherm")) << "It did not ask for overlays";
  EXPECT_THAT(test::TextOf(*model.GetPages()[3]), Not(HasSubstr("ZeroDivisionError"))) << "another script's error";
}

TEST_F(UserReport, ResultsFollowTheDraggedRangeAlsoWhenTheCurvesChange) {
  Start();
  MakeSample(LangmuirPoints(), {L"p, q = tvx.chem_isotherm()\n"
                                L"tvx.graph('Each point', 'P', 'Q')\n"
                                L"for point in zip(p, q): tvx.graph.add('', *point)\n"
                                L"tvx.summary().add('Range', ['Points:'], [len(p)])",
                                L"tvx.summary().add('Other', ['Second script:'], ['ran'])"});
  OpenFile(Path());
  Choose(ContainerBar::ModeSelector, "1");
  auto* editor = dynamic_cast<CUDRLigarInteractiveEdit*>(FindView(UDRInteractiveForm().GetId()));
  ASSERT_TRUE(editor);
  Screenshot("user_report_interactive", &MainFrame());
  CReportGraphRangeWin& isotherm = *editor->GetRangeWindow();
  const auto expectPoints = [&](size_t count) {
    EXPECT_EQ(editor->GetGraph(CInteractive::TopLeft)->GetCurves().size(), count);
    EXPECT_THAT(test::TextOf(*editor->GetReportModel().FindPage(L"Range")),
                HasSubstr("Points: " + std::to_string(count)));
  };
  expectPoints(7);
  test::Drag(isotherm, isotherm.GetPlotArea().topRight() + QPointF(-1, 20), isotherm.ToPixel(120, 1));
  expectPoints(5);
  test::Drag(isotherm, isotherm.ToPixel(120, 1), isotherm.ToPixel(280, 1));
  expectPoints(6);

  Press("Save");
  Press(ContainerBar::ReportButton);
  EXPECT_THAT(ShownReports(), ElementsAre(AllOf(HasSubstr("Points: 6"), HasSubstr("Second script: ran"))));
  Restart();
  EXPECT_NEAR(StateOf(*Open(EAccessMode::Read)).configs[0]->range.GetTo(), 280, 3);
}

TEST_F(UserReport, NoDifferenceIsMadeUpWhereTheRepeatDoesNotReach) {
  Start();
  const CStr script =
      L"tvx.summary().add('s', ['seen'], [str([round(q, 9) for q in tvx.chem_isotherm('difference')[1]])])";
  const auto sample = MakeSample(
      L"100 3\n200 4\n900 5\nRepeat: Pressure (mmHg)  Quantity (cm3/g STP)\n100 1\n200 1.5\n210 2\n", {script, script});
  StateOf(*sample).configs[1]->range.Set(0, 500, false);
  CReportModel model;
  sample->FillReport(model);
  ASSERT_EQ(model.GetPages().size(), 2u);
  EXPECT_THAT(test::TextOf(*model.GetPages()[0]), HasSubstr("seen []"));
  EXPECT_THAT(test::TextOf(*model.GetPages()[1]), HasSubstr("seen [2.0, 2.5]"));
}

TEST_F(UserReport, AScriptThatRunsLongShowsItsWaitWhoseCancelStopsItAlone) {
  Start();
  const CFileSpec marker = test::HomeFile(L"running.txt");
  MakeSample(LangmuirPoints(), {L"open('" + marker.GetPath() + L"', 'w').close()\nwhile True: pass\n",
                                L"tvx.summary().add('Other', ['Second script:'], ['ran'])"});
  OpenFile(Path());
  QPointer<QWidget> wait;
  // A window of the program's, elsewhere on the screen.
  QPushButton elsewhere("Elsewhere");
  int clicks = 0;
  ::QObject::connect(&elsewhere, &QPushButton::clicked, [&] { ++clicks; });
  elsewhere.show();
  PostedCalls posted;
  const std::function<void()> whileTheScriptRuns = [&] {
    if (!marker.Exists()) return posted.Post(whileTheScriptRuns);
    EXPECT_FALSE(FindView(kScriptWaitForm)) << "a short wait shows nothing";
    Advance(CAwaitedJob::kShowWaitAfterMs);
    wait = FindView(kScriptWaitForm);
    ASSERT_TRUE(wait);
    Screenshot("script_wait", wait);
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    EXPECT_EQ(clicks, 0) << "the operator's input reached another window during the wait";
    In(wait).Press("Cancel");
  };
  posted.Post(whileTheScriptRuns);
  Press(ContainerBar::ReportButton);

  EXPECT_FALSE(wait) << "the wait outlived its script";
  QTest::mouseClick(&elsewhere, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(ShownReports(), ElementsAre(AllOf(HasSubstr(CStr(text::ScriptCancelled).ToUtf8()),
                                                Not(HasSubstr("had not ended")), HasSubstr("Second script: ran"))));
}

TEST_F(UserReportInAnalysis, ARunEndsWhileAScriptDoesNotAndLosesNothing) {
  constexpr int kLimitSeconds = 600;
  Start();
  ASSERT_TRUE(WriteProfileIntAt(GetSettingsFile(), EProfileSection::Public, L"ScriptTimeLimit", kLimitSeconds));
  const CFileSpec marker = test::HomeFile(L"running.txt");
  // Only its first run is endless.
  const CStr script = L"import os\nmarker = '" + marker.GetPath() +
                      L"'\nif not os.path.exists(marker):\n open(marker, 'w').close()\n while True: pass\n"
                      L"tvx.summary().add('s', ['Points:'], [len(tvx.chem_isotherm('repeat')[0])])";
  Menu({"Unit 1", "Sample Analysis"});
  for (int port = 0; const wchar_t* name : {L"a", L"b"}) {
    MakeSample(name, [&](COrdaneSample& sample) { UseScripts(sample, {script}); });
    Assign(port++, name);
  }
  OnDialog([&] {
    SetChecked(destination_control::kReport.onSwitch, true);
    Press("OK");
  });
  Window().Press(CAnalysisSelectSamplesView::kReportButton);
  StartRun();

  ASSERT_TRUE(RunUntil([] { return CountPoints(L"a") >= 2; }));
  OpenFile(SampleFile(L"a"));
  const QPointer editor = dynamic_cast<IsothermEditor*>(FindView(IsothermEditor::kTemplateId));
  ASSERT_TRUE(editor);
  ASSERT_TRUE(RunUntil([] { return CountPoints(L"a") >= 5; }));
  EXPECT_THAT(test::TextOf(*editor->GetReportModel().FindPage(L"Isotherm Table")), HasSubstr("260.0"));
  Screenshot("isotherm_editor_in_analysis", &MainFrame());

  const auto isComplete = [] {
    return std::ranges::all_of(std::array{L"a", L"b"}, [](const wchar_t* name) {
      return ReadSample(name)->GetTypeWord() == sample_status::Complete;
    });
  };
  PostedCalls posted;
  const std::function<void()> whileTheScriptRuns = [&] {
    if (!marker.Exists()) return posted.Post(whileTheScriptRuns);
    EXPECT_TRUE(RunUntil(isComplete));
    Advance(10'000);
    EXPECT_TRUE(ReportWait::IsActive());
    EXPECT_TRUE(ShownReports().empty());
    EXPECT_TRUE(editor) << "the sample was closed under its report";
    test::Clock().Jump(std::chrono::seconds(kLimitSeconds));
  };
  posted.Post(whileTheScriptRuns);
  Press(ContainerBar::ReportButton);

  ASSERT_TRUE(RunToEnd());
  EXPECT_THAT(ShownReports(), UnorderedElementsAre(AllOf(HasSubstr("had not ended"), HasSubstr("line 6")),
                                                   HasSubstr("Points: 10"), HasSubstr("Points: 10")));
  for (const wchar_t* name : {L"a", L"b"}) {
    EXPECT_EQ(CountPoints(name), 2 * kTargets);
    EXPECT_EQ(CountLogged(name, text::LogAnalysisFinished), 1);
  }
}

// The program hands a script the quantities per gram only where the mass is above 0, and the whole sample's
// otherwise; the shipped Langmuir script heads them so. Its points are Q = 2 · 0.05 P / (1 + 0.05 P) as they stand, a
// capacity of 2 cm³ STP for the whole sample, or 2 / 0.5 = 4 cm³/g STP of 0.5 g.
TEST_F(UserReport, TheExampleScriptHeadsItsQuantitiesAsTheWholeSamplesWithoutAMass) {
  Start();
  const std::string script = test::ReadText(test::HomeFile(L"python/langmuir_fit.py"));
  ASSERT_FALSE(script.empty());
  const auto sample = MakeSample(LangmuirPoints(), {CStr::FromUtf8(script)});
  const struct {
    double mass;
    const char* unit;
    const char* capacity;
  } cases[] = {
      {0.5, "cm³/g STP", "capacity: 4.0000 ± "},
      {0, "cm³ STP", "capacity: 2.0000 ± "},
      {-0.5, "cm³ STP", "capacity: 2.0000 ± "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mass);
    sample->GetSampleInformation().Mass.SetSampleMass(c.mass);
    CReportModel model;
    sample->FillReport(model);
    ASSERT_THAT(test::PageNames(model), ElementsAre("1 : Langmuir Fit", "1 : Langmuir Points", "1 : Langmuir Results"));
    const QString unit = QString::fromUtf8(c.unit);
    EXPECT_THAT(test::PageHeadings(*model.GetPages()[0]), testing::Contains("Quantity Adsorbed (" + unit + ")"));
    EXPECT_THAT(test::PageHeadings(*model.GetPages()[1]),
                testing::IsSupersetOf({"Measured (" + unit + ")", "Fitted (" + unit + ")"}));
    const QStringList capacity = test::PageRows(*model.GetPages()[2]).filter(c.capacity);
    ASSERT_EQ(capacity.size(), 1) << test::TextOf(*model.GetPages()[2]);
    EXPECT_TRUE(capacity.first().endsWith(" " + unit)) << capacity.first().toStdString();
  }
}
