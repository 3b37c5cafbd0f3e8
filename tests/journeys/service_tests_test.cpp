#include "texts/service_tests.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <optional>

#include "analysis/samples/analysis_samples_data.h"
#include "analysis/ui/frame/wizard_frame_base.h"
#include "analysis/ui/frame/wizard_header.h"
#include "analysis/ui/setup/analysis_samples_sub_editor.h"
#include "degas/loopback_degas_unit.h"
#include "degas/script/script_dsg.h"
#include "degas/steps/record_steps.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "eventlog_security/log/event.h"
#include "eventlog_security/log/inst_log.h"
#include "eventlog_security/log/log_data.h"
#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_store.h"
#include "foundation/storage/subset_types.h"
#include "link/channels/scr_notify.h"
#include "link/layers/crc16.h"
#include "samples/sample_log.h"
#include "samples/sample_status.h"
#include "script_tests/coll_table_data.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/service/service_test_samples.h"
#include "script_tests/service/wnd_status.h"
#include "script_tests/ui/service/service_test_controller.h"
#include "script_tests/ui/service/service_test_states.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "support/journey.h"
#include "support/script_test_run.h"
#include "texts/analysis.h"
#include "texts/diagnostics.h"
#include "texts/messages.h"
#include "texts/report_views.h"
#include "texts/script_tests.h"
#include "texts/shell.h"
#include "ui_framework/files/file_status.h"

namespace {

constexpr int kDegas = 1;
const QStringList kServiceTest{"Degas", "Unit 1", "Run Service Test..."};
const QStringList kDiagnostics{"Degas", "Unit 1", "Run Diagnostic Test..."};

/// The status of a script test's file and the rows of its first recording, as another reader finds them on the disk.
std::pair<std::uint16_t, std::uint32_t> StatusAndRowsOnDisk(const CFileSpec& data) {
  CFileManager manager(L"5917", true);
  const CScrSample test(kDegas, &manager, data, EAccessMode::Read, false);
  return std::pair(test.GetTypeWord(), test.GetScrCollectedData().GetTable(0).GetEntryCount());
}

/// The texts that reach a unit's event log while it lives.
struct EventTexts final : NInstLog::CObserver {
  explicit EventTexts(CInstLog& log) : log_(&log) { log.AddObserver(this); }
  ~EventTexts() override { Stop(); }
  /// Before the program ends, which deletes the log.
  void Stop() {
    if (log_) log_->RemoveObserver(this);
    log_ = nullptr;
  }
  void OnEvent(const NInstLog::CEvent& event) override { texts.push_back(event.Text); }
  int Count(const CStr& text) const { return static_cast<int>(std::ranges::count(texts, text)); }

  CInstLog* log_;
  std::vector<CStr> texts;
};

/// What a sink of the unit's scripts last heard of the running script.
struct ScriptTextSink final : CScrStateNotify {
  explicit ScriptTextSink(CScrCommTransport* transport) : CScrStateNotify(transport) { Register(); }
  void OnScriptText(const CStr& /*name*/, CScrAnlScript* told) override { script = told; }

  CScrAnlScript* script = nullptr;
};

class ServiceTestJourney : public Journey {
 protected:
  static CFileSpec InFolder(EDirectoryKind kind, const CStr& name) {
    return CFileSpec(GetFileSubsystem()->GetDirectory(kind).GetFolderText() + name);
  }
  static CFileSpec Example() { return InFolder(EDirectoryKind::Script, L"Example Readings.DAV-529"); }
  /// A copy of the example among the templates, saved with what `change` makes of it; empty when it cannot be made.
  static CFileSpec SavedCopyOfTheExample(const CStr& name, const std::function<void(CScrSample&)>& change) {
    const CFileSpec copy = InFolder(EDirectoryKind::ScriptTemplate, name);
    if (!QFile::copy(Example().GetPath().ToQString(), copy.GetPath().ToQString())) return {};
    CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), copy, EAccessMode::Edit);
    change(test);
    return test.Save() ? copy : CFileSpec();
  }

  static CInstrumentSystem529& Unit() { return *CDrystageChain::GetChain()->GetUnitSystem(0); }
  static CServiceTestController& Controller(EServiceTestKind kind) {
    for (const auto& controller : Unit().GetControllers()) {
      auto* service = dynamic_cast<CServiceTestController*>(controller.get());
      if (service && service->GetKind() == kind) return *service;
    }
    throw std::runtime_error("no such service test");
  }
  static CServiceTestWizard& Wizard(EServiceTestKind kind) { return Controller(kind).GetServiceWizard(); }
  /// Whether the run of the service test has ended.
  static bool IsComplete() { return test::HasRunEnded(Wizard(EServiceTestKind::Analysis)); }

  /// Runs until the run page has its buttons again.
  bool RunToTheEnd(EServiceTestKind kind) {
    return AdvanceUntil([&] { return test::HasRunEnded(Wizard(kind)); }, 240'000);
  }

  static constexpr std::int64_t kSunday1March2026 = 1772323200;  // 00:00, and journeys run in UTC.
  static inline const QStringList kEditSchedule{"Degas", "Unit 1", "Edit Diagnostic Schedule..."};

  /// Gives one entry of the schedule a window and tests in the editor, which `more` may go on with, and confirms it.
  void ScheduleEntry(const QString& frequency, QTime from, QTime to, const QStringList& tests,
                     const std::function<void()>& more = {}) {
    OnDialog(2333, [&] {
      Press(frequency);
      qobject_cast<QTimeEdit*>(Control(2340))->setTime(from);
      qobject_cast<QTimeEdit*>(Control(2341))->setTime(to);
      for (const QString& test : tests) {
        Choose(2342, test);
        Press("Add");
      }
      if (more) more();
      Press("OK");
    });
    Menu(kEditSchedule);
    EXPECT_FALSE(ForgetExpectedDialogs());
    Settle();
  }

  /// The texts of the modal message box that stands.
  static QString MessageText() {
    QStringList texts;
    for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) texts << label->text();
    return texts.join('\n');
  }

  /// How many notices that show `text` stand open.
  static int CountNotices(TextId text) {
    const auto shows = [text](const QLabel* label) { return test::MatchesText(label->text(), text); };
    return static_cast<int>(std::ranges::count_if(MainFrame().findChildren<QDialog*>(), [&](const QDialog* notice) {
      return notice->isVisible() && std::ranges::any_of(notice->findChildren<QLabel*>(), shows);
    }));
  }

  /// A copy of the example in the template folder, described as "Asks first", that wants to be asked about when it is
  /// scheduled.
  static bool AddTestThatAsksFirst() {
    const CFileSpec asks = InFolder(EDirectoryKind::Script, L"asks.DAV-529");
    if (!QFile::copy(Example().GetPath().ToQString(), asks.GetPath().ToQString())) return false;
    CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), asks, EAccessMode::Edit);
    test.GetScrSampleInfo().askBeforeRun = true;
    test.GetScrSampleInfo().SetFieldValue(1, L"Asks first");
    return test.Save();
  }

  /// Starts the program and runs a copy of the example as a service test, in service mode; the test's window once it
  /// runs, or null.
  QWidget* RunCopyOfTheExample() {
    Start();
    SetOption(EOption::ServiceMode);
    const CFileSpec copy = InFolder(EDirectoryKind::Script, L"copy.DAV-529");
    if (!QFile::copy(Example().GetPath().ToQString(), copy.GetPath().ToQString())) return nullptr;
    Menu(kServiceTest);
    OnDialog([&] { ChooseFile("copy.DAV-529"); });
    In(FindView(1060)).Press(port_control::FirstBrowse);
    Press("Start");
    const auto& samples = Wizard(EServiceTestKind::Analysis).GetSamples();
    if (!AdvanceUntil([&] { return samples->GetPortRunState(0) == EPortActivity::Running; }, 60'000)) return nullptr;
    return FindWindow("Service Test");
  }

  static int CountEntries(const CScrSample& test, TextId text) {
    const CStr expected = LoadFormat(text) % test.GetFileSpec().GetPath();
    int count = 0;
    for (int index = 0; index < test.GetSampleLog()->GetEntryCount(); ++index)
      count += test.GetSampleLog()->GetEntry(index).text == expected ? 1 : 0;
    return count;
  }
};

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
  const CServiceTestAnalysisState* first = nullptr;
  ASSERT_TRUE(AdvanceUntil([&] { return (first = wizard.GetRunState()) != nullptr; }, 60'000));
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        const CServiceTestAnalysisState* run = wizard.GetRunState();
        return run && run != first;
      },
      600'000));
  Settle();
  QWidget* window = FindWindow("Diagnostics - Degas");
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
  const QStringList problemPackage{"Degas", "Unit 1", "Create Problem Package..."};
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
  Menu(problemPackage);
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
  const QStringList problemPackage{"Degas", "Unit 1", "Create Problem Package..."};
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
  Menu(problemPackage);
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
  EXPECT_EQ(CountNotices(text::DiagNotSaved), 1);
  // The operator confirms again: that loss is told as well.
  ScheduleEntry("Daily", QTime(10, 0), QTime(11, 0), {});
  EXPECT_EQ(CountNotices(text::DiagNotSaved), 2);

  // The contact details: the file layer's own message, and not one about reading.
  files.RestrictTo(L"probdiag");
  OnDialog(2511, [&] {
    Enter(2500, "Ada Lovelace");
    Press("OK");
  });
  OnMessage(text::SystemError);
  Menu({"Degas", "Unit 1", "Create Problem Package..."});
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(CountNotices(text::ProblemFileUnreadable), 0);
  files.Heal();
  EXPECT_TRUE(Exit());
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

/// A test of the script folder with `count` steps that each store every reading, under one recording or one each.
CFileSpec WriteStoringTest(const CFileSpec& path, int count, bool recordingEach) {
  CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
  CScrAnlScript& script = test.GetAnalysisCond().GetScript();
  std::array<bool, CScrDSGStoreRecording::kChannels> channels{};
  std::fill_n(channels.begin(), CScrDSGStoreRecording::kEnteredPressure, true);
  for (int step = 0; step < count; ++step) {
    auto store = std::make_unique<CScrDSGStoreRecording>();
    store->Data().SetSelection(recordingEach ? L"R" + CStr::FromInt(step) : CStr(L"R"), channels);
    store->RegisterBlocks(script.GetBlockList());
    script.InsertStep(std::move(store), script.GetStepCount());
  }
  EXPECT_TRUE(test.Save());
  return path;
}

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

TEST_F(ServiceTestJourney, ARunGoesOnAcrossAKilledProgramWithoutLosingOrDoublingARow) {
  const Bytes image(5'000, 0x29);
  test::WriteFile(test::HomeFile(L"Drystage/Drystage.BIN"), image);
  std::optional<LoopbackDegasUnit> peer;  // A unit of its own, which runs on while the program is gone.
  const auto connect = [&] {
    peer.emplace("1234");
    SShortStatus& firmware = peer->Unit().Startup().Status().status;
    firmware.runsApplication = true;
    firmware.imageCrc = Crc16Update(0, image);
  };
  connect();
  Setting(L"Drystage 1", L"Serial", L"1234");
  Setting(L"Drystage 1", L"TCPAddr", L"127.0.0.1");
  const auto runUntil = [](const std::function<bool()>& done, int seconds) {
    return test::Clock().AdvanceUntil([&] { return test::WaitUntil(done, 1); }, std::chrono::seconds(seconds));
  };
  const auto unitReady = [] {
    const CInstrumentSystem529* unit = CDrystageChain::GetChain()->GetUnitSystem(0);
    return unit && unit->GetRunControl();
  };
  Start();
  ASSERT_TRUE(runUntil(unitReady, 60));
  SetOption(EOption::ServiceMode);
  const CFileSpec copy = InFolder(EDirectoryKind::Script, L"copy.DAV-529");
  ASSERT_TRUE(QFile::copy(Example().GetPath().ToQString(), copy.GetPath().ToQString()));
  Menu(kServiceTest);
  OnDialog([&] { ChooseFile("copy.DAV-529"); });
  In(FindView(1060)).Press(port_control::FirstBrowse);
  Press("Start");
  const auto rows = [] {
    const auto test = Wizard(EServiceTestKind::Analysis).GetSamples()->GetScriptTestSample(0);
    return test ? test->GetScrCollectedData().GetTable(0).GetEntryCount() : 0U;
  };
  ASSERT_TRUE(runUntil([&] { return rows() >= 1; }, 120));
  {
    const CServiceTestAnalysisState* run = Wizard(EServiceTestKind::Analysis).GetRunState();
    ASSERT_NE(run, nullptr);
    ByteWriter state;
    run->WriteState(state);
    EXPECT_EQ(state.Size(), 1290U);
  }

  Stop();
  Start();
  ASSERT_TRUE(runUntil(unitReady, 60));
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Analysis);
  ASSERT_TRUE(wizard.IsRunningTest());
  EXPECT_NE(FindWindow("Service Test"), nullptr);
  ASSERT_TRUE(runUntil([&] { return test::HasRunEnded(wizard); }, 240));
  EXPECT_EQ(rows(), 3U);

  // Killed again while it runs, by a unit that then loses its script: the run is not taken up.
  OnMessage(text::ServiceTestRunAgainDiscards, "Yes");
  In(FindWindow("Service Test")).Press("Run Again");
  ASSERT_TRUE(runUntil([&] { return rows() >= 1; }, 120));
  Stop();
  peer.reset();
  connect();
  Start();
  ASSERT_TRUE(runUntil(unitReady, 60));
  EXPECT_FALSE(Wizard(EServiceTestKind::Analysis).IsActive());
  EXPECT_EQ(FindWindow("Service Test"), nullptr);
  EXPECT_FALSE(Unit().GetConfig()->IsBusy());
  // The test says so, keeps the rows that it has, and the operator is told, once.
  EXPECT_EQ(CountNotices(text::ServiceTestLost), 1);
  {
    const CScrSample lost(kDegas, &GetFileSubsystem()->GetFileManager(), copy, EAccessMode::Read);
    EXPECT_EQ(lost.GetTypeWord(), sample_status::Interrupted);
    EXPECT_GE(lost.GetScrCollectedData().GetTable(0).GetEntryCount(), 1U);
    EXPECT_EQ(CountEntries(lost, text::ServiceTestInterrupted), 1);
  }
  // The next start finds nothing more to tell.
  Stop();
  Start();
  ASSERT_TRUE(runUntil(unitReady, 60));
  EXPECT_EQ(CountNotices(text::ServiceTestLost), 0);
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

/// A run of a copy of the example on a unit of its own, with a full disk from each change of the test's file in turn.
/// Then either the program is killed as the fault strikes, or the disk has room again once the run has ended; a
/// restart takes the run up where it can.
class StruckRun : public ServiceTestJourney {
 protected:
  void StrikeEachChange(bool crash) {
    const Bytes image(5'000, 0x29);
    test::WriteFile(test::HomeFile(L"Drystage/Drystage.BIN"), image);
    std::optional<LoopbackDegasUnit> peer;  // A unit of its own, which runs on while the program is gone.
    const auto connect = [&] {
      peer.emplace("1234");
      SShortStatus& firmware = peer->Unit().Startup().Status().status;
      firmware.runsApplication = true;
      firmware.imageCrc = Crc16Update(0, image);
    };
    Setting(L"Drystage 1", L"Serial", L"1234");
    Setting(L"Drystage 1", L"TCPAddr", L"127.0.0.1");
    const auto runUntil = [](const std::function<bool()>& done, int seconds) {
      return test::Clock().AdvanceUntil([&] { return test::WaitUntil(done, 1); }, std::chrono::seconds(seconds));
    };
    const auto start = [&] {
      Start();
      return runUntil([] { return CDrystageChain::GetChain()->GetUnitSystem(0) && Unit().GetRunControl(); }, 60);
    };
    const auto runToTheEnd = [&] { return runUntil(IsComplete, 240); };
    // The time stamps of the test's rows as its file holds them, also while the program is gone.
    const auto rowsOnDisk = [](const CFileSpec& path) {
      std::vector<std::uint32_t> times;
      CFileManager manager(L"5917", true);
      CScrSample test(kDegas, &manager, path, EAccessMode::Read);
      EXPECT_TRUE(test.IsValid());
      CScrCollTableData& table = test.GetScrCollectedData().GetTable(0);
      for (std::uint32_t row = 0; row < table.GetEntryCount(); ++row)
        times.push_back(ByteReader(table.GetEntry(row)).U32());
      return times;
    };
    // The faults must be there before the unit's files open. They strike the test's file.
    test::FaultyFiles files;
    files.RestrictTo(L".DAV-529");
    for (int step = 0, struck = true; struck; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step << (crash ? ", crash" : ", room again"));
      connect();
      ASSERT_TRUE(start());
      SetOption(EOption::ServiceMode);
      const CStr name = CStr(crash ? L"struck " : L"struck full ") + CStr::FromInt(step) + L".DAV-529";
      const CFileSpec copy = InFolder(EDirectoryKind::Script, name);
      ASSERT_TRUE(QFile::copy(Example().GetPath().ToQString(), copy.GetPath().ToQString()));
      Menu(kServiceTest);
      OnDialog([&] { ChooseFile(name.ToQString()); });
      In(FindView(1060)).Press(port_control::FirstBrowse);
      // What the file layer tells of a test that cannot be saved as it starts.
      for (int told = 0; told < 5; ++told) OnDialog([&] { Press("OK"); });
      files.Inject(test::FaultyFiles::EFault::FailFromThenOn, step);
      Press("Start");
      bool ended = false;  // With every row, before the program is gone.
      if (crash) {
        ASSERT_TRUE(runUntil([&] { return files.HasStruck() || IsComplete(); }, 240));
      } else {
        // A test that cannot be saved as it starts does not start.
        ASSERT_TRUE(runUntil([] { return IsComplete() || !Wizard(EServiceTestKind::Analysis).IsRunningTest(); }, 240));
        ended = IsComplete();
        EXPECT_LE(CountNotices(text::ScriptRunSaveFailed), 1);
        // A test that the disk holds back gets its exchange file once it is saved, and no empty one before.
        const CFileSpec exchange = copy.WithExtension(L".ECD");
        const CServiceTestAnalysisState* run = Wizard(EServiceTestKind::Analysis).GetRunState();
        if (ended && run->HasUnsavedData()) {
          EXPECT_FALSE(exchange.Exists());
        }
        files.Heal();
        In(FindWindow("Service Test")).Press("Close");
        Settle();
        if (ended) {
          EXPECT_TRUE(exchange.Exists());
        }
      }
      struck = files.HasStruck();
      Stop();
      files.Heal();
      ForgetExpectedDialogs();

      const std::vector<std::uint32_t> kept = rowsOnDisk(copy);

      ASSERT_TRUE(start());
      const bool resumed = Wizard(EServiceTestKind::Analysis).IsRunningTest();
      if (resumed) {
        ASSERT_TRUE(runToTheEnd());
        In(FindWindow("Service Test")).Press("Close");
        Settle();
      }
      // What had reached the disk stays, in its order, and each row is there once.
      const std::vector<std::uint32_t> rows = rowsOnDisk(copy);
      ASSERT_GE(rows.size(), kept.size());
      EXPECT_TRUE(std::ranges::equal(kept, std::span(rows).first(kept.size())));
      EXPECT_TRUE(std::ranges::adjacent_find(rows, std::greater_equal<>()) == rows.end());
      // Rows that a full disk held back reach the file once there is room, at the latest as the window closes.
      if (resumed || !struck || ended) {
        EXPECT_EQ(rows.size(), 3U);
      }
      ClearOption(EOption::ServiceMode);
      Stop();
      peer.reset();
    }
  }
};

TEST_F(StruckRun, AProgramKilledAtEachWriteOfTheTestLosesNoRowAndDoublesNone) { StrikeEachChange(true); }

TEST_F(StruckRun, RowsThatAFullDiskHeldBackReachTheFileWhenThereIsRoom) { StrikeEachChange(false); }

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
  const CServiceTestAnalysisState* first = nullptr;
  ASSERT_TRUE(AdvanceUntil([&] { return (first = wizard.GetRunState()) != nullptr; }, 60'000));
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        const CServiceTestAnalysisState* run = wizard.GetRunState();
        return run && run != first;
      },
      600'000));
  Settle();
  QWidget* window = FindWindow("Diagnostics - Degas");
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

}  // namespace

/// A diagnostic whose disk fills, as a real one does, from each change of its data file in turn, in a program that is
/// then ended before there is room again.
TEST_F(ServiceTestJourney, ADiagnosticThatFillsTheDiskKeepsItsLastSavedFileWhole) {
  test::FaultyFiles files;
  int templateSteps = 0;
  for (int step = 0, struck = true; struck; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    Start();
    const QDir diagnostics(
        GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText().ToQString());
    files.RestrictTo(GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText().Str());
    if (templateSteps == 0) {
      const CScrSample example(kDegas, &GetFileSubsystem()->GetFileManager(), Example(), EAccessMode::Read);
      templateSteps = example.GetAnalysisCond().GetScript().GetStepCount();
    }
    Menu(kDiagnostics);
    In(FindView(2126)).Choose(1668, "Example readings");
    In(FindView(2126)).SetChecked(1460, false);
    const CFileSpec data =
        InFolder(EDirectoryKind::UserDiagnosticScript, CStr(In(FindView(2126)).Text(1141).toStdWString()) + L".DAV");
    for (int told = 0; told < 5; ++told) OnDialog([&] { Press("OK"); });
    files.Inject(test::FaultyFiles::EFault::NoRoom, step);
    Press("Start");
    test::Clock().AdvanceUntil(
        [] {
          const CServiceTestAnalysisState* run = Wizard(EServiceTestKind::UserDiagnostics).GetRunState();
          return (run && run->IsComplete()) || !Wizard(EServiceTestKind::UserDiagnostics).IsRunningTest();
        },
        std::chrono::seconds(240));
    struck = files.HasStruck();
    Stop();
    ForgetExpectedDialogs();
    if (!data.Exists()) continue;  // It was not made.

    // The file ends where its data end, and holds the test whole with the rows that it had saved.
    {
      SubsetStore store(data.GetPath().Str());
      ASSERT_TRUE(store.Open(true));
      store.SetSegmentBoundary(CScrSample::kSegmentBoundary);
      EXPECT_EQ(store.GetLogicalEnd(), static_cast<std::uint64_t>(QFileInfo(data.GetPath().ToQString()).size()));
    }
    CFileManager manager(L"5917", true);
    const CScrSample test(kDegas, &manager, data, EAccessMode::Read, false);
    ASSERT_TRUE(test.IsValid());
    EXPECT_EQ(test.GetAnalysisCond().GetScript().GetStepCount(), templateSteps);
    EXPECT_EQ(test.GetReportOptions().GetReportList().GetCount(), 1);
    EXPECT_LE(test.GetScrCollectedData().GetTable(0).GetEntryCount(), 3U);
    files.Heal();
  }
}

TEST_F(ServiceTestJourney, RowsThatAFullDiskHeldBackAreSavedAtTheEndOnceThereIsRoom) {
  test::FaultyFiles files;
  Start();
  files.RestrictTo(GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText().Str());
  Menu(kDiagnostics);
  In(FindView(2126)).Choose(1668, "Example readings");
  In(FindView(2126)).SetChecked(1460, false);
  Press("Start");
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::UserDiagnostics);
  ASSERT_NE(wizard.GetSamples()->GetScriptTestSample(0), nullptr);
  const CFileSpec data = wizard.GetSamples()->GetScriptTestSample(0)->GetFileSpec();
  const auto onDisk = [&data] { return StatusAndRowsOnDisk(data); };
  ASSERT_TRUE(AdvanceUntil([&] { return onDisk().second == 1; }, 120'000));
  // The disk fills after the first row, and the run goes on to its end with the rest held back.
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  ASSERT_TRUE(RunToTheEnd(EServiceTestKind::UserDiagnostics));
  EXPECT_EQ(CountNotices(text::ScriptRunSaveFailed), 1);
  EXPECT_EQ(onDisk(), std::pair(sample_status::Analyzing, 1U));
  EXPECT_FALSE(data.WithExtension(L".ECD").Exists());

  // Room again: the end of the run saves them, and makes its outputs, with the window still open.
  files.Heal();
  Advance(11'000);
  EXPECT_EQ(onDisk(), std::pair(sample_status::Complete, 3U));
  EXPECT_TRUE(data.WithExtension(L".ECD").Exists());
  EXPECT_TRUE(data.WithExtension(L".REP").Exists());
  EXPECT_NE(FindWindow("Diagnostics"), nullptr);
  EXPECT_EQ(CountNotices(text::ScriptRunSaveFailed), 1);

  // So a program that is ended now has nothing to mark interrupted.
  Stop();
  Start();
  EXPECT_EQ(CountNotices(text::ServiceTestLost), 0);
  EXPECT_EQ(onDisk(), std::pair(sample_status::Complete, 3U));
  EXPECT_TRUE(Exit());
}

/// A diagnostic whose reports go to files, in a program that ends as it begins them: the disk is left as a kill at that
/// moment leaves it.
class OwedTestOutputs : public ServiceTestJourney {
 protected:
  /// The data file of the run.
  CFileSpec RunUntilTheReports() {
    Start();
    Menu(kDiagnostics);
    QWidget* page = FindView(2126);
    In(page).Choose(1668, "Example readings");
    In(page).Choose(1358, "File");
    const CFileSpec data =
        InFolder(EDirectoryKind::UserDiagnosticScript, CStr(In(page).Text(1141).toStdWString()) + L".DAV");
    reports = CFileSpec(CStr(In(page).Text(1443).toStdWString()) + data.GetBaseName() + L".xls");
    disk.CrashAt(reports.GetPath().Str());
    // The program does not know that it has ended, and tries them all.
    for (int told = 0; told < 4; ++told) OnMessage(text::ReportNotSaved);
    Press("Start");
    EXPECT_TRUE(test::Clock().AdvanceUntil([&] { return disk.HasStruck(); }, std::chrono::seconds(240)));
    stateFile = Unit().GetConfig()->GetSstFile();
    Stop();
    disk.Heal();
    ForgetExpectedDialogs();
    return data;
  }
  /// The outputs of the run that exist.
  int CountOutputs(const CFileSpec& data) const {
    return static_cast<int>(reports.Exists()) + static_cast<int>(data.WithExtension(L".ECD").Exists()) +
           static_cast<int>(data.WithExtension(L".REP").Exists());
  }
  std::pair<std::uint16_t, std::uint32_t> OnDisk(const CFileSpec& data) const {
    CFileManager manager(L"5917", true);
    const CScrSample test(kDegas, &manager, data, EAccessMode::Read, false);
    return {test.GetTypeWord(), test.GetScrCollectedData().GetTable(0).GetEntryCount()};
  }

  test::FaultyFiles disk;
  CFileSpec reports;
  CFileSpec stateFile;
};

TEST_F(OwedTestOutputs, AreMadeAtTheNextStartAndOnlyThen) {
  const CFileSpec data = RunUntilTheReports();
  EXPECT_EQ(OnDisk(data), std::pair(sample_status::Complete, 3U));
  EXPECT_EQ(CountOutputs(data), 0);
  {
    // The record, version 5, names the test, then no lost test, before its state (2, the run) and the run's 1,290
    // bytes.
    SubsetStore store(stateFile.GetPath().Str());
    ASSERT_TRUE(store.Open(true));
    const std::optional<Bytes> record = store.Read(subset_type::UserDiagnosticsWizard);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->front(), 5);
    Bytes tail;
    const std::wstring path = data.GetPath().Str();
    for (const wchar_t c : path) tail.insert(tail.end(), {static_cast<std::uint8_t>(c), 0});
    tail.insert(tail.end(), {0, 0, 0, 0, 2, 0});
    ASSERT_GT(record->size(), tail.size() + 1290);
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), record->end() - 1290 - static_cast<std::ptrdiff_t>(tail.size())));
  }
  Start();
  Advance(1000);
  EXPECT_EQ(CountOutputs(data), 3);
  EXPECT_EQ(CountNotices(text::ServiceTestOutputsNotMade), 0);
  Screenshot("restarted", &MainFrame());
  // Once made, they are owed no more.
  Stop();
  for (const CFileSpec& made : {reports, data.WithExtension(L".ECD"), data.WithExtension(L".REP")})
    ASSERT_TRUE(QFile::remove(made.GetPath().ToQString()));
  Start();
  Advance(1000);
  EXPECT_EQ(CountOutputs(data), 0);
  EXPECT_TRUE(Exit());
}

TEST_F(OwedTestOutputs, ThatCannotBeMadeAreNamedAfterAProgramThatEndedBeforeNamingThem) {
  const CFileSpec data = RunUntilTheReports();
  ASSERT_TRUE(QFile::remove(data.GetPath().ToQString()));
  // The program ends as the unit's log takes the notice, after the line of the unit's connection.
  disk.CrashAt(stateFile.WithFileName(L"DEMO2.log").GetPath().Str(), 1);
  Start();
  Advance(1000);
  EXPECT_TRUE(disk.HasStruck());
  EXPECT_TRUE(TakeNotice(text::ServiceTestOutputsNotMade));
  Stop();
  disk.Heal();
  Start();
  Advance(1000);
  EXPECT_EQ(OpenNotices(text::ServiceTestOutputsNotMade).size(), 1U) << "owed no more before they were named";
  EXPECT_TRUE(Exit());
}

TEST_F(OwedTestOutputs, ThatCannotBeMadeAreNamedOnce) {
  const CFileSpec data = RunUntilTheReports();
  ASSERT_TRUE(QFile::remove(data.GetPath().ToQString()));
  Start();
  Advance(1000);
  const std::vector<QString> notices = OpenNotices(text::ServiceTestOutputsNotMade);
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_TRUE(notices.front().contains(data.GetPath().ToQString())) << notices.front().toStdString();
  Screenshot("owed-outputs-not-made", FindView(1002));
  ASSERT_TRUE(TakeNotice(text::ServiceTestOutputsNotMade));
  Stop();
  Start();
  Advance(1000);
  EXPECT_TRUE(OpenNotices(text::ServiceTestOutputsNotMade).empty());
  EXPECT_TRUE(Exit());
}

/// A diagnostic in a program that is ended after its first row, on the demo unit, which ends the run with it.
class LostDiagnostic : public ServiceTestJourney {
 protected:
  /// The data file of the run.
  CFileSpec RunToTheFirstRow() {
    Start();
    Menu(kDiagnostics);
    In(FindView(2126)).Choose(1668, "Example readings");
    In(FindView(2126)).SetChecked(1460, false);
    Press("Start");
    const auto test = Wizard(EServiceTestKind::UserDiagnostics).GetSamples()->GetScriptTestSample(0);
    if (!test) return {};
    const CFileSpec data = test->GetFileSpec();
    if (!AdvanceUntil([&] { return StatusAndRowsOnDisk(data).second == 1; }, 120'000)) return {};
    return data;
  }
  /// How many lines of the unit's log read so.
  static int Logged(const CStr& text) {
    int count = 0;
    const NInstLog::SQuery query{.MessageNums = {NInstLog::message::Analysis}};
    for (auto entry = Unit().GetEventLog()->CreateIterator(NInstLog::kNoLimit, query); !entry.AtEnd(); entry.Next())
      count += entry.Current().Text == text;
    return count;
  }
};

TEST_F(LostDiagnostic, ThatAFullDiskKeptFromBeingMarkedIsMarkedAtTheNextStartWithRoom) {
  test::FaultyFiles files;
  const CFileSpec data = RunToTheFirstRow();
  ASSERT_FALSE(data.IsEmpty());
  const CFileSpec stateFile = Unit().GetConfig()->GetSstFile();
  Stop();
  files.RestrictTo(data.GetFileName().Str());
  files.Inject(test::FaultyFiles::EFault::NoRoom);
  Start();
  EXPECT_EQ(CountNotices(text::ServiceTestLostUnsaved), 1);
  Screenshot("lost-unsaved", FindView(1002));
  EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(sample_status::Analyzing, 1U));
  Stop();
  {
    // The record, version 5, names no owed outputs (an empty text: its tag, version 1 and length 0), then one lost
    // test (its text of 2 bytes a character and the closing zero), and ends with its state, 0 (idle).
    SubsetStore store(stateFile.GetPath().Str());
    ASSERT_TRUE(store.Open(true));
    const std::optional<Bytes> record = store.Read(subset_type::UserDiagnosticsWizard);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->front(), 5);
    const std::wstring path = data.GetPath().Str();
    const auto length = static_cast<std::uint8_t>(2 * path.size() + 2);
    ASSERT_LT(path.size(), 127U);
    Bytes tail{0xE0, 1, 0, 0, 0, 0, 0, 1, 0, 0xE0, 1, 0, length, 0, 0, 0};
    for (const wchar_t c : path) tail.insert(tail.end(), {static_cast<std::uint8_t>(c), 0});
    tail.insert(tail.end(), {0, 0, 0, 0});
    ASSERT_GT(record->size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), record->end() - static_cast<std::ptrdiff_t>(tail.size())));
  }

  // Room again: the next start marks it, says so, and the start after that has nothing more to tell.
  files.Heal();
  Start();
  EXPECT_EQ(CountNotices(text::ServiceTestLost), 1);
  EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(sample_status::Interrupted, 1U));
  Stop();
  Start();
  EXPECT_EQ(CountNotices(text::ServiceTestLost) + CountNotices(text::ServiceTestLostUnsaved), 0);
  {
    CFileManager manager(L"5917", true);
    EXPECT_EQ(CountEntries(CScrSample(kDegas, &manager, data, EAccessMode::Read), text::ServiceTestInterrupted), 1);
  }
  EXPECT_TRUE(Exit());
}

/// A program killed as it saved the end of a diagnostic leaves the end in the test's log, but not in its status: the
/// test is taken as ended, as it ended, with its end and its outputs.
TEST_F(LostDiagnostic, WhoseLogEndsItsRunIsTakenAsEndedWithItsOutputs) {
  for (const bool cancelled : {false, true}) {
    SCOPED_TRACE(cancelled ? "stopped" : "complete");
    const CFileSpec data = RunToTheFirstRow();
    ASSERT_FALSE(data.IsEmpty());
    if (cancelled) {
      In(FindWindow("Diagnostics")).Press("Cancel");
      In(FindView(2239)).Press("Cancel Test");
    }
    ASSERT_TRUE(RunToTheEnd(EServiceTestKind::UserDiagnostics));
    Stop();
    const std::uint16_t ended = cancelled ? sample_status::Cancelled : sample_status::Complete;
    const std::pair<std::uint16_t, std::uint32_t> whole = StatusAndRowsOnDisk(data);
    ASSERT_EQ(whole.first, ended);
    CDateTimeValue end;
    {
      CFileManager manager(L"5917", true);
      CScrSample test(kDegas, &manager, data, EAccessMode::Edit);
      end = test.GetScrCollectedData().GetRunEndTime();
      test.SetTypeWord(sample_status::Analyzing);
      ASSERT_TRUE(test.Save());
    }
    const std::array outputs{data.WithExtension(L".ECD"), data.WithExtension(L".REP")};
    for (const CFileSpec& output : outputs) ASSERT_TRUE(QFile::remove(output.GetPath().ToQString()));

    const CStr endLine = LoadFormat(cancelled ? text::ServiceTestStopped : text::ServiceTestCompleted) % data.GetPath();
    Start();
    Advance(1000);
    EXPECT_EQ(CountNotices(text::ServiceTestLost), 0);
    // The unit's log told the end as the file held it, before the status was put back by hand, and so is not told it
    // again as the restart takes the end.
    EXPECT_EQ(Logged(endLine), 1);
    EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(ended, whole.second));
    for (const CFileSpec& output : outputs) EXPECT_TRUE(output.Exists()) << output.GetPath().ToUtf8();
    {
      CFileManager manager(L"5917", true);
      const CScrSample test(kDegas, &manager, data, EAccessMode::Read);
      EXPECT_EQ(CountEntries(test, text::ServiceTestInterrupted), 0);
      EXPECT_EQ(test.GetScrCollectedData().GetRunEndTime(), end);
    }
    Stop();
  }
}

/// The same when the end cannot be written: the test stays owed, with its outputs, until a start that can write it.
TEST_F(LostDiagnostic, WhoseEndCannotBeWrittenIsTakenAsEndedAtTheNextStartThatCan) {
  test::FaultyFiles files;
  const CFileSpec data = RunToTheFirstRow();
  ASSERT_FALSE(data.IsEmpty());
  ASSERT_TRUE(RunToTheEnd(EServiceTestKind::UserDiagnostics));
  Stop();
  {
    CFileManager manager(L"5917", true);
    CScrSample test(kDegas, &manager, data, EAccessMode::Edit);
    test.SetTypeWord(sample_status::Analyzing);
    ASSERT_TRUE(test.Save());
  }
  const std::array outputs{data.WithExtension(L".ECD"), data.WithExtension(L".REP")};
  for (const CFileSpec& output : outputs) ASSERT_TRUE(QFile::remove(output.GetPath().ToQString()));
  files.RestrictTo(data.GetFileName().Str());
  files.Inject(test::FaultyFiles::EFault::FailOnce);
  Start();
  Advance(1000);
  EXPECT_EQ(CountNotices(text::ServiceTestEndUnsaved), 1);
  Screenshot("end-unsaved", FindView(1002));
  EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(sample_status::Analyzing, 3U));
  for (const CFileSpec& output : outputs) EXPECT_FALSE(output.Exists());
  Stop();

  files.Heal();
  Start();
  Advance(1000);
  EXPECT_EQ(CountNotices(text::ServiceTestEndUnsaved) + CountNotices(text::ServiceTestLost), 0);
  EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(sample_status::Complete, 3U));
  for (const CFileSpec& output : outputs) EXPECT_TRUE(output.Exists()) << output.GetPath().ToUtf8();
  EXPECT_TRUE(Exit());
}

/// The unit's log says that a diagnostic ended once its file does: a full disk that holds the end back, and a program
/// killed meanwhile, leave the two telling one story.
TEST_F(LostDiagnostic, WhoseEndAFullDiskHeldBackIsInTheUnitsLogOnlyOnceItsFileHoldsIt) {
  for (const bool killed : {true, false}) {
    SCOPED_TRACE(killed ? "killed" : "room again");
    test::FaultyFiles files;
    const CFileSpec data = RunToTheFirstRow();
    ASSERT_FALSE(data.IsEmpty());
    const CStr complete = LoadFormat(text::ServiceTestCompleted) % data.GetPath();
    const CStr interrupted = LoadFormat(text::ServiceTestInterrupted) % data.GetPath();
    CServiceTestWizard& wizard = Wizard(EServiceTestKind::UserDiagnostics);
    files.RestrictTo(data.GetFileName().Str());
    files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    ASSERT_TRUE(AdvanceUntil([&] { return wizard.GetSamples()->GetPortRunState(0) == EPortActivity::ScriptComplete; },
                             240'000));
    Advance(30'000);
    EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(sample_status::Analyzing, 1U));
    EXPECT_EQ(Logged(complete), 0);
    if (killed) {
      Stop();
      files.Heal();
      Start();
      Advance(1000);
      EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(sample_status::Interrupted, 1U));
      EXPECT_EQ(Logged(complete), 0);
      EXPECT_EQ(Logged(interrupted), 1);
    } else {
      files.Heal();
      Advance(11'000);
      EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(sample_status::Complete, 3U));
      EXPECT_EQ(Logged(complete), 1);
      Stop();
      Start();
      Advance(1000);
      EXPECT_EQ(Logged(complete), 1);
      EXPECT_EQ(Logged(interrupted), 0);
    }
    Stop();
  }
}

/// A diagnostic whose window is closed while a full disk still holds its end back is owed as lost: the next start with
/// room marks it interrupted, in its file and the unit's log, where it read as analysing for good.
TEST_F(LostDiagnostic, WhoseWindowClosedWhileAFullDiskHeldItsEndBackIsMarkedAtTheNextStart) {
  test::FaultyFiles files;
  const CFileSpec data = RunToTheFirstRow();
  ASSERT_FALSE(data.IsEmpty());
  const CStr interrupted = LoadFormat(text::ServiceTestInterrupted) % data.GetPath();
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::UserDiagnostics);
  files.RestrictTo(data.GetFileName().Str());
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  ASSERT_TRUE(AdvanceUntil([&] { return wizard.GetSamples()->GetPortRunState(0) == EPortActivity::ScriptComplete; },
                           240'000));
  // The last try to save it, as the window closes, is told.
  OnDialog([&] { Press("OK"); });
  In(FindWindow("Diagnostics")).Press("Close");
  Settle();
  EXPECT_FALSE(wizard.IsActive());
  EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(sample_status::Analyzing, 1U));
  files.Heal();
  Stop();

  Start();
  Advance(1000);
  EXPECT_EQ(CountNotices(text::ServiceTestLost), 1);
  EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(sample_status::Interrupted, 1U));
  EXPECT_EQ(Logged(interrupted), 1);
  Stop();
  Start();
  Advance(1000);
  EXPECT_EQ(CountNotices(text::ServiceTestLost) + CountNotices(text::ServiceTestLostUnsaved), 0);
  EXPECT_EQ(Logged(interrupted), 1);
  EXPECT_TRUE(Exit());
}

/// A program that ends after a diagnostic's file has been saved as ended, and before the unit's log says so, tells it
/// there at its next start, and only once. A unit's log that cannot be written as the test ends leaves the files so.
TEST_F(LostDiagnostic, WhoseEndTheUnitsLogMissedIsToldThereOnceAtTheNextStart) {
  test::FaultyFiles files;
  const CFileSpec data = RunToTheFirstRow();
  ASSERT_FALSE(data.IsEmpty());
  const CStr complete = LoadFormat(text::ServiceTestCompleted) % data.GetPath();
  files.RestrictTo(Unit().GetConfig()->GetUnitId().Str() + L".log");
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  ASSERT_TRUE(RunToTheEnd(EServiceTestKind::UserDiagnostics));
  EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(sample_status::Complete, 3U));
  EXPECT_EQ(Logged(complete), 0);
  Stop();

  files.Heal();
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    Start();
    Advance(1000);
    EXPECT_EQ(Logged(complete), 1);
    EXPECT_EQ(CountNotices(text::ServiceTestLost), 0);
    EXPECT_EQ(StatusAndRowsOnDisk(data), std::pair(sample_status::Complete, 3U));
    Stop();
  }
}

TEST_F(ServiceTestJourney, AScheduledTestWhoseRowsAFullDiskHeldBackIsSavedBeforeTheScheduleGoesOn) {
  test::Clock().SetNow(kSunday1March2026 + 10 * 3600);
  test::FaultyFiles files;
  Start();
  ScheduleEntry("Daily", QTime(9, 0), QTime(12, 0), {"Example readings"});
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Scheduled);
  Advance(60'000);
  Settle();
  ASSERT_TRUE(AdvanceUntil([&] { return wizard.GetSamples()->GetScriptTestSample(0) != nullptr; }, 60'000));
  const CFileSpec data = wizard.GetSamples()->GetScriptTestSample(0)->GetFileSpec();
  const auto onDisk = [&data] { return StatusAndRowsOnDisk(data); };
  ASSERT_TRUE(AdvanceUntil([&] { return onDisk().second == 1; }, 120'000));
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
