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
#include "script_test_journey.h"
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
