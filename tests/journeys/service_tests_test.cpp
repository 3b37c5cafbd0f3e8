#include "texts/service_tests.h"

#include <filesystem>

#include "service_test_journey.h"
#include "texts/storage.h"

namespace {

TEST_F(ServiceTestJourney, AServiceTestRunsATestOfTheScriptFolderToItsEndAndAgain) {
  Start();
  EXPECT_FALSE(IsMenuEnabled(kServiceTest));
  SetOption(EOption::ServiceMode);
  ASSERT_TRUE(IsMenuEnabled(kServiceTest));
  const CFileSpec copy = InFolder(EDirectoryKind::Script, L"copy.DAV-529");
  ASSERT_TRUE(QFile::copy(Example().GetPath().ToQString(), copy.GetPath().ToQString()));

  EventTexts events(*Unit().GetEventLog());
  Menu(kServiceTest);
  QWidget* page = FindView(1060);
  ASSERT_NE(page, nullptr);
  Screenshot("service-test-choice");
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Analysis);
  EXPECT_FALSE(wizard.IsButtonActive(wizard_button::Next));
  OnDialog([&] { ChooseFile("copy.DAV-529"); });
  In(page).Press(port_control::FirstBrowse);
  EXPECT_FALSE(ForgetExpectedDialogs());
  ASSERT_TRUE(wizard.IsButtonActive(wizard_button::Next));
  ScriptTextSink sink(wizard.GetServiceUnit().transport);
  CScrWndStatus strip(wizard.GetServiceUnit().transport);  // As the window's own strip hears it.
  Press("Start");
  EXPECT_TRUE(Unit().GetConfig()->IsBusy());
  EXPECT_NE(sink.script, nullptr);
  QWidget* results = FindView(2250);
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(In(results).Items(2251), QStringList{"Readings"});
  EXPECT_EQ(In(results).Text(2253), "Pressure and heater 1");
  Advance(20'000);
  Screenshot("service-test-running", FindWindow("Service Test"));
  ASSERT_TRUE(RunToTheEnd(EServiceTestKind::Analysis));
  Settle();
  Screenshot("service-test-complete");
  // The run's document goes with its end: no sink keeps its script.
  EXPECT_EQ(sink.script, nullptr);
  EXPECT_EQ(strip.GetProgressText(), L"100% of Steps Complete");

  // The table holds the test while the run page stands.
  const CScrSample* test = wizard.GetSamples()->GetScriptTestSample(0).get();
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->GetTypeWord(), sample_status::Complete);
  EXPECT_EQ(wizard.GetSamples()->GetPortRunState(0), EPortActivity::ScriptComplete);
  EXPECT_EQ(test->GetScrCollectedData().GetTable(0).GetEntryCount(), 3U);
  EXPECT_TRUE(copy.WithExtension(L".ECD").Exists());
  EXPECT_FALSE(copy.WithExtension(L".REP").Exists());
  EXPECT_EQ(CountEntries(*test, text::ServiceTestStarted), 1);
  EXPECT_EQ(CountEntries(*test, text::ServiceTestCompleted), 1);
  const CStr path = test->GetFileSpec().GetPath();
  EXPECT_EQ(events.Count(LoadFormat(text::ServiceTestStarted) % path), 1);
  EXPECT_EQ(events.Count(LoadFormat(text::ServiceTestCompleted) % path), 1);

  // Again: the data of the first run are emptied first.
  QWidget* window = FindWindow("Service Test");
  ASSERT_NE(window, nullptr);
  Screenshot("service-test-results", window);
  {
    auto* view = dynamic_cast<CServiceTestAnalysisStateView*>(FindView(2250));
    ASSERT_NE(view, nullptr);
    QSplitter* splitter = view->GetSplitter();
    ASSERT_NE(splitter, nullptr);
    EXPECT_GT(splitter->widget(0)->width(), 300);
    // Dropped near the top or the bottom, the upper pane keeps a tenth of the height or all but a tenth. The example's
    // report has one entry; the lower pane stands in for a second.
    splitter->widget(1)->show();
    Settle();
    QSplitterHandle* handle = splitter->handle(1);
    ASSERT_NE(handle, nullptr);
    const auto drag = [&](int y) {
      const QPoint middle = handle->rect().center();
      QTest::mousePress(handle, Qt::LeftButton, {}, middle);
      QTest::mouseMove(handle, handle->mapFromGlobal(splitter->mapToGlobal(QPoint(middle.x(), y))));
      QTest::mouseRelease(handle, Qt::LeftButton, {},
                          handle->mapFromGlobal(splitter->mapToGlobal(QPoint(middle.x(), y))));
      Settle();
      return ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"BodyPos");
    };
    EXPECT_EQ(drag(1), L"0.100000");
    EXPECT_EQ(drag(splitter->height() - 1), L"0.900000");
    EXPECT_DOUBLE_EQ(view->GetBodyPosition(), 0.9);
  }
  // A change of units reaches the panes that are open: the pressure's line over the time in kilopascals.
  In(FindView(2250)).Choose(2253, "Pressure over the time");
  Menu({"Options", "Units..."});
  In(FindWindow("Unit Selection")).Press("kPa");
  In(FindWindow("Unit Selection")).Press("OK");
  Settle();
  Screenshot("service-test-statistics-in-kpa", window);
  Menu({"Options", "Units..."});
  In(FindWindow("Unit Selection")).Press("mmHg");
  In(FindWindow("Unit Selection")).Press("OK");

  // Run Again drops the three rows only with the operator's yes: No keeps them and the page as it is.
  OnMessage(text::ServiceTestRunAgainDiscards, "No");
  In(window).Press("Run Again");
  EXPECT_EQ(test->GetScrCollectedData().GetTable(0).GetEntryCount(), 3U);
  EXPECT_EQ(test->GetTypeWord(), sample_status::Complete);
  ASSERT_NE(wizard.GetRunState(), nullptr);
  EXPECT_TRUE(wizard.GetRunState()->IsComplete());
  OnMessage(text::ServiceTestRunAgainDiscards, "Yes");
  In(window).Press("Run Again");
  // The first run's state, deleted after the second has begun, leaves the second its script.
  ASSERT_TRUE(AdvanceUntil([&] { return strip.GetPercent() > 0; }, 60'000));
  EXPECT_NE(sink.script, nullptr);
  EXPECT_EQ(strip.GetValue(0), copy.GetCompactPath(35));
  // And the header's buttons: the second run is suspended and cancelled as the first.
  ASSERT_TRUE(AdvanceUntil([&] { return wizard.GetSamples()->GetPortRunState(0) == EPortActivity::Running; }, 60'000));
  CWizardHeader* header = wizard.GetHeader();
  ASSERT_NE(header, nullptr);
  for (const int button : {CWizardHeader::SkipButton, CWizardHeader::SuspendButton})
    EXPECT_TRUE(In(header).IsVisible(button) && In(header).IsEnabled(button)) << button;
  {
    // The new run's page takes the stored share up again.
    auto* view = dynamic_cast<CServiceTestAnalysisStateView*>(FindView(2250));
    ASSERT_NE(view, nullptr);
    EXPECT_DOUBLE_EQ(view->GetBodyPosition(), 0.9);
  }
  ASSERT_TRUE(RunToTheEnd(EServiceTestKind::Analysis));
  EXPECT_EQ(strip.GetProgressText(), L"100% of Steps Complete");
  EXPECT_EQ(sink.script, nullptr);
  const CScrSample* again = wizard.GetSamples()->GetScriptTestSample(0).get();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetScrCollectedData().GetTable(0).GetEntryCount(), 3U);
  In(window).Press("Close");
  Settle();
  EXPECT_FALSE(wizard.IsActive()) << wizard.GetCurrentIndex();
  EXPECT_FALSE(Unit().GetConfig()->IsBusy());
  ClearOption(EOption::ServiceMode);
  events.Stop();
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, TheGridPutsAChosenTestOnTheUnitAndLocksItWhileItsWindowStands) {
  using namespace port_control;
  Start();
  SetOption(EOption::ServiceMode);
  const CFileSpec copy = InFolder(EDirectoryKind::Script, L"copy.DAV-529");
  ASSERT_TRUE(QFile::copy(Example().GetPath().ToQString(), copy.GetPath().ToQString()));
  Menu(kServiceTest);
  QWidget* page = FindView(1060);
  ASSERT_NE(page, nullptr);
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Analysis);
  const auto offered = [&] {
    std::vector<bool> enabled;
    for (const int id : {FirstBrowse, FirstOpen, FirstRemove}) enabled.push_back(In(page).IsEnabled(id));
    return enabled;
  };
  EXPECT_EQ(offered(), (std::vector<bool>{true, false, false}));

  // A chosen test shows its file and what it says of itself, and the run may start.
  OnDialog([&] { ChooseFile("copy.DAV-529"); });
  In(page).Press(FirstBrowse);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_TRUE(In(page).Text(FirstFile).endsWith("copy.DAV-529")) << In(page).Text(FirstFile).toStdString();
  {
    // Let go of the document before the program ends, which closes its file.
    const auto chosen = wizard.GetSamples()->GetScriptTestSample(0);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(In(page).Text(1670).toStdWString(), CStr::FromInt(chosen->GetScrSampleInfo().GetCount()).Str());
  }
  EXPECT_EQ(offered(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(wizard.IsButtonActive(wizard_button::Next));
  Screenshot("service-test-grid", FindWindow("Service Test"));

  // While the test's window stands, only Open is offered; closing it frees the row.
  In(page).Press(FirstOpen);
  CContainer* window = wizard.GetSamples()->FindPortWindow(0);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(offered(), (std::vector<bool>{false, true, false}));
  ASSERT_TRUE(Close(window));
  EXPECT_EQ(offered(), (std::vector<bool>{true, true, true}));

  // Remove takes the test off the unit and keeps its file.
  In(page).Press(FirstRemove);
  EXPECT_EQ(In(page).Text(FirstFile), "");
  EXPECT_EQ(In(page).Text(1670), "");
  EXPECT_FALSE(wizard.IsButtonActive(wizard_button::Next));
  EXPECT_TRUE(copy.Exists());

  // The reports' destination has its own dialog here.
  OnDialog(2240, [&] { Press("Cancel"); });
  In(page).Press(1460);
  EXPECT_FALSE(ForgetExpectedDialogs());
  In(FindWindow("Service Test")).Press("Close");
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, DiagnosticsMakeANewDataFileOfTheTemplateAndCountOnAfterARestart) {
  Start();
  ASSERT_TRUE(IsMenuEnabled(kDiagnostics));  // The shipped example stands in the template folder.
  const CFileSpec broken = InFolder(EDirectoryKind::ScriptTemplate, L"broken.DAV-529");
  test::WriteFile(broken, Bytes(40, 0x17));
  Menu(kDiagnostics);
  QWidget* page = FindView(2126);
  ASSERT_NE(page, nullptr);
  // The list shows no test until the operator chooses one, and nothing can start before.
  EXPECT_EQ(In(page).Text(1668), "");
  EXPECT_FALSE(Wizard(EServiceTestKind::UserDiagnostics).IsButtonActive(wizard_button::Next));
  // A test that cannot be read is told, and shows nothing of the test chosen before.
  In(page).Choose(1668, "Example readings");
  // The example counts its readings, and its description says so.
  EXPECT_EQ(In(page).Text(1670), "3");
  EXPECT_TRUE(In(page).Text(1117).contains("count is the number of readings")) << In(page).Text(1117).toStdString();
  OnDialog([&] { ChooseFile("broken.DAV-529"); });
  OnMessage(text::ScriptTestOpenFailed);
  In(page).Choose(1668, QString::fromWCharArray(L"\u2022 Browse..."));
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(In(page).Text(1670), "");
  ASSERT_TRUE(QFile::remove(broken.GetPath().ToQString()));
  In(page).Choose(1668, "Example readings");
  EXPECT_TRUE(In(page).Text(1141).endsWith("00000")) << In(page).Text(1141).toStdString();
  In(page).Enter(1043, "Ada");
  // The reports are asked for by the box, then go to a preview, to a printer with its copies, or to a folder.
  EXPECT_EQ(In(page).Items(1358), (QStringList{"Preview", "Print", "File"}));
  const CReportDest& destination = Wizard(EServiceTestKind::UserDiagnostics).GetReportDestination();
  // Report files are workbooks, by default in the sample folder.
  const CStr sampleFolder = GetFileSubsystem()->GetDirectory(EDirectoryKind::Sample).GetFolderText();
  EXPECT_EQ(destination.GetFileSpec().GetDriveDirectory(), sampleFolder);
  EXPECT_EQ(destination.GetFileSpec().GetFileName(), L"*.xls");
  EXPECT_EQ(destination.GetExportType(), EExportFileType::Spreadsheet);
  EXPECT_EQ(CStr(In(page).Text(1443)), destination.GetFileSpec().GetDirectory());
  In(page).SetChecked(1460, false);
  for (const int id : {1358, 1452, 1443}) EXPECT_FALSE(In(page).IsEnabled(id)) << id;
  In(page).SetChecked(1460, true);
  struct Case {
    QString choice;
    EReportDestinationEnum kind;
    bool copies;
    bool folder;
  };
  const Case cases[] = {{"Print", EReportDestinationEnum::Printer, true, false},
                        {"File", EReportDestinationEnum::File, false, true},
                        {"Preview", EReportDestinationEnum::Screen, false, false}};
  for (const Case& c : cases) {
    In(page).Choose(1358, c.choice);
    EXPECT_EQ(destination.GetDestination(), c.kind) << c.choice.toStdString();
    EXPECT_TRUE(In(page).IsEnabled(1358));
    EXPECT_EQ(In(page).IsEnabled(1452), c.copies) << c.choice.toStdString();
    EXPECT_EQ(In(page).IsEnabled(1443), c.folder) << c.choice.toStdString();
  }
  // A folder that does not exist holds the start back until it is mended.
  In(page).Choose(1358, "File");
  const QString folder = In(page).Text(1443);
  In(page).Enter(1443, "/no/such/folder/");
  EXPECT_FALSE(Wizard(EServiceTestKind::UserDiagnostics).IsButtonActive(wizard_button::Next));
  In(page).Enter(1443, folder);
  EXPECT_TRUE(Wizard(EServiceTestKind::UserDiagnostics).IsButtonActive(wizard_button::Next));
  In(page).SetChecked(1460, false);
  Screenshot("diagnostics-choice");
  Press("Start");
  ASSERT_TRUE(RunToTheEnd(EServiceTestKind::UserDiagnostics));
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::UserDiagnostics);
  const CScrSample* test = wizard.GetSamples()->GetScriptTestSample(0).get();
  ASSERT_NE(test, nullptr);
  const CFileSpec data = test->GetFileSpec();
  EXPECT_EQ(data.GetDriveDirectory(),
            GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText());
  EXPECT_EQ(test->GetScrSampleInfo().GetFieldValue(2), L"Ada");
  EXPECT_TRUE(data.WithExtension(L".REP").Exists());
  EXPECT_TRUE(data.WithExtension(L".ECD").Exists());
  In(FindWindow("Diagnostics")).Press("Close");
  Settle();
  // The copy's reports are made anew by the reports command of service mode, as the schedule's window says.
  SetOption(EOption::ServiceMode);
  OnDialog([&] { ChooseFile(data.GetPath().ToQString()); });
  OnDialog(2232, [&] { Press("OK"); });
  Menu({"Degas", "Unit 1", "Run Script Test Reports..."});
  Settle();
  EXPECT_FALSE(ForgetExpectedDialogs());
  QWidget* reports = FindWindow("/" + data.GetFileName().ToQString());
  ASSERT_NE(reports, nullptr);
  reports->close();
  ClearOption(EOption::ServiceMode);
  Settle();

  Restart();
  Menu(kDiagnostics);
  page = FindView(2126);
  ASSERT_NE(page, nullptr);
  In(page).Choose(1668, "Example readings");
  EXPECT_TRUE(In(page).Text(1141).endsWith("00001")) << In(page).Text(1141).toStdString();
  In(FindWindow("Diagnostics")).Press("Close");
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, AScheduledEntryAcrossMidnightRunsItsTestsOnceInItsWindow) {
  test::Clock().SetNow(kSunday1March2026 + 23 * 3600 + 30 * 60);
  Start();
  ASSERT_TRUE(IsMenuEnabled(kEditSchedule));
  ScheduleEntry("Daily", QTime(23, 0), QTime(1, 0), {"Example readings", "Example readings"}, [&] {
    EXPECT_EQ(Items(2349).size(), 3);
    // The count and the mark stand in the middle of their columns, the description on the left.
    const QTreeWidgetItem* row = qobject_cast<QTreeWidget*>(Control(2349))->topLevelItem(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->textAlignment(0) & Qt::AlignHCenter, 0);
    for (const int column : {1, 2}) EXPECT_EQ(row->textAlignment(column), Qt::AlignCenter) << column;
    Screenshot("diagnostic-schedule");
  });
  QWidget* prompt = FindView(2228);
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(In(prompt).Text(1007).count("Example Readings.DAV-529"), 2) << In(prompt).Text(1007).toStdString();
  EXPECT_TRUE(In(prompt).Text(1007).contains(Unit().GetDisplayText().ToQString()));  // Which unit, of several.
  Screenshot("scheduled-start-prompt", prompt);

  // After the minute both tests run, one after the other, and the window closes.
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Scheduled);
  Advance(60'000);
  Settle();
  EXPECT_EQ(FindView(2228), nullptr);
  EXPECT_TRUE(wizard.IsActive());
  // The second test has the run's buttons as the first had, also once the first has gone.
  QWidget* window = RunUntilTheSecondTest(wizard);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(In(window).IsVisible(CWizardHeader::SkipButton));
  EXPECT_TRUE(In(window).IsVisible(CWizardHeader::SuspendButton));
  // Meanwhile the unit takes no degas run.
  const QStringList degas{"Degas", "Unit 1", "Degas..."};
  EXPECT_FALSE(IsMenuEnabled(degas));
  ASSERT_TRUE(AdvanceUntil([&] { return !wizard.IsActive(); }, 600'000));
  Settle();
  EXPECT_EQ(FindWindow("Diagnostics - Degas"), nullptr);
  EXPECT_TRUE(IsMenuEnabled(degas));
  const QStringList copies =
      QDir(GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText().ToQString())
          .entryList({"*.DAV"});
  ASSERT_EQ(copies.size(), 2) << copies.join(",").toStdString();
  for (const QString& name : copies) {
    const CScrSample ran(kDegas, &GetFileSubsystem()->GetFileManager(),
                         InFolder(EDirectoryKind::UserDiagnosticScript, CStr(name)), EAccessMode::Read);
    EXPECT_EQ(ran.GetTypeWord(), sample_status::Complete) << name.toStdString();
    EXPECT_EQ(ran.GetScrCollectedData().GetTable(0).GetEntryCount(), 3U) << name.toStdString();
  }
  // No second prompt comes within the window, before midnight or after it.
  Advance(30 * 60'000);
  Settle();
  EXPECT_EQ(FindView(2228), nullptr);
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, AProblemPackageHoldsItsFilesInOrderAndNoSecrets) {
  Start();
  const CFileSpec archive = InFolder(EDirectoryKind::ProblemDiagnostic, L"unit1.zip");
  const CFileSpec sample = InFolder(EDirectoryKind::Sample, L"Example Pt 35C.SMP");
  const CFileSpec information = Unit().GetConfig()->GetConfigFolder().WithFileName(L"UserInformation.TXT");
  OnDialog(2511, [&] {
    Enter(2500, "Ada Lovelace");
    Enter(2508, "The furnace does not heat.");
    OnDialog([&] { ChooseFile(sample.GetPath().ToQString()); });
    Press("Add");
    EXPECT_EQ(Items(2505).size(), 2);
    Screenshot("problem-package");
    OnDialog([&] { ChooseFile(archive.GetPath().ToQString()); });
    Press("Create Package");
    EXPECT_TRUE(archive.Exists());
    // A leftover file of information asks first; No makes nothing.
    ASSERT_TRUE(QFile(information.GetPath().ToQString()).open(QIODevice::WriteOnly));
    const CFileSpec second = InFolder(EDirectoryKind::ProblemDiagnostic, L"second.zip");
    OnDialog([&] { ChooseFile(second.GetPath().ToQString()); });
    OnMessage(text::ProblemInformationExists, "No");
    Press("Create Package");
    EXPECT_FALSE(second.Exists());
    EXPECT_TRUE(information.Delete());
    Press("OK");
  });
  Menu(kProblemPackage);
  EXPECT_FALSE(ForgetExpectedDialogs());

  QProcess unzip;
  unzip.start("unzip", {"-t", archive.GetPath().ToQString()});
  ASSERT_TRUE(unzip.waitForFinished(30'000));
  EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAll().toStdString();
  unzip.start("unzip", {"-Z1", archive.GetPath().ToQString()});
  ASSERT_TRUE(unzip.waitForFinished(30'000));
  const QStringList entries = QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  const CStr unitId = Unit().GetConfig()->GetUnitId();
  const QStringList expected{"UserInformation.TXT",
                             "Example Pt 35C.SMP",
                             "tarvex.INI",
                             (L"info" + unitId + L".dat").ToQString(),
                             (unitId + L".log").ToQString(),
                             (L"cal" + unitId + L".dat").ToQString()};
  EXPECT_EQ(entries, expected);
  unzip.start("unzip", {"-p", archive.GetPath().ToQString(), "tarvex.INI"});
  ASSERT_TRUE(unzip.waitForFinished(30'000));
  const QByteArray settings = unzip.readAllStandardOutput();
  EXPECT_TRUE(settings.contains("[")) << settings.toStdString();
  EXPECT_FALSE(settings.contains("ServiceAccessCode"));
  EXPECT_FALSE(settings.contains("OptionPresentationPassword"));
  EXPECT_FALSE(information.Exists());
  const QStringList left =
      QDir(Unit().GetConfig()->GetCalibrationFile().GetDriveDirectory().ToQString()).entryList({"{*}"});
  EXPECT_TRUE(left.isEmpty()) << left.join(",").toStdString();
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, AnIncompleteOrUnwrittenProblemPackageIsReported) {
  Start();
  const CFileSpec archive = InFolder(EDirectoryKind::ProblemDiagnostic, L"unit1.zip");
  const CFileSpec sample = InFolder(EDirectoryKind::Sample, L"gone.SMP");
  ASSERT_TRUE(QFile::copy(InFolder(EDirectoryKind::Sample, L"Example Pt 35C.SMP").GetPath().ToQString(),
                          sample.GetPath().ToQString()));
  const CFileSpec calibration = Unit().GetConfig()->GetCalibrationFile();
  const QString calibrationAside = calibration.GetPath().ToQString() + ".aside";
  OnDialog(2511, [&] {
    OnDialog([&] { ChooseFile(sample.GetPath().ToQString()); });
    Press("Add");
    // The sample and the calibration are gone by the time the package is made: both are named.
    ASSERT_TRUE(sample.Delete());
    ASSERT_TRUE(QFile::rename(calibration.GetPath().ToQString(), calibrationAside));
    OnDialog([&] { ChooseFile(archive.GetPath().ToQString()); });
    OnDialog([&] {
      const QString shown = MessageText();
      EXPECT_TRUE(shown.contains("gone.SMP")) << shown.toStdString();
      EXPECT_TRUE(shown.contains(calibration.GetFileName().ToQString())) << shown.toStdString();
      Press("OK");
    });
    Press("Create Package");
    EXPECT_FALSE(ForgetExpectedDialogs());
    EXPECT_TRUE(archive.Exists());
    ASSERT_TRUE(QFile::rename(calibrationAside, calibration.GetPath().ToQString()));

    // The operator's details cannot be written: nothing is made, and that is said.
    const CFileSpec second = InFolder(EDirectoryKind::ProblemDiagnostic, L"second.zip");
    test::FaultyFiles files;
    files.RestrictTo(L"UserInformation.TXT");
    files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    OnDialog([&] { ChooseFile(second.GetPath().ToQString()); });
    OnMessage(text::ProblemPackageNotWritten);
    Press("Create Package");
    EXPECT_FALSE(ForgetExpectedDialogs());
    EXPECT_TRUE(files.HasStruck());
    EXPECT_FALSE(second.Exists());
    Press("OK");
  });
  Menu(kProblemPackage);
  EXPECT_FALSE(ForgetExpectedDialogs());

  QProcess unzip;
  unzip.start("unzip", {"-Z1", archive.GetPath().ToQString()});
  ASSERT_TRUE(unzip.waitForFinished(30'000));
  const QString entries = QString::fromUtf8(unzip.readAllStandardOutput());
  EXPECT_FALSE(entries.contains("gone.SMP"));
  EXPECT_TRUE(entries.contains("tarvex.INI")) << entries.toStdString();
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, ConfirmedEditsThatCannotBeSavedAreToldEachTimeInTheirOwnWords) {
  test::Clock().SetNow(kSunday1March2026 + 8 * 3600);
  // The unit's files stay open from the start on, so the faults must be there before it.
  test::FaultyFiles files;
  Start();
  files.RestrictTo(L"scheddiagtests");
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  ScheduleEntry("Daily", QTime(10, 0), QTime(11, 0), {"Example readings"});
  EXPECT_TRUE(files.HasStruck());
  EXPECT_EQ(CountNotices(text::ScheduleNotSaved), 1);
  // The operator confirms again: that loss is told as well.
  ScheduleEntry("Daily", QTime(10, 0), QTime(11, 0), {});
  EXPECT_EQ(CountNotices(text::ScheduleNotSaved), 2);
  files.RestrictTo(L"probdiag");
  files.Heal();
  Advance(5'000);  // The schedule is saved.

  // The contact details: the file layer's own message, and not one about reading. The dialog stays open with what was
  // typed, which OK saves once the file takes it.
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  OnDialog(2511, [&] {
    Enter(2500, "Ada Lovelace");
    Enter(2508, "The pump stops");
    OnMessage(text::FileNotWritten);
    Press("OK");
    EXPECT_EQ(Text(2500), "Ada Lovelace");
    EXPECT_EQ(Text(2508), "The pump stops");
    files.Heal();
    Press("OK");
  });
  Menu(kProblemPackage);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(CountNotices(text::ProblemFileUnreadable), 0);
  ExpectContactNameAfterRestart("Ada Lovelace");
}

// A file that may not be written as the program starts opens read-only; OK says why it refuses what was typed, which
// stays in the dialog, and saves it once the file may be written.
TEST_F(ServiceTestJourney, ContactDetailsWhoseFileWasReadOnlyAtTheStartAreSavedOnceItMayBeWritten) {
  const std::string contacts = test::HomeFile(L"Drystage/probdiagDEMO2.dat").GetPath().ToUtf8();
  namespace fs = std::filesystem;
  Start();  // The unit makes the file.
  ASSERT_TRUE(Exit());
  fs::permissions(contacts, fs::perms::owner_read);
  Start();
  OnDialog(2511, [&] {
    Enter(2500, "Ada Lovelace");
    OnDialog([&] {
      EXPECT_TRUE(MessageText().contains("probdiagDEMO2.dat could not be written")) << MessageText().toStdString();
      EXPECT_TRUE(MessageText().contains("Permission denied")) << MessageText().toStdString();
      Press("OK");
    });
    Press("OK");
    EXPECT_EQ(Text(2500), "Ada Lovelace");
    fs::permissions(contacts, fs::perms::owner_read | fs::perms::owner_write);
    Press("OK");
  });
  Menu(kProblemPackage);
  EXPECT_FALSE(ForgetExpectedDialogs());
  ExpectContactNameAfterRestart("Ada Lovelace");
}

TEST_F(ServiceTestJourney, AServiceTestRecordThatCannotBeSavedIsToldOnceAndTheRunGoesOn) {
  // The unit's state file stays open from the start on, so the faults must be there before it.
  test::FaultyFiles files;
  Start();
  SetOption(EOption::ServiceMode);
  const CFileSpec copy = InFolder(EDirectoryKind::Script, L"copy.DAV-529");
  ASSERT_TRUE(QFile::copy(Example().GetPath().ToQString(), copy.GetPath().ToQString()));
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Analysis);
  files.RestrictTo(wizard.GetFileSpec().GetFileName().Str());
  // A full disk from here on: each save of the record fails. While no test runs, that is what the notice says.
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  Menu(kServiceTest);
  QWidget* page = FindView(1060);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(CountNotices(text::ServiceTestChoiceNotSaved), 1);
  EXPECT_EQ(CountNotices(text::ServiceTestStateNotSaved), 0);
  OnDialog([&] { ChooseFile("copy.DAV-529"); });
  In(page).Press(port_control::FirstBrowse);
  EXPECT_FALSE(ForgetExpectedDialogs());
  // The run that then starts is told of once, for it cannot be taken up after a restart.
  Press("Start");
  ASSERT_TRUE(RunToTheEnd(EServiceTestKind::Analysis));
  Settle();
  EXPECT_TRUE(files.HasStruck());
  EXPECT_EQ(CountNotices(text::ServiceTestChoiceNotSaved), 1);
  EXPECT_EQ(CountNotices(text::ServiceTestStateNotSaved), 1);
  const CScrSample* test = wizard.GetSamples()->GetScriptTestSample(0).get();
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->GetTypeWord(), sample_status::Complete);
  EXPECT_EQ(test->GetScrCollectedData().GetTable(0).GetEntryCount(), 3U);
  EXPECT_EQ(wizard.GetSamples()->GetPortRunState(0), EPortActivity::ScriptComplete);
  files.Heal();
  QWidget* window = FindWindow("Service Test");
  ASSERT_NE(window, nullptr);
  In(window).Press("Close");
  Settle();
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

TEST_F(ServiceTestJourney, ARunIsSuspendedResumedSkippedAndCancelled) {
  QWidget* window = RunCopyOfTheExample();
  ASSERT_NE(window, nullptr);
  EventTexts events(*Unit().GetEventLog());
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Analysis);
  const auto& samples = wizard.GetSamples();
  // Each question names the test and answers with its verb, or lets the test go on.
  const auto operate = [&](const QString& button, const QString& confirm) {
    In(window).Press(button);
    In(FindView(2239)).Press(confirm);
  };

  operate("Suspend", "Suspend Test");
  ASSERT_TRUE(AdvanceUntil([&] { return samples->GetPortRunState(0) == EPortActivity::Suspended; }, 10'000));
  Screenshot("service-test-suspended", window);
  // The unit's status and schematic stand beside the run.
  auto* frame = dynamic_cast<CWizardFrameBase*>(window);
  ASSERT_NE(frame, nullptr);
  for (const int page : {1, 2}) {
    frame->ShowPage(page);
    Settle();
    Screenshot(QString("service-test-page-%1").arg(page), window);
  }
  frame->ShowPage(0);
  Settle();
  EXPECT_FALSE(In(window).IsEnabled(CWizardHeader::SuspendButton));
  EXPECT_TRUE(In(window).IsEnabled(CWizardHeader::ResumeButton));
  operate("Resume", "Resume Test");
  ASSERT_TRUE(AdvanceUntil([&] { return samples->GetPortRunState(0) == EPortActivity::Running; }, 10'000));
  operate("Skip", "Skip Step");
  Advance(2'000);

  // Continue leaves the test running.
  In(window).Press("Cancel");
  Settle();
  QWidget* asked = FindView(1062);  // The question of a unit of one port.
  ASSERT_NE(asked, nullptr);
  QStringList question;
  for (const QLabel* label : asked->findChildren<QLabel*>()) question << label->text();
  EXPECT_TRUE(test::MatchesText(question.join('\n'), text::AskCancelTest)) << question.join('\n').toStdString();
  Screenshot("service-test-cancel-question", asked);
  In(asked).Press("Continue");
  Advance(2'000);
  EXPECT_EQ(samples->GetPortRunState(0), EPortActivity::Running);
  CWizardHeader* header = wizard.GetHeader();
  ASSERT_NE(header, nullptr);
  EXPECT_TRUE(In(header).IsEnabled(CWizardHeader::SkipButton));
  EXPECT_TRUE(In(header).IsEnabled(CWizardHeader::SuspendButton));
  EXPECT_FALSE(In(header).IsEnabled(CWizardHeader::ResumeButton));

  // A confirmed cancel aborts the run, which still ends in order.
  In(window).Press("Cancel");
  In(FindView(2239)).Press("Cancel Test");
  ASSERT_TRUE(RunToTheEnd(EServiceTestKind::Analysis));
  const CScrSample* test = samples->GetScriptTestSample(0).get();
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(samples->GetPortRunState(0), EPortActivity::ScriptAborted);
  EXPECT_TRUE(samples->IsStopRequested());
  // It is listed as cancelled, in its window's document and in its file.
  EXPECT_EQ(test->GetTypeWord(), sample_status::Cancelled);
  {
    CFileManager manager(L"5917", true);
    EXPECT_EQ(CScrSample(kDegas, &manager, test->GetFileSpec(), EAccessMode::Read).GetTypeWord(),
              sample_status::Cancelled);
  }
  EXPECT_EQ(GetStatusText(test->GetTypeWord()), L"Cancelled");
  // Both logs say that it stopped short, and neither that it is complete.
  const CStr path = test->GetFileSpec().GetPath();
  EXPECT_EQ(CountEntries(*test, text::ServiceTestStopped), 1);
  EXPECT_EQ(CountEntries(*test, text::ServiceTestCompleted), 0);
  EXPECT_EQ(events.Count(LoadFormat(text::ServiceTestStopped) % path), 1);
  EXPECT_EQ(events.Count(LoadFormat(text::ServiceTestCompleted) % path), 0);
  // What the operator did is logged of the test, in its log and the unit's, and not as an analysis.
  for (const TextId line :
       {text::LogTestSuspended, text::LogTestResumed, text::LogTestStepSkipped, text::LogTestCancelled}) {
    EXPECT_EQ(CountEntries(*test, line), 1) << static_cast<int>(line);
    EXPECT_EQ(events.Count(LoadFormat(line) % path), 1) << static_cast<int>(line);
  }
  for (const TextId line :
       {text::LogAnalysisSuspended, text::LogAnalysisResumed, text::LogOperationSkipped, text::LogAnalysisCancelled})
    EXPECT_EQ(events.Count(LoadFormat(line) % path % 1), 0) << static_cast<int>(line);
  events.Stop();
  In(window).Press("Close");
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

}  // namespace
