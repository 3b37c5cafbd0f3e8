#include "texts/script_tests.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMdiArea>
#include <QPointer>

#include "analysis/samples/analysis_samples_data.h"
#include "degas/steps/dsg_step.h"
#include "degas/steps/record_steps.h"
#include "degas/steps/repeat_step.h"
#include "degas/steps/wait_step.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "degas/unit/instrument_dsg.h"
#include "foundation/option_flags.h"
#include "foundation/storage/file_attributes.h"
#include "foundation/storage/subset_file.h"
#include "platform/home_folder.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_model.h"
#include "report_views/output/report_file.h"
#include "script_reports/scr_rpt_data.h"
#include "script_tests/document/scr_analysis_cond.h"
#include "script_tests/document/scr_report_opt.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/record_block_list.h"
#include "script_tests/run/scr_wait_prompt.h"
#include "script_tests/scr_rpt_base.h"
#include "script_tests/step_library.h"
#include "script_tests/ui/rpt_list_editor.h"
#include "script_tests/ui/step_editor.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/faulty_files.h"
#include "support/journey.h"
#include "support/report_text.h"
#include "support/script_test_run.h"
#include "texts/messages.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

namespace {

constexpr int kDegas = 1;
// Controls of the simple page of a test.
constexpr int kConditionsChoice = 1501;
constexpr int kReportOptionsChoice = 1513;
constexpr int kLoadTest = 1661;
constexpr int kSaveTestAs = 1663;
constexpr int kAddReportsOfFile = 1662;
const QStringList kOpenTests{"Degas", "Unit 1", "Open Script Tests..."};

class ScriptTestJourney : public Journey {
 protected:
  static CFileSpec ScriptFolderFile(const CStr& name) {
    return CFileSpec(GetFileSubsystem()->GetDirectory(EDirectoryKind::Script).GetFolderText() + name);
  }

  /// Repeat { store }, and a comment after it, in the script folder.
  static CFileSpec MakeTest(const CStr& name, std::uint16_t status = sample_status::NoAnalysis,
                            bool withLogReport = false) {
    const CFileSpec path = ScriptFolderFile(name);
    CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
    CScrAnlScript& script = test.GetAnalysisCond().GetScript();
    const CScrStepLibrary& library = GetScrStepLibrary(kDegas);
    for (const auto type : {dsg_step::Repeat, dsg_step::Store, dsg_step::RepeatStop, dsg_step::Comment}) {
      auto step = library.CreateStep(type);
      step->RegisterBlocks(script.GetBlockList());
      script.InsertStep(std::move(step), script.GetStepCount());
    }
    test.GetScrSampleInfo().SetFieldValue(1, L"Leak check");
    if (withLogReport) test.GetReportOptions().GetReportList().Insert(NewScrRptOfKind(EScrRptKind::Log, kDegas), 0);
    test.SetTypeWord(status);
    EXPECT_TRUE(test.Save());
    return path;
  }

  QWidget* OpenTest(const QString& name) {
    OnDialog([&] { ChooseFile(name); });
    Menu(kOpenTests);
    Settle();
    EXPECT_FALSE(ForgetExpectedDialogs());
    return FindView(1050);
  }

  /// The test that a window shows, or none.
  CScrSample* OpenDocument(const CFileSpec& path) {
    CContainer* window = MainFrame().FindDocWindowForFile(path);
    return window ? dynamic_cast<CScrSample*>(window->GetSubset()) : nullptr;
  }

  /// The page of the conditions in the full editor.
  QWidget* ShowConditions() {
    Choose(ContainerBar::ModeSelector, "Advanced");
    Settle();
    SelectTab("Script Test Conditions");
    return FindView(1052);
  }
};

TEST_F(ScriptTestJourney, AServiceEngineerOpensATestOfTheScriptFolderFromTheUnitsMenu) {
  Start();
  ASSERT_NE(FindMenuItem(kOpenTests), nullptr);
  EXPECT_FALSE(IsMenuEnabled(kOpenTests));
  EXPECT_FALSE(IsMenuEnabled({"Degas", "Unit 1", "List Script Tests..."}));
  EXPECT_TRUE(IsMenuEnabled({"Degas", "Unit 1", "Show Saved Test Reports..."}));
  // Once the unit has registered its steps, the files of script tests are documents.
  EXPECT_EQ(MainFrame().GetDocumentTypes().FindTypeByExtension(CFileSpec(L"a.DAV-529")), subset_type::DegasScriptTest);

  SetOption(EOption::ServiceMode);
  ASSERT_TRUE(IsMenuEnabled(kOpenTests));
  const CFileSpec path = MakeTest(L"leak.DAV-529");
  ASSERT_NE(OpenTest("leak.DAV-529"), nullptr);
  Screenshot("script-test-simple-page");
  QWidget* conditions = ShowConditions();
  ASSERT_NE(conditions, nullptr);
  const QStringList rows = In(conditions).Items(step_control::StepList);
  ASSERT_EQ(rows.size(), 5);
  // Numbered, and indented once more inside the repeat.
  EXPECT_TRUE(rows[0].startsWith("  1  ")) << rows[0].toStdString();
  EXPECT_TRUE(rows[1].startsWith("  2    ")) << rows[1].toStdString();
  EXPECT_TRUE(rows[2].startsWith("  3  ") && !rows[2].startsWith("  3   ")) << rows[2].toStdString();
  EXPECT_TRUE(rows[4].isEmpty());
  Screenshot("script-test-steps");

  // Deleting the end of the repeat takes its start along; the step inside stays.
  In(conditions).Choose(step_control::StepList, 2);
  In(conditions).Press(step_control::StepDelete);
  EXPECT_EQ(In(conditions).Items(step_control::StepList).size(), 3);
  EXPECT_TRUE(In(conditions).IsEnabled(step_control::StepInsert));
  Press(ContainerBar::SaveButton);
  Settle();
  {
    const CScrSample saved(kDegas, &GetFileSubsystem()->GetFileManager(), path, EAccessMode::Read);
    ASSERT_TRUE(saved.IsValid());
    EXPECT_EQ(saved.GetAnalysisCond().GetScript().GetStepCount(), 2);
    EXPECT_EQ(saved.GetSubsetFile()->GetAttribute(attribute::Creator), L"Drystage");
  }
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, ATestThatHasRunShowsItsStepsWithoutChangingThem) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"done.DAV-529", sample_status::Complete);
  QWidget* simple = OpenTest("done.DAV-529");
  ASSERT_NE(simple, nullptr);
  using namespace step_control;
  // The simple page keeps the steps as they ran, as the full editor does.
  In(simple).Choose(StepList, 1);
  for (const int id : {StepInsert, StepDelete, StepMoveDown}) EXPECT_FALSE(In(simple).IsEnabled(id)) << id;
  // Nor can other conditions or another test's method replace them; its reports may still change.
  for (const int id : {kConditionsChoice, kReportOptionsChoice, kLoadTest})
    EXPECT_FALSE(In(simple).IsEnabled(id)) << id;
  EXPECT_TRUE(In(simple).IsEnabled(kSaveTestAs));
  EXPECT_TRUE(In(simple).IsEnabled(report_list_control::AddData));
  QWidget* conditions = ShowConditions();
  ASSERT_NE(conditions, nullptr);
  In(conditions).Choose(StepList, 1);
  for (const int id : {StepInsert, StepDelete, StepCopy, StepImport, StepClearAll, StepMoveUp, StepMoveDown})
    EXPECT_FALSE(In(conditions).IsEnabled(id)) << id;
  // Nor do the keys move a step.
  const QStringList before = In(conditions).Items(StepList);
  In(conditions).Key(StepList, Qt::Key_Down, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(In(conditions).Items(StepList), before);
  Screenshot("script-test-steps-read-only");
  // Its reports may still change.
  SelectTab("Script Test Report Options");
  QWidget* reportOptions = FindView(1054);
  ASSERT_NE(reportOptions, nullptr);
  EXPECT_TRUE(In(reportOptions).IsEnabled(report_list_control::AddData));
  Screenshot("script-test-report-options-of-a-run");
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, TheSimplePageTakesTheMethodOfAnotherTestAndSavesUnderAnotherName) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"leak.DAV-529");
  {
    CScrSample empty(kDegas, &GetFileSubsystem()->GetFileManager(), ScriptFolderFile(L"empty.DAV-529"),
                     EAccessMode::Edit);
    empty.GetAnalysisCond().title = L"No steps yet";
    ASSERT_TRUE(empty.Save());
  }
  QWidget* page = OpenTest("empty.DAV-529");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(In(page).Items(step_control::StepList).size(), 1);
  OnDialog([&] { ChooseFile("leak.DAV-529"); });
  In(page).Press(kLoadTest);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(In(page).Items(step_control::StepList).size(), 5);
  EXPECT_TRUE(IsEnabled(ContainerBar::SaveButton));
  Screenshot("script-test-simple-page-loaded");

  OnDialog([&] { ChooseFile(ScriptFolderFile(L"copy.DAV-529").GetPath().ToQString()); });
  In(page).Press(kSaveTestAs);
  EXPECT_FALSE(ForgetExpectedDialogs());
  // The window goes on with the copy, which others can read meanwhile.
  EXPECT_NE(FindWindow("copy.DAV-529"), nullptr);
  {
    const CScrSample copy(kDegas, &GetFileSubsystem()->GetFileManager(), ScriptFolderFile(L"copy.DAV-529"),
                          EAccessMode::Read);
    ASSERT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.GetAnalysisCond().GetScript().GetStepCount(), 4);
    EXPECT_EQ(copy.GetScrSampleInfo().GetFieldValue(1), L"Leak check");
  }
  EXPECT_FALSE(IsEnabled(ContainerBar::SaveButton));
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, TheReportOptionsTakeTheReportsOfAnotherTestAtTheSelectedLine) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"logged.DAV-529", sample_status::NoAnalysis, true);
  {
    CScrSample other(kDegas, &GetFileSubsystem()->GetFileManager(), ScriptFolderFile(L"reports.DAV-529"),
                     EAccessMode::Edit);
    auto data = std::make_unique<CScrRptData>(kDegas);
    data->title = L"Other data";
    other.GetReportOptions().GetReportList().Insert(std::move(data), 0);
    other.GetReportOptions().GetReportList().Insert(NewScrRptOfKind(EScrRptKind::Log, kDegas), 1);
    ASSERT_TRUE(other.Save());
  }
  ASSERT_NE(OpenTest("logged.DAV-529"), nullptr);
  Choose(ContainerBar::ModeSelector, "Advanced");
  Settle();
  SelectTab("Script Test Report Options");
  QWidget* options = FindView(1054);
  ASSERT_NE(options, nullptr);
  using namespace report_list_control;
  const QString log = In(options).Items(Reports).front();
  In(options).Choose(Reports, 0);
  OnDialog([&] { ChooseFile("reports.DAV-529"); });
  In(options).Press(kAddReportsOfFile);
  EXPECT_FALSE(ForgetExpectedDialogs());
  // In their file's order, before the selected report.
  EXPECT_EQ(In(options).Items(Reports), (QStringList{"Other data", log, log, ""}));

  // Saved alone, the report options name themselves.
  const CFileSpec alone = ScriptFolderFile(L"alone.SRO-529");
  OnDialog([&] { ChooseFile(alone.GetPath().ToQString()); });
  In(options).Press(kSaveTestAs);
  EXPECT_FALSE(ForgetExpectedDialogs());
  CFileManager& files = GetFileSubsystem()->GetFileManager();
  EXPECT_EQ(files.GetFileAttribute(alone, attribute::DocumentTag), L"ROpts");
  EXPECT_EQ(files.GetFileAttribute(alone, attribute::Description), L"Script Test Report Options");
  Press(ContainerBar::SaveButton);
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, ConditionsSavedAloneComeBackThroughTheSimplePage) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"leak.DAV-529");
  {
    CScrSample empty(kDegas, &GetFileSubsystem()->GetFileManager(), ScriptFolderFile(L"empty.DAV-529"),
                     EAccessMode::Edit);
    ASSERT_TRUE(empty.Save());
  }
  ASSERT_NE(OpenTest("leak.DAV-529"), nullptr);
  QWidget* conditions = ShowConditions();
  ASSERT_NE(conditions, nullptr);
  In(conditions).Enter(1500, "Leak steps");
  const CFileSpec alone = ScriptFolderFile(L"leak.SAC-529");
  OnDialog([&] { ChooseFile(alone.GetPath().ToQString()); });
  In(conditions).Press(kSaveTestAs);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(GetFileSubsystem()->GetFileManager().GetFileAttribute(alone, attribute::DocumentTag), L"AnlCond");
  Press(ContainerBar::SaveButton);
  Menu({"File", "Close All"});

  QWidget* page = OpenTest("empty.DAV-529");
  ASSERT_NE(page, nullptr);
  const QStringList choices = In(page).Items(kConditionsChoice);
  ASSERT_TRUE(choices.contains("Leak steps")) << choices.join(", ").toStdString();
  In(page).Choose(kConditionsChoice, "Leak steps");
  Settle();
  EXPECT_EQ(In(page).Items(step_control::StepList).size(), 5);
  EXPECT_TRUE(IsEnabled(ContainerBar::SaveButton));
  Press(ContainerBar::SaveButton);
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, TheFullConditionsEditorLoadsTheStepsOfAFileAndTellsWhatFails) {
  Start();
  SetOption(EOption::ServiceMode);
  const CFileSpec leak = MakeTest(L"leak.DAV-529");
  const CFileSpec alone = ScriptFolderFile(L"leak.SAC-529");
  {
    CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), leak, EAccessMode::Edit);
    test.GetAnalysisCond().title = L"Leak steps";
    ASSERT_TRUE(test.GetAnalysisCond().SaveTo(alone));
    CScrSample empty(kDegas, &GetFileSubsystem()->GetFileManager(), ScriptFolderFile(L"empty.DAV-529"),
                     EAccessMode::Edit);
    ASSERT_TRUE(empty.Save());
  }
  test::WriteFile(ScriptFolderFile(L"broken.SAC-529"), Bytes(40, 0x17));
  ASSERT_NE(OpenTest("empty.DAV-529"), nullptr);
  QWidget* conditions = ShowConditions();
  ASSERT_NE(conditions, nullptr);
  ASSERT_EQ(In(conditions).Items(step_control::StepList).size(), 1);

  // A conditions file alone, or the conditions of a whole test: title and steps come in, and the test is changed.
  struct Case {
    CFileSpec file;
    QString title;
  };
  for (const Case& c : {Case{alone, "Leak steps"}, Case{leak, "Script Test Conditions"}}) {
    OnDialog([&] { ChooseFile(c.file.GetPath().ToQString()); });
    In(conditions).Press(kLoadTest);
    EXPECT_FALSE(ForgetExpectedDialogs());
    EXPECT_EQ(In(conditions).Text(1500), c.title);
    EXPECT_EQ(In(conditions).Items(step_control::StepList).size(), 5);
    EXPECT_TRUE(IsEnabled(ContainerBar::SaveButton));
  }
  // A file that is no test is told of, and the steps stay.
  In(conditions).Enter(1500, "Kept");
  OnDialog([&] { ChooseFile("broken.SAC-529"); });
  OnMessage(text::SystemError);
  In(conditions).Press(kLoadTest);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(In(conditions).Items(step_control::StepList).size(), 5);
  // Nor does a file that holds no conditions, nor one cut short, which is told once; the test keeps its own steps.
  const CFileSpec reports = ScriptFolderFile(L"leak.SRO-529");
  {
    CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), leak, EAccessMode::Read);
    ASSERT_TRUE(test.GetReportOptions().SaveCopyTo(reports));
  }
  test::WriteFile(ScriptFolderFile(L"reports.SAC-529"), test::ReadText(reports));
  const std::string whole = test::ReadText(alone);
  test::WriteFile(ScriptFolderFile(L"cut.SAC-529"), whole.substr(0, whole.size() / 2));
  const auto& shown = dynamic_cast<CScrSample&>(*MainFrame().FindActiveChild()->GetSubset());
  for (const char* name : {"reports.SAC-529", "cut.SAC-529"}) {
    SCOPED_TRACE(name);
    OnDialog([&] { ChooseFile(name); });
    OnMessage(text::SystemError);
    In(conditions).Press(kLoadTest);
    EXPECT_FALSE(ForgetExpectedDialogs());
    EXPECT_EQ(shown.GetAnalysisCond().GetScript().GetStepCount(), 4);
    EXPECT_EQ(shown.GetAnalysisCond().title, L"Kept");
  }

  // Saved alone: the file holds the steps; a save that fails says so and leaves the test changed.
  const CFileSpec saved = ScriptFolderFile(L"saved.SAC-529");
  OnDialog([&] { ChooseFile(saved.GetPath().ToQString()); });
  In(conditions).Press(kSaveTestAs);
  EXPECT_FALSE(ForgetExpectedDialogs());
  {
    const CScrAnalysisCond read(kDegas, &GetFileSubsystem()->GetFileManager(), saved, EAccessMode::Read);
    EXPECT_EQ(read.GetScript().GetStepCount(), 4);
  }
  Press(ContainerBar::SaveButton);
  EXPECT_FALSE(IsEnabled(ContainerBar::SaveButton));
  {
    test::FaultyFiles files;
    files.RestrictTo(L"full.SAC-529");
    files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    OnDialog([&] { ChooseFile(ScriptFolderFile(L"full.SAC-529").GetPath().ToQString()); });
    OnMessage(text::ScriptPartSaveFailed);
    In(conditions).Press(kSaveTestAs);
    EXPECT_FALSE(ForgetExpectedDialogs());
    EXPECT_TRUE(files.HasStruck());
  }
  EXPECT_TRUE(IsEnabled(ContainerBar::SaveButton));
  Press(ContainerBar::SaveButton);
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, SummariesListTheTestsStepsAndRecordedRun) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"leak.DAV-529");
  OnDialog([&] { ChooseFile("leak.DAV-529"); });
  Menu({"Degas", "Unit 1", "Print Script Test Summaries..."});
  Settle();
  EXPECT_FALSE(ForgetExpectedDialogs());
  QWidget* window = FindWindow("Script Test Summary  :  leak.DAV-529");
  ASSERT_NE(window, nullptr);
  Screenshot("script-test-summary", window);
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, InsertingABlockStartInsertsItsStopAndSelectsIt) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"blocks.DAV-529");
  QWidget* page = OpenTest("blocks.DAV-529");
  ASSERT_NE(page, nullptr);
  using namespace step_control;
  In(page).Choose(StepList, 4);  // The empty row: the new step goes to the end.
  OnDialog(1053, [&] {
    Screenshot("script-step-kinds");
    Choose(1510, "Repeat");
    Press("OK");
  });
  OnDialog(7043, [&] { Press("OK"); });
  In(page).Press(StepInsert);
  EXPECT_FALSE(ForgetExpectedDialogs());
  const QStringList rows = In(page).Items(StepList);
  ASSERT_EQ(rows.size(), 7);
  EXPECT_TRUE(rows[4].startsWith("  5  Repeat")) << rows[4].toStdString();
  EXPECT_TRUE(rows[5].startsWith("  6  End of repeat")) << rows[5].toStdString();
  EXPECT_EQ(In(page).Text(StepDescription), In(page).Items(StepList)[5].mid(5));
  Screenshot("script-step-inserted");
  // Moving the stop up onto the start of its block is refused; a step moves past a block end.
  In(page).Press(StepMoveUp);
  EXPECT_TRUE(In(page).Items(StepList)[5].startsWith("  6  End of repeat"));
  In(page).Choose(StepList, 3);
  In(page).Press(StepMoveDown);
  EXPECT_TRUE(In(page).Items(StepList)[3].startsWith("  4  Repeat")) << In(page).Items(StepList)[3].toStdString();
  EXPECT_TRUE(In(page).Items(StepList)[4].startsWith("  5    REM")) << In(page).Items(StepList)[4].toStdString();
  // The arrow keys move the selected step under the same rule: back out of the block, but no block end onto its start.
  In(page).Key(StepList, Qt::Key_Up, Qt::ControlModifier);
  Settle();
  EXPECT_TRUE(In(page).Items(StepList)[3].startsWith("  4  REM")) << In(page).Items(StepList)[3].toStdString();
  EXPECT_TRUE(In(page).Items(StepList)[4].startsWith("  5  Repeat")) << In(page).Items(StepList)[4].toStdString();
  In(page).Choose(StepList, 5);
  In(page).Key(StepList, Qt::Key_Up, Qt::ControlModifier);
  Settle();
  EXPECT_TRUE(In(page).Items(StepList)[5].startsWith("  6  End of repeat"));
  EXPECT_TRUE(IsEnabled(ContainerBar::SaveButton));
  Press(ContainerBar::SaveButton);
  Settle();
  {
    const CScrSample saved(kDegas, &GetFileSubsystem()->GetFileManager(), ScriptFolderFile(L"blocks.DAV-529"),
                           EAccessMode::Read);
    EXPECT_EQ(saved.GetAnalysisCond().GetScript().GetStepCount(), 6);
  }
  EXPECT_FALSE(IsEnabled(ContainerBar::SaveButton));
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

// After a step goes in, the line after it is selected, so that steps inserted one after another stand in that order.
TEST_F(ScriptTestJourney, StepsInsertedOneAfterAnotherFollowInThatOrder) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"order.DAV-529");
  QWidget* page = OpenTest("order.DAV-529");
  ASSERT_NE(page, nullptr);
  using namespace step_control;
  In(page).Choose(StepList, 0);
  for (const char* comment : {"first", "second"}) {
    OnDialog(1053, [&] {
      Choose(1510, "Comment");
      Press("OK");
    });
    OnDialog(7030, [&] {
      Enter(163, comment);
      Press("OK");
    });
    In(page).Press(StepInsert);
    EXPECT_FALSE(ForgetExpectedDialogs());
  }
  const QStringList rows = In(page).Items(StepList);
  ASSERT_EQ(rows.size(), 7);
  EXPECT_EQ(rows[0], "  1  first");
  EXPECT_EQ(rows[1], "  2  second");
  // The repeat that stood first is selected beneath them.
  EXPECT_TRUE(rows[2].startsWith("  3  Repeat")) << rows[2].toStdString();
  EXPECT_EQ(In(page).Text(StepDescription), rows[2].mid(5));
  ClearOption(EOption::ServiceMode);
  Press(ContainerBar::SaveButton);
  EXPECT_TRUE(Exit());
}

// The import offers conditions files first and tests after them, and takes the steps of either kind of file.
TEST_F(ScriptTestJourney, StepsAreImportedFromAConditionsFile) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"target.DAV-529");
  const CFileSpec source = ScriptFolderFile(L"wait.SAC-529");
  {
    CScrAnalysisCond conditions(kDegas, &GetFileSubsystem()->GetFileManager(), source, EAccessMode::Edit);
    CScrAnlScript& script = conditions.GetScript();
    for (const auto type : {dsg_step::Wait, dsg_step::Comment})
      script.InsertStep(GetScrStepLibrary(kDegas).CreateStep(type), script.GetStepCount());
    ASSERT_TRUE(conditions.Save());
  }
  QWidget* page = OpenTest("target.DAV-529");
  ASSERT_NE(page, nullptr);
  using namespace step_control;
  In(page).Choose(StepList, 4);
  OnDialog([&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const QStringList filters = dialog->nameFilters();
    ASSERT_EQ(filters.size(), 2) << filters.join(", ").toStdString();
    EXPECT_TRUE(filters[0].contains("(*.SAC-529)")) << filters[0].toStdString();
    EXPECT_TRUE(filters[1].contains("(*.DAV-529)")) << filters[1].toStdString();
    // It opens on the tests of the script folder.
    EXPECT_EQ(dialog->selectedNameFilter(), filters[1]);
    Screenshot("import steps");
    ChooseFileType("*.SAC-529");
    ChooseFile(source.GetPath().ToQString());
  });
  In(page).Press(StepImport);
  EXPECT_FALSE(ForgetExpectedDialogs());
  const QStringList rows = In(page).Items(StepList);
  ASSERT_EQ(rows.size(), 7) << rows.join(u'\n').toStdString();
  EXPECT_TRUE(rows[4].startsWith("  5  Wait")) << rows[4].toStdString();
  EXPECT_TRUE(rows[5].startsWith("  6  REM")) << rows[5].toStdString();

  // A file of that name that holds no conditions gives no steps and says so, where it passed for one without steps.
  const CFileSpec reports = ScriptFolderFile(L"notes.SRO-529");
  {
    CScrReportOpt options(kDegas, &GetFileSubsystem()->GetFileManager(), reports, EAccessMode::Edit);
    ASSERT_TRUE(options.Save());
  }
  const CFileSpec misnamed = ScriptFolderFile(L"notes.SAC-529");
  ASSERT_TRUE(QFile::copy(reports.GetPath().ToQString(), misnamed.GetPath().ToQString()));
  OnDialog([&] {
    ChooseFileType("*.SAC-529");
    ChooseFile(misnamed.GetPath().ToQString());
  });
  OnMessage(text::ScriptConditionsOpenFailed);
  In(page).Press(StepImport);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(In(page).Items(StepList), rows);
  ClearOption(EOption::ServiceMode);
  Press(ContainerBar::SaveButton);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, AnInsertedStepUsesItsRecordingOnceAndGivesItUpWhenDeleted) {
  Start();
  SetOption(EOption::ServiceMode);
  const CFileSpec path = MakeTest(L"stores.DAV-529");
  QWidget* page = OpenTest("stores.DAV-529");
  ASSERT_NE(page, nullptr);
  CScrSample* test = OpenDocument(path);
  ASSERT_NE(test, nullptr);
  const CScrRecordBlockList& blocks = test->GetAnalysisCond().GetScript().GetBlockList();
  using namespace step_control;
  In(page).Choose(StepList, 4);
  OnDialog(1053, [&] {
    Choose(1510, "Store values");
    Press("OK");
  });
  OnDialog(7045, [&] {
    Enter(179, "Second");
    SetChecked(181, true);
    Press("OK");
  });
  In(page).Press(StepInsert);
  EXPECT_FALSE(ForgetExpectedDialogs());
  ASSERT_EQ(In(page).Items(StepList).size(), 6);
  const CScrRecordBlock* second = blocks.Find(L"Second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetUseCount(), 1);
  // Deleted, the step leaves no recording behind that would refuse another of that name.
  In(page).Choose(StepList, 4);
  In(page).Press(StepDelete);
  EXPECT_EQ(In(page).Items(StepList).size(), 5);
  EXPECT_EQ(blocks.Find(L"Second"), nullptr);
  ClearOption(EOption::ServiceMode);
  Press(ContainerBar::SaveButton);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, StepsAreCopiedImportedOutsideBlocksAndClearedOnlyWhenConfirmed) {
  Start();
  SetOption(EOption::ServiceMode);
  const CFileSpec path = MakeTest(L"target.DAV-529");
  // Two tests to import from: one whose recording "Store" keeps other values than the target's, and one that records
  // under a name of its own.
  const auto makeSource = [](const CStr& name, const CStr& recording) {
    CScrSample source(kDegas, &GetFileSubsystem()->GetFileManager(), ScriptFolderFile(name), EAccessMode::Edit);
    CScrAnlScript& script = source.GetAnalysisCond().GetScript();
    auto store = std::make_unique<CScrDSGStoreRecording>();
    std::array<bool, CScrDSGStoreRecording::kChannels> channels{};
    channels[0] = true;
    store->Data().SetSelection(recording, channels);
    store->RegisterBlocks(script.GetBlockList());
    script.InsertStep(std::move(store), 0);
    auto comment = GetScrStepLibrary(kDegas).CreateStep(dsg_step::Comment);
    script.InsertStep(std::move(comment), 1);
    EXPECT_TRUE(source.Save());
  };
  makeSource(L"clash.DAV-529", L"Store");
  makeSource(L"other.DAV-529", L"Second");
  QWidget* page = OpenTest("target.DAV-529");
  ASSERT_NE(page, nullptr);
  CScrSample* test = OpenDocument(path);
  ASSERT_NE(test, nullptr);
  const CScrRecordBlockList& blocks = test->GetAnalysisCond().GetScript().GetBlockList();
  using namespace step_control;
  const auto rows = [&] { return In(page).Items(StepList); };

  // A copy goes before its original, which stays selected.
  In(page).Choose(StepList, 3);
  In(page).Press(StepCopy);
  ASSERT_EQ(rows().size(), 6);
  EXPECT_TRUE(rows()[3].startsWith("  4  REM")) << rows()[3].toStdString();
  EXPECT_TRUE(rows()[4].startsWith("  5  REM")) << rows()[4].toStdString();
  EXPECT_EQ(In(page).Text(StepDescription), rows()[4].mid(5));

  // Inside the repeat nothing is imported; nor are steps whose recording does not fit this test's of that name.
  In(page).Choose(StepList, 1);
  OnMessage(text::ImportInsideBlock);
  In(page).Press(StepImport);
  EXPECT_FALSE(ForgetExpectedDialogs());
  In(page).Choose(StepList, 3);
  OnDialog([&] { ChooseFile("clash.DAV-529"); });
  OnMessage(text::ImportBlockClash);
  In(page).Press(StepImport);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(rows().size(), 6);

  // Outside every block the steps of the other test go in at the selected line, with their recording.
  OnDialog([&] { ChooseFile("other.DAV-529"); });
  In(page).Press(StepImport);
  EXPECT_FALSE(ForgetExpectedDialogs());
  ASSERT_EQ(rows().size(), 8);
  EXPECT_TRUE(rows()[3].startsWith("  4  Store values in Second")) << rows()[3].toStdString();
  EXPECT_TRUE(rows()[4].startsWith("  5  REM")) << rows()[4].toStdString();
  ASSERT_NE(blocks.Find(L"Second"), nullptr);
  EXPECT_EQ(blocks.Find(L"Second")->GetUseCount(), 1);

  OnMessage(text::ConfirmClearAllSteps, "No");
  In(page).Press(StepClearAll);
  EXPECT_EQ(rows().size(), 8);
  OnMessage(text::ConfirmClearAllSteps, "Yes");
  In(page).Press(StepClearAll);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(rows(), QStringList{""});
  EXPECT_EQ(blocks.GetCount(), 0);
  ClearOption(EOption::ServiceMode);
  Press(ContainerBar::SaveButton);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, ReportsOfATestLeaveItsDataExchangeFileBesideIt) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"logged.DAV-529", sample_status::Complete, true);
  OnDialog([&] { ChooseFile("logged.DAV-529"); });
  OnDialog(2232, [&] {
    Screenshot("script-test-report-choice");
    EXPECT_EQ(Items(2233).size(), 1);
    Press("OK");
  });
  Menu({"Degas", "Unit 1", "Run Script Test Reports..."});
  Settle();
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_TRUE(ScriptFolderFile(L"logged.ECD").Exists());
  ClearOption(EOption::ServiceMode);
  // The saved reports of the runs stay open to every operator.
  EXPECT_FALSE(IsMenuEnabled({"Degas", "Unit 1", "Run Script Test Reports..."}));
  const QStringList savedReports{"Degas", "Unit 1", "Show Saved Test Reports..."};
  ASSERT_TRUE(IsMenuEnabled(savedReports));
  CReportModel run;
  run.SetTitle(L"Weekly leak check");
  run.AddReportTypeData(L"Readings - 1")->AddTextItem()->SetText(L"No leak.");
  const CStr diagnostics = GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText();
  ASSERT_TRUE(SaveReport(run, CFileSpec(diagnostics + L"run.REP")));
  OnDialog([&] { ChooseFile("run.REP"); });
  Menu(savedReports);
  Settle();
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_NE(FindWindow("Weekly leak check"), nullptr);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, DeletingTheStartOfAnOuterBlockDeletesItsOwnEnd) {
  Start();
  SetOption(EOption::ServiceMode);
  const CFileSpec path = ScriptFolderFile(L"nested.DAV-529");
  {
    CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
    CScrAnlScript& script = test.GetAnalysisCond().GetScript();
    for (const auto type :
         {dsg_step::Repeat, dsg_step::Comment, dsg_step::Repeat, dsg_step::RepeatStop, dsg_step::RepeatStop}) {
      auto step = GetScrStepLibrary(kDegas).CreateStep(type);
      step->RegisterBlocks(script.GetBlockList());
      script.InsertStep(std::move(step), script.GetStepCount());
    }
    ASSERT_TRUE(test.Save());
  }
  QWidget* page = OpenTest("nested.DAV-529");
  ASSERT_NE(page, nullptr);
  using namespace step_control;
  In(page).Choose(StepList, 0);
  In(page).Press(StepDelete);
  const QStringList rows = In(page).Items(StepList);
  ASSERT_EQ(rows.size(), 4);
  // The comment leaves the outer block, and the inner block keeps both its ends.
  EXPECT_TRUE(rows[0].startsWith("  1  REM")) << rows[0].toStdString();
  EXPECT_TRUE(rows[1].startsWith("  2  Repeat")) << rows[1].toStdString();
  EXPECT_TRUE(rows[2].startsWith("  3  End of repeat")) << rows[2].toStdString();
  Press(ContainerBar::SaveButton);
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

// Save As goes on in a new window, which takes the maximised editor's place and keeps the whole work area.
TEST_F(ScriptTestJourney, AMaximisedTestFillsTheWorkAreaAfterSaveAs) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"first.DAV-529");
  ASSERT_NE(OpenTest("first.DAV-529"), nullptr);
  const QPointer<CContainer> editor = MainFrame().FindActiveChild();
  ASSERT_NE(editor, nullptr);
  editor->showMaximized();
  Settle();
  const CFileSpec copy = ScriptFolderFile(L"second.DAV-529");
  OnDialog([&] { ChooseFile(copy.GetPath().ToQString()); });
  Menu({"File", "Save As"});
  Settle();
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(editor, nullptr);
  CContainer* successor = MainFrame().FindActiveChild();
  ASSERT_NE(successor, nullptr);
  EXPECT_EQ(successor->GetSubset()->GetFileSpec(), copy);
  EXPECT_TRUE(successor->isMaximized());
  QMdiArea& area = *MainFrame().WorkArea();
  EXPECT_EQ(successor->geometry(), area.viewport()->rect());
  EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), successor);
  Screenshot("maximised script test after save as", &MainFrame());
  // The degas unit's windows stand at the top left, beneath it.
  EXPECT_EQ(ClickWorkArea({100, 100}), successor);
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, ATestRunsOnTheUnitAsksAtItsPromptAndGoesOnToTheEnd) {
  Start();
  CInstrumentSystem529* unit = CDrystageChain::GetChain()->GetUnitSystem(0);
  ASSERT_NE(unit, nullptr);
  const CFileSpec path = ScriptFolderFile(L"prompted.DAV-529");
  auto document = std::make_shared<CScrSample>(kDegas, &GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
  // Wait for the operator, then store two readings of the vacuum and the temperature.
  CScrAnlScript& script = document->GetAnalysisCond().GetScript();
  const CScrStepLibrary& library = GetScrStepLibrary(kDegas);
  auto wait = library.CreateStep(dsg_step::Wait);
  auto& prompt = static_cast<CScrDSGWait&>(*wait);
  prompt.type = CScrDSGWait::EType::Prompt;
  prompt.prompt = L"Close the valve of port 1, then press OK to start the leak check.";
  script.InsertStep(std::move(wait), 0);
  auto repeat = library.CreateStep(dsg_step::Repeat);
  static_cast<CScrDSGRepeatStart&>(*repeat).count.SetValue(2);
  script.InsertStep(std::move(repeat), 1);
  auto store = std::make_unique<CScrDSGStoreRecording>();
  std::array<bool, 20> channels{};
  channels[0] = channels[5] = true;
  store->Data().SetSelection(L"Store", channels);
  store->RegisterBlocks(script.GetBlockList());
  script.InsertStep(std::move(store), 2);
  script.InsertStep(library.CreateStep(dsg_step::RepeatStop), 3);
  ASSERT_TRUE(document->Save());
  auto samples = std::make_shared<CAnalysisSamplesData>(subset_type::DegasScriptTest, 1, 0U, 0U);
  samples->SetPortSample(0, document);

  test::TestRun run(nullptr, &unit->GetInstrument()->GetScriptTransport(), nullptr, samples);
  run.Enter();
  ASSERT_TRUE(AdvanceUntil([&] { return run.GetControl().GetWaitPrompt() != nullptr; }, 60'000));
  CScrWaitPrompt* shown = run.GetControl().GetWaitPrompt();
  Settle();
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->windowTitle(), "Test run");
  Screenshot("script-run-wait-prompt", shown);
  // The run waits at the prompt, and the rest of the program stays usable.
  Advance(10'000);
  EXPECT_EQ(run.completions, 0);
  EXPECT_TRUE(IsMenuEnabled({"Degas", "Unit 1", "Show Saved Test Reports..."}));
  shown->accept();
  ASSERT_TRUE(AdvanceUntil([&] { return run.completions > 0; }, 120'000));
  EXPECT_EQ(samples->GetPortRunState(0), EPortActivity::ScriptFinished);
  EXPECT_EQ(document->GetScrCollectedData().GetTable(0).GetEntryCount(), 2U);
  // The data went into the file as they came.
  CScrSample reread(kDegas, &GetFileSubsystem()->GetFileManager(), path, EAccessMode::Read);
  EXPECT_EQ(reread.GetScrCollectedData().GetTable(0).GetEntryCount(),
            document->GetScrCollectedData().GetTable(0).GetEntryCount());
}

TEST_F(ScriptTestJourney, TheShippedExampleRunsOnTheSimulatedUnitAndTablesItsReadings) {
  Start();
  // A new home folder has a folder of its own for each kind of script file.
  const CStr home = CStr(HomeFolder());
  EXPECT_EQ(GetFileSubsystem()->GetDirectory(EDirectoryKind::Script).GetFolderText(), home + L"scripts/");
  EXPECT_EQ(GetFileSubsystem()->GetDirectory(EDirectoryKind::ScriptTemplate).GetFolderText(), home + L"scripts/");
  EXPECT_EQ(GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText(),
            home + L"diagnostics/");
  EXPECT_EQ(GetFileSubsystem()->GetDirectory(EDirectoryKind::ProblemDiagnostic).GetFolderText(), home + L"packages/");

  CInstrumentSystem529* unit = CDrystageChain::GetChain()->GetUnitSystem(0);
  ASSERT_NE(unit, nullptr);
  const CFileSpec path = ScriptFolderFile(L"Example Readings.DAV-529");
  auto document = std::make_shared<CScrSample>(kDegas, &GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
  ASSERT_TRUE(document->IsValid());
  EXPECT_EQ(document->GetAnalysisCond().GetScript().GetStepCount(), 5);
  EXPECT_EQ(document->GetTypeWord(), sample_status::NoAnalysis);
  auto samples = std::make_shared<CAnalysisSamplesData>(subset_type::DegasScriptTest, 1, 0U, 0U);
  samples->SetPortSample(0, document);

  test::TestRun run(nullptr, &unit->GetInstrument()->GetScriptTransport(), nullptr, samples);
  run.Enter();
  ASSERT_TRUE(AdvanceUntil([&] { return run.completions > 0; }, 180'000));
  EXPECT_EQ(samples->GetPortRunState(0), EPortActivity::ScriptFinished);
  const CScrCollTableData& table = document->GetScrCollectedData().GetTable(0);
  ASSERT_EQ(table.GetEntryCount(), 3U);

  // Its data report tables the three readings, with the time since the first one before them, draws them, and gives
  // the statistics of the temperature, in the kelvins of a new home, and the pressure's line over the time.
  CReportModel model;
  document->FillReport(model);
  ASSERT_EQ(model.GetPages().size(), 1U);
  EXPECT_EQ(model.GetPages().front()->GetName(), L"Readings - 1");
  const QStringList rows = test::PageRows(*model.GetPages().front());
  ASSERT_EQ(rows.size(), 18) << rows.join(u'\n').toStdString();
  EXPECT_EQ(rows[0], "Pressure and heater 1");
  EXPECT_TRUE(rows[1].startsWith("0:00:00.00 ")) << rows[1].toStdString();
  EXPECT_EQ(rows[3].split(' ').size(), 3) << rows[3].toStdString();
  EXPECT_TRUE(rows[6].startsWith("Mean: ") && rows[6].endsWith(" K")) << rows[6].toStdString();
  EXPECT_TRUE(rows[13].startsWith("Slope: ") && rows[13].endsWith(" mmHg / min")) << rows[13].toStdString();
  const auto& items = model.GetPages().front()->GetItems();
  const auto graph = std::ranges::find_if(
      items, [](const auto& item) { return dynamic_cast<const CReportGraphData*>(item.get()) != nullptr; });
  ASSERT_NE(graph, items.end());
  EXPECT_EQ(dynamic_cast<const CReportGraphData&>(**graph).GetCurve(1)->GetYDataSet()->GetDoubles().size(), 3U);

  // The operator shows its reports, which also leave their data-exchange file beside it.
  ASSERT_TRUE(document->Save());
  SetOption(EOption::ServiceMode);
  OnDialog([&] { ChooseFile("Example Readings.DAV-529"); });
  OnDialog(2232, [&] { Press("OK"); });
  Menu({"Degas", "Unit 1", "Run Script Test Reports..."});
  Settle();
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_TRUE(ScriptFolderFile(L"Example Readings.ECD").Exists());
  Screenshot("script-test-example-report");
  ClearOption(EOption::ServiceMode);
}

}  // namespace
