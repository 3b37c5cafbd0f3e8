#include "service_test_journey.h"
#include "texts/service_tests.h"

namespace {

TEST_F(ServiceTestJourney, TheChoiceKeepsATestThatTheUnitCannotRunAndSaysWhy) {
  Start();
  SetOption(EOption::ServiceMode);
  // How many steps make the commands longer than the unit takes: measured, as the steps' records may change.
  CScrScriptDSG commands(4 * CScrAnlMonCtrl::kScriptCapacity);
  {
    const CFileSpec probe = WriteStoringTest(InFolder(EDirectoryKind::Script, L"probe.DAV-529"), 100, false);
    const CScrSample measured(kDegas, &GetFileSubsystem()->GetFileManager(), probe, EAccessMode::Read);
    measured.GetAnalysisCond().GetScript().BuildCommands(commands);
  }
  ASSERT_FALSE(commands.HasOverflowed());
  const int tooMany = static_cast<int>(CScrAnlMonCtrl::kScriptCapacity * 100 / commands.GetBytes().size()) + 100;
  ASSERT_LT(tooMany, 65535);

  const struct {
    const wchar_t* name;
    int steps;
    bool recordingEach;
    TextId told;
  } cases[] = {
      {L"long.DAV-529", tooMany, false, text::ScriptTooLong},
      {L"tables.DAV-529", 129, true, text::ScriptTooManyTables},
      {L"empty.DAV-529", 0, false, text::ScriptHasNoSteps},
  };
  Menu(kServiceTest);
  QWidget* window = FindWindow("Service Test");
  ASSERT_NE(window, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(CStr(c.name).ToUtf8());
    const CFileSpec file = InFolder(EDirectoryKind::Script, c.name);
    WriteStoringTest(file, c.steps, c.recordingEach);
    OnDialog([&] { ChooseFile(QString::fromStdWString(c.name)); });
    In(FindView(1060)).Press(port_control::FirstBrowse);
    if (c.told != text::ScriptHasNoSteps) OnMessage(c.told);
    Press("Start");
    EXPECT_FALSE(ForgetExpectedDialogs());
    // The test that has no steps is told of beside the page, which stays usable.
    QWidget* report = FindView(2237);
    EXPECT_EQ(report != nullptr, c.told == text::ScriptHasNoSteps);
    if (report) {
      const auto* text = FindIn<QPlainTextEdit>(report);
      ASSERT_NE(text, nullptr);
      EXPECT_TRUE(test::MatchesText(text->toPlainText(), c.told));
      EXPECT_TRUE(text->toPlainText().contains(file.GetPath().ToQString()));
      EXPECT_FALSE(report->isModal());
      Screenshot("service-test-no-steps", report);
      In(report).Press("OK");
      Settle();
    }
    EXPECT_EQ(Wizard(EServiceTestKind::Analysis).GetCurrentIndex(), CServiceTestWizard::SelectSamples);
    EXPECT_EQ(Wizard(EServiceTestKind::Analysis).GetSamples()->GetScriptTestSample(0)->GetTypeWord(),
              sample_status::NoAnalysis);
    In(FindView(1060)).Press(port_control::FirstRemove);
  }
  In(window).Press("Close");
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, ATemplateThatCannotBeCopiedIsToldWithTheNewDataFile) {
  Start();
  const CFileSpec gone = SavedCopyOfTheExample(
      L"gone.DAV-529", [](CScrSample& test) { test.GetScrSampleInfo().SetFieldValue(1, L"Soon gone"); });
  ASSERT_FALSE(gone.IsEmpty());
  Menu(kDiagnostics);
  QWidget* page = FindView(2126);
  ASSERT_NE(page, nullptr);
  In(page).Choose(1668, "Soon gone");
  const QString dataFile = In(page).Text(1141);
  ASSERT_FALSE(dataFile.isEmpty());
  // The template goes between the choice and the start: the copy names both files, and the empty copy does not run.
  ASSERT_TRUE(QFile::remove(gone.GetPath().ToQString()));
  test::CapturedMessages messages;
  Press("Start");
  ASSERT_EQ(messages.Count(text::ScriptTemplateNotCopied), 1);
  CStr told;
  for (const CStr& shown : messages.Shown())
    if (test::MatchesText(shown, text::ScriptTemplateNotCopied)) told = shown;
  EXPECT_TRUE(told.ToQString().contains(gone.GetPath().ToQString()));
  EXPECT_TRUE(told.ToQString().contains(dataFile));
  QWidget* report = FindView(2237);
  ASSERT_NE(report, nullptr);
  In(report).Press("OK");
  EXPECT_EQ(Wizard(EServiceTestKind::UserDiagnostics).GetCurrentIndex(), CServiceTestWizard::SelectSamples);
  Press("Close");
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, ADiagnosticWithoutStepsIsRefusedByItsOwnNameAndLeavesNoCopy) {
  Start();
  const CFileSpec empty = InFolder(EDirectoryKind::ScriptTemplate, L"empty.DAV-529");
  {
    CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), empty, EAccessMode::Edit);
    test.GetScrSampleInfo().SetFieldValue(1, L"Nothing to do");
    ASSERT_TRUE(test.Save());
  }
  const QDir diagnostics(
      GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText().ToQString());
  const QStringList before = diagnostics.entryList(QDir::Files);
  Menu(kDiagnostics);
  QWidget* page = FindView(2126);
  ASSERT_NE(page, nullptr);
  In(page).Choose(1668, "Nothing to do");
  for (int start = 0; start < 2; ++start) {
    Press("Start");
    QWidget* report = FindView(2237);
    ASSERT_NE(report, nullptr);
    const auto* text = FindIn<QPlainTextEdit>(report);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(test::MatchesText(text->toPlainText(), text::ScriptHasNoSteps));
    EXPECT_TRUE(text->toPlainText().contains(empty.GetPath().ToQString())) << text->toPlainText().toStdString();
    In(report).Press("OK");
    Settle();
    EXPECT_EQ(Wizard(EServiceTestKind::UserDiagnostics).GetCurrentIndex(), CServiceTestWizard::SelectSamples);
  }
  EXPECT_EQ(diagnostics.entryList(QDir::Files), before);
  // The counter was not spent: the next test takes the first number.
  In(page).Choose(1668, "Example readings");
  EXPECT_TRUE(In(page).Text(1141).endsWith("00000")) << In(page).Text(1141).toStdString();
  Press("Close");
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, TestsOfOneTitleAreListedByTheirFilesAndTheOneChosenStaysChosen) {
  Start();
  // A copy keeps the example's title, and counts otherwise.
  const CFileSpec second =
      SavedCopyOfTheExample(L"second.DAV-529", [](CScrSample& test) { test.GetScrSampleInfo().count = 7; });
  ASSERT_FALSE(second.IsEmpty());
  const QString first = "Example readings (" + Example().GetFileName().ToQString() + ")";
  const QString copy = "Example readings (second.DAV-529)";
  Menu(kDiagnostics);
  QWidget* page = FindView(2126);
  ASSERT_NE(page, nullptr);
  EXPECT_THAT(In(page).Items(1668), testing::IsSupersetOf({first, copy}));
  EXPECT_FALSE(In(page).Items(1668).contains("Example readings"));
  In(page).Choose(1668, copy);
  EXPECT_EQ(In(page).Text(1670), "7");
  // The list is made anew each time it opens, and still shows the test that was chosen.
  auto* combo = In(page).Control<QComboBox>(1668);
  combo->showPopup();
  combo->hidePopup();
  Settle();
  EXPECT_EQ(combo->currentText(), copy);
  Press("Close");
  Settle();

  // The schedule's choice lists them apart too.
  OnDialog(2333, [&] {
    EXPECT_THAT(Items(2342), testing::IsSupersetOf({first, copy}));
    Press("Cancel");
  });
  Menu(kEditSchedule);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, AQuestionThatStandsAsTheTestEndsClosesAndSaysSo) {
  QWidget* window = RunCopyOfTheExample();
  ASSERT_NE(window, nullptr);
  const auto& samples = Wizard(EServiceTestKind::Analysis).GetSamples();
  In(window).Press("Cancel");
  Settle();
  ASSERT_NE(FindView(1062), nullptr);
  ASSERT_TRUE(RunToTheEnd(EServiceTestKind::Analysis));
  Settle();
  EXPECT_EQ(FindView(1062), nullptr);
  EXPECT_EQ(CountNotices(text::TestEndedMeanwhile), 1);
  EXPECT_FALSE(samples->IsStopRequested());
  EXPECT_EQ(samples->GetPortRunState(0), EPortActivity::ScriptComplete);
  In(window).Press("Close");
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, ScheduledCopiesThatCannotBeSavedAreToldOnceAndLeftOutOfTheRun) {
  test::Clock().SetNow(kSunday1March2026 + 10 * 3600);
  test::FaultyFiles files;
  Start();
  ScheduleEntry("Daily", QTime(9, 0), QTime(12, 0), {"Example readings", "Example readings"});
  ASSERT_NE(FindView(2228), nullptr);
  // The folder of the copies is full: neither copy is written, and the operator hears of it once, without the file
  // layer's own message for each.
  files.RestrictTo(L"diagnostics/");
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Scheduled);
  Advance(60'000);
  Settle();
  EXPECT_TRUE(files.HasStruck());
  EXPECT_EQ(CountNotices(text::ScheduledCopyNotSaved), 1);
  ASSERT_TRUE(AdvanceUntil([&] { return !wizard.IsActive(); }, 60'000));
  const QDir copies(GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText().ToQString());
  EXPECT_TRUE(copies.entryList({"*.DAV"}).isEmpty());
  EXPECT_FALSE(Unit().GetConfig()->IsBusy());
  files.Heal();
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, AOnceEntrySkipsATestThatNobodyAnswersAndIsClearedAfterwards) {
  test::Clock().SetNow(kSunday1March2026 + 10 * 3600);
  Start();
  ASSERT_TRUE(AddTestThatAsksFirst());
  ScheduleEntry("Once", QTime(9, 0), QTime(11, 0), {"Asks first"}, [&] {
    EXPECT_EQ(CellText(2349, 0, 2), QString::fromWCharArray(L"\u2714"));
    SetChecked(2348, true);
    Choose(2347, "15");
  });
  ASSERT_NE(FindView(2228), nullptr);

  // The run asks about the test; nobody answers for a quarter of an hour, so it is skipped.
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Scheduled);
  bool asked = false;
  OnDialog(2228, [&] {
    asked = true;
    EXPECT_TRUE(In(FindView(2228)).Text(1007).contains("diagnostics/")) << In(FindView(2228)).Text(1007).toStdString();
    Screenshot("scheduled-test-question");
    Advance(15 * 60'000 - 1'000);
    EXPECT_NE(FindView(2228), nullptr);  // Still asking a second before the quarter of an hour is up.
    Advance(1'000);
  });
  Advance(60'000);
  Settle();
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_TRUE(asked);
  ASSERT_TRUE(AdvanceUntil([&] { return !wizard.IsActive(); }, 60'000));
  const QStringList copies =
      QDir(GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText().ToQString())
          .entryList({"*.DAV"});
  ASSERT_EQ(copies.size(), 1);
  {
    const CScrSample skipped(kDegas, &GetFileSubsystem()->GetFileManager(),
                             InFolder(EDirectoryKind::UserDiagnosticScript, CStr(copies[0])), EAccessMode::Read);
    EXPECT_EQ(skipped.GetTypeWord(), sample_status::NoAnalysis);
  }

  // The once entry is cleared.
  OnDialog(2333, [&] {
    Press("Once");
    EXPECT_EQ(Items(2349).size(), 1);
    Press("Cancel");
  });
  Menu(kEditSchedule);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, ATestThatAsksFirstIsSkippedUnlessItsEntryPromptsAndRunsOnOK) {
  test::Clock().SetNow(kSunday1March2026 + 10 * 3600);
  Start();
  ASSERT_TRUE(AddTestThatAsksFirst());
  // The daily entry does not prompt; the once entry, which comes after it, does.
  ScheduleEntry("Daily", QTime(9, 0), QTime(12, 0), {"Asks first", "Example readings"}, [&] {
    Press("Once");
    qobject_cast<QTimeEdit*>(Control(2340))->setTime(QTime(9, 0));
    qobject_cast<QTimeEdit*>(Control(2341))->setTime(QTime(12, 0));
    Choose(2342, "Asks first");
    Press("Add");
    SetChecked(2348, true);
  });
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Scheduled);
  ASSERT_NE(FindView(2228), nullptr);
  Advance(60'000);  // No question comes: the test that asks is skipped.
  Settle();
  ASSERT_TRUE(AdvanceUntil([&] { return !wizard.IsActive(); }, 600'000));
  Settle();

  QWidget* prompt = FindView(2228);
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(In(prompt).Text(1007).contains("once-only")) << In(prompt).Text(1007).toStdString();
  bool asked = false;
  OnDialog(2228, [&] {
    asked = true;
    Press("OK");
  });
  In(prompt).Press("OK");
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_TRUE(asked);
  ASSERT_TRUE(AdvanceUntil([&] { return !wizard.IsActive(); }, 600'000));

  const QStringList copies =
      QDir(GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText().ToQString())
          .entryList({"*.DAV"}, QDir::Files, QDir::Name);
  ASSERT_EQ(copies.size(), 3) << copies.join(",").toStdString();
  std::vector<std::uint16_t> states;
  for (const QString& name : copies) {
    const CScrSample ran(kDegas, &GetFileSubsystem()->GetFileManager(),
                         InFolder(EDirectoryKind::UserDiagnosticScript, CStr(name)), EAccessMode::Read);
    states.push_back(ran.GetTypeWord());
  }
  EXPECT_EQ(states,
            (std::vector<std::uint16_t>{sample_status::NoAnalysis, sample_status::Complete, sample_status::Complete}));
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, CancellingTheSecondOfThreeScheduledTestsEndsThatRunButNotTheNext) {
  test::Clock().SetNow(kSunday1March2026 + 10 * 3600);
  Start();
  ScheduleEntry("Daily", QTime(9, 0), QTime(12, 0), {"Example readings", "Example readings", "Example readings"}, [&] {
    Press("Once");
    qobject_cast<QTimeEdit*>(Control(2340))->setTime(QTime(9, 0));
    qobject_cast<QTimeEdit*>(Control(2341))->setTime(QTime(12, 0));
    Choose(2342, "Example readings");
    Press("Add");
  });
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Scheduled);
  Advance(60'000);
  Settle();
  QWidget* window = RunUntilTheSecondTest(wizard);
  ASSERT_NE(window, nullptr);
  In(window).Press("Cancel");
  // The question names the test, and that the whole scheduled run ends.
  EXPECT_EQ(In(FindView(2239)).Text(2017),
            CStr(LoadFormat(text::AskCancelScheduledTest) % Unit().GetConfig()->GetDisplayName() % L"Example readings")
                .ToQString());
  In(FindView(2239)).Press("Cancel Test");
  ASSERT_TRUE(AdvanceUntil([&] { return !wizard.IsActive(); }, 600'000));
  Settle();

  // The once entry comes next, and its test runs to its end: the stop request went with the cancelled run.
  QWidget* prompt = FindView(2228);
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(In(prompt).Text(1007).contains("once-only")) << In(prompt).Text(1007).toStdString();
  Advance(60'000);
  Settle();
  EXPECT_TRUE(wizard.IsActive());
  ASSERT_TRUE(AdvanceUntil([&] { return !wizard.IsActive(); }, 600'000));

  const QStringList copies =
      QDir(GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText().ToQString())
          .entryList({"*.DAV"}, QDir::Files, QDir::Name);
  ASSERT_EQ(copies.size(), 4) << copies.join(",").toStdString();
  std::vector<std::uint16_t> states;
  std::vector<std::size_t> rows;
  for (const QString& name : copies) {
    const CScrSample ran(kDegas, &GetFileSubsystem()->GetFileManager(),
                         InFolder(EDirectoryKind::UserDiagnosticScript, CStr(name)), EAccessMode::Read);
    states.push_back(ran.GetTypeWord());
    rows.push_back(ran.GetScrCollectedData().GetTable(0).GetEntryCount());
  }
  // The aborted test ends as a cancelled one, short of its rows; the one after it never ran.
  EXPECT_EQ(states, (std::vector<std::uint16_t>{sample_status::Complete, sample_status::Cancelled,
                                                sample_status::NoAnalysis, sample_status::Complete}));
  EXPECT_EQ(rows[0], 3U);
  EXPECT_LT(rows[1], 3U);
  EXPECT_EQ(rows[2], 0U);
  EXPECT_EQ(rows[3], 3U);
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, AUnitThatEndsWhileAScheduledTestAsksTakesTheQuestionWithIt) {
  test::Clock().SetNow(kSunday1March2026 + 10 * 3600);
  Start();
  ASSERT_TRUE(AddTestThatAsksFirst());
  ScheduleEntry("Daily", QTime(9, 0), QTime(11, 0), {"Asks first"}, [&] { SetChecked(2348, true); });
  ASSERT_NE(FindView(2228), nullptr);
  bool asked = false;
  OnDialog(2228, [&] {
    asked = true;
    // The unit's link fails while nobody answers.
    EXPECT_TRUE(Unit().CloseSystem(/*closeIfLast=*/false, /*notify=*/false));
  });
  Advance(60'000);
  Settle();
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_TRUE(asked);
  EXPECT_EQ(CDrystageChain::GetChain()->GetUnitSystem(0), nullptr);
  EXPECT_EQ(FindView(2228), nullptr);
  Advance(15 * 60'000);
  Settle();
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, AShortWindowIsMetAtItsStartAlsoAfterACancelledEdit) {
  test::Clock().SetNow(kSunday1March2026 + 9 * 3600 + 30 * 60);
  Start();
  ScheduleEntry("Daily", QTime(10, 0), QTime(10, 15), {"Example readings"});
  EXPECT_EQ(FindView(2228), nullptr);
  // The editor stops the schedule's timer while it is open; Cancel sets it going again.
  OnDialog(2333, [&] { Press("Cancel"); });
  Menu(kEditSchedule);
  EXPECT_FALSE(ForgetExpectedDialogs());
  Advance(30 * 60'000 - 1'000);
  Settle();
  EXPECT_EQ(FindView(2228), nullptr);
  Advance(1'000);
  Settle();
  QWidget* prompt = FindView(2228);
  ASSERT_NE(prompt, nullptr);  // At 10:00.
  In(prompt).Press("Cancel");
  Settle();
  EXPECT_TRUE(Exit());
}

CFileSpec ScheduleFile() { return test::HomeFile(L"Drystage/scheddiagtestsDEMO2.dat"); }

/// Whether the schedule's file holds a test whose file has this name.
bool ScheduleFileNames(const std::u16string& name) {
  const Bytes bytes = test::ReadFile(ScheduleFile());
  std::string wide;
  for (const char16_t c : name) wide += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  return std::string(bytes.begin(), bytes.end()).find(wide) != std::string::npos;
}

// What is in force is what the editor shows: the schedule that its file refused waits in memory, told once with the
// cause, and is saved a few seconds after the file can take it, so that a restart keeps it.
TEST_F(ServiceTestJourney, AScheduleThatItsFileRefusesStaysInForceAsShownAndIsSavedOnceItCanBe) {
  test::Clock().SetNow(kSunday1March2026 + 8 * 3600);
  test::FaultyFiles files;  // The unit's files stay open from the start on.
  Start();
  files.RestrictTo(L"scheddiagtests");
  files.SetCause(EPERM);
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  ScheduleEntry("Daily", QTime(10, 0), QTime(11, 0), {"Example readings"});
  const std::vector<QString> told = OpenNotices(text::ScheduleNotSaved);
  ASSERT_EQ(told.size(), 1U);
  EXPECT_TRUE(told[0].contains("Operation not permitted")) << told[0].toStdString();
  const auto showsTheDailyEntry = [&] {
    OnDialog(2333, [&] {
      EXPECT_TRUE(IsChecked(2336));
      EXPECT_EQ(qobject_cast<QTimeEdit*>(Control(2340))->time(), QTime(10, 0));
      EXPECT_EQ(qobject_cast<QTimeEdit*>(Control(2341))->time(), QTime(11, 0));
      EXPECT_EQ(CellText(2349, 0, 0), "Example readings");
      Press("Cancel");
    });
    Menu(kEditSchedule);
    EXPECT_FALSE(ForgetExpectedDialogs());
  };
  showsTheDailyEntry();
  Advance(30'000);
  Settle();
  EXPECT_EQ(CountNotices(text::ScheduleNotSaved), 1) << "the retries are told again";
  EXPECT_FALSE(ScheduleFileNames(u"Example Readings.DAV-529"));

  // Confirmed again while it waits, and told again, with the first notice not yet read.
  OnDialog(2333, [&] { Press("OK"); });
  Menu(kEditSchedule);
  EXPECT_EQ(OpenNotices(text::ScheduleNotSaved).size(), 2U);

  files.Heal();
  Advance(5'000);
  Settle();
  EXPECT_TRUE(ScheduleFileNames(u"Example Readings.DAV-529"));
  // What is saved no longer stands as unsaved beside the notice that says it has been saved.
  EXPECT_EQ(OpenNotices(text::ScheduleSavedAfterWait).size(), 1U);
  EXPECT_TRUE(OpenNotices(text::ScheduleNotSaved).empty());
  Restart();
  showsTheDailyEntry();
  EXPECT_TRUE(Exit());
}

// At File > Exit a schedule that still waits is named with its cause, as a calibration is: Yes saves it once the file
// takes it, and the operator may also end without it; an end asked from outside asks nothing and logs the loss.
TEST_F(ServiceTestJourney, AScheduleThatStillWaitsAtTheEndIsSavedOnRetryOrKnowinglyLost) {
  enum class EEnd { Retry, WithoutSaving, FromOutside };
  for (const EEnd end : {EEnd::Retry, EEnd::WithoutSaving, EEnd::FromOutside}) {
    SCOPED_TRACE(static_cast<int>(end));
    test::Clock().SetNow(kSunday1March2026 + 8 * 3600);
    std::ignore = QFile::remove(ScheduleFile().GetPath().ToQString());
    test::FaultyFiles files;
    Start();
    ASSERT_FALSE(ScheduleFileNames(u"Example Readings.DAV-529"));
    files.RestrictTo(L"scheddiagtests");
    files.SetCause(EPERM);
    files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    ScheduleEntry("Daily", QTime(10, 0), QTime(11, 0), {"Example readings"});
    ASSERT_EQ(CountNotices(text::ScheduleNotSaved), 1);
    if (end == EEnd::FromOutside) {
      MainFrame().EndOnRequest();
      Settle();
      ASSERT_TRUE(MainFrame().IsClosing());
      Stop();
    } else {
      OnDialog([&] {
        EXPECT_TRUE(test::MatchesText(CStr(MessageText().toStdWString()), text::ScheduleNotSavedAtEnd));
        EXPECT_TRUE(MessageText().contains("Operation not permitted")) << MessageText().toStdString();
        EXPECT_TRUE(MessageText().contains("scheddiagtests")) << MessageText().toStdString();
        if (end == EEnd::Retry) {
          files.Heal();
          Press("Yes");
        } else {
          Press("No");
        }
      });
      ASSERT_TRUE(Exit());
    }
    files.Heal();
    EXPECT_EQ(ScheduleFileNames(u"Example Readings.DAV-529"), end == EEnd::Retry);
    const std::wstring log = ReadTextFile(test::HomeFile(L"tarvex.LOG").GetPath().GetString()).value_or(L"");
    EXPECT_EQ(log.find(L"before its unit was closed, and is lost") != std::wstring::npos, end != EEnd::Retry);
    std::ignore = QFile::remove(test::HomeFile(L"tarvex.LOG").GetPath().ToQString());
  }
}

TEST_F(ServiceTestJourney, CancelOffersAnotherEntryWhoseWindowHasComeAtOnce) {
  test::Clock().SetNow(kSunday1March2026 + 10 * 3600);
  Start();
  // A weekly entry on Sundays and a daily one, both from 09:00.
  ScheduleEntry("Weekly", QTime(9, 0), QTime(12, 0), {"Example readings"}, [&] {
    Press("Daily");
    qobject_cast<QTimeEdit*>(Control(2340))->setTime(QTime(9, 0));
    qobject_cast<QTimeEdit*>(Control(2341))->setTime(QTime(11, 0));
    Choose(2342, "Example readings");
    Press("Add");
  });
  QWidget* prompt = FindView(2228);
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(In(prompt).Text(1007).contains("weekly")) << In(prompt).Text(1007).toStdString();
  In(prompt).Press("Cancel");
  Settle();
  prompt = FindView(2228);
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(In(prompt).Text(1007).contains("daily")) << In(prompt).Text(1007).toStdString();
  In(prompt).Press("Cancel");
  Settle();
  // Both have had their run in this window.
  Advance(60 * 60'000);
  Settle();
  EXPECT_EQ(FindView(2228), nullptr);
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, AScheduledStartWaitsWhileTheUnitIsBusyAndCancelSkipsTheRun) {
  test::Clock().SetNow(kSunday1March2026 + 10 * 3600);
  Start();
  ScheduleEntry("Daily", QTime(9, 0), QTime(12, 0), {"Example readings"});
  ASSERT_NE(FindView(2228), nullptr);

  // The operator has set the unit to work meanwhile: OK starts nothing, and the entry comes again once it is idle.
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Scheduled);
  Unit().GetConfig()->SetBusy();
  In(FindView(2228)).Press("OK");
  Settle();
  EXPECT_FALSE(wizard.IsActive());
  EXPECT_EQ(FindView(2228), nullptr);
  Unit().GetConfig()->ClearBusy();
  Settle();
  ASSERT_NE(FindView(2228), nullptr);

  // Cancel skips this window's run: no test starts and no prompt comes again within it.
  In(FindView(2228)).Press("Cancel");
  Settle();
  Advance(60 * 60'000);
  Settle();
  EXPECT_FALSE(wizard.IsActive());
  EXPECT_EQ(FindView(2228), nullptr);
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, AProgramThatEndsWhileTheStartPromptWaitsStartsNothing) {
  test::Clock().SetNow(kSunday1March2026 + 10 * 3600);
  Start();
  ScheduleEntry("Once", QTime(9, 0), QTime(12, 0), {"Example readings"});
  ASSERT_NE(FindView(2228), nullptr);
  OnMessage(text::ConfirmCloseWhileBusy, "Yes");
  const bool exited = Exit();
  ForgetExpectedDialogs();
  EXPECT_TRUE(exited);
  // The prompt went with its unit: its minute starts nothing, and the once entry is neither run nor cleared.
  Advance(60'000);
  Start();
  Settle();
  const QDir copies(GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText().ToQString());
  EXPECT_TRUE(copies.entryList({"*.DAV"}).isEmpty());
  OnDialog(2333, [&] {
    Press("Once");
    EXPECT_EQ(Items(2349).size(), 2);
    Press("Cancel");
  });
  Menu(kEditSchedule);
  EXPECT_FALSE(ForgetExpectedDialogs());
  Settle();
  EXPECT_EQ(FindView(2228), nullptr);  // Still pending in its window.
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, AScheduledTestWhoseRowsAFullDiskHeldBackIsSavedBeforeTheScheduleGoesOn) {
  test::FaultyFiles files;
  const CFileSpec data = RunAScheduledTestToItsFirstRow();
  ASSERT_FALSE(data.IsEmpty());
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Scheduled);
  const auto onDisk = [&data] { return StatusAndRowsOnDisk(data); };
  files.RestrictTo(data.GetFileName().Str());
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  // The test ends with its last rows held back; the schedule waits for them rather than dropping them.
  ASSERT_TRUE(
      AdvanceUntil([&] { return wizard.GetSamples()->GetPortRunState(0) == EPortActivity::ScriptComplete; }, 240'000));
  Advance(30'000);
  EXPECT_TRUE(wizard.IsActive());
  EXPECT_EQ(onDisk(), std::pair(sample_status::Analyzing, 1U));
  files.Heal();
  Advance(11'000);
  EXPECT_EQ(onDisk(), std::pair(sample_status::Complete, 3U));
  ASSERT_TRUE(AdvanceUntil([&] { return !wizard.IsActive(); }, 60'000));
  EXPECT_TRUE(Exit());
}

/// A scheduled test that the program loses with its run is marked interrupted at the next start and told once, also
/// when that start is killed as the unit's log is to take the mark that the test's file holds.
TEST_F(ServiceTestJourney, AScheduledTestLostWithTheProgramIsMarkedInterruptedAndToldOnce) {
  test::FaultyFiles disk;
  const CFileSpec data = RunAScheduledTestToItsFirstRow();
  ASSERT_FALSE(data.IsEmpty());
  const CStr unitLog = Unit().GetConfig()->GetUnitId() + L".log";
  const CStr interrupted = LoadFormat(text::ServiceTestInterrupted) % data.GetPath();
  Stop();

  disk.CrashAt(unitLog.Str());
  for (int told = 0; told < 3; ++told) OnDialog([&] { Press("OK"); });
  Start();
  Advance(1000);
  EXPECT_TRUE(disk.HasStruck());
  Stop();
  disk.Heal();
  ForgetExpectedDialogs();
  EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(sample_status::Interrupted, 1U));

  for (const int told : {1, 0}) {
    Start();
    Advance(1000);
    EXPECT_EQ(CountNotices(text::ServiceTestLost), told);
    EXPECT_EQ(Logged(interrupted), 1);
    Stop();
  }
  CFileManager manager(L"5917", true);
  EXPECT_EQ(CountEntries(CScrSample(kDegas, &manager, data, EAccessMode::Read), text::ServiceTestInterrupted), 1);
}

}  // namespace
