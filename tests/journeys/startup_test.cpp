#include <sys/stat.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <csignal>

#include "app/base_app.h"
#include "foundation/auto_restart.h"
#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "gasads_reports/report_catalogue.h"
#include "gasads_sample/catalogue.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "link/layers/comm_data_link.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "platform/instance_lock.h"
#include "report_model/report_options_base.h"
#include "script_tests/step_library.h"
#include "script_tests/stop_steps.h"
#include "shell/commands.h"
#include "shell/crash_handler.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/journey.h"
#include "support/program_process.h"
#include "texts/chem_reports.h"
#include "texts/gas_reports.h"
#include "texts/shell.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/view_frame.h"
#include "ui_framework/menus/menu.h"
#include "units/base_units.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// The program without an analyzer.
class MainWindow : public Journey {
 protected:
  MainWindow() { Setting(L"private", L"Units", L"0"); }

  static bool IsMarkedInMenu(const QStringList& path) { return FindMenuItem(path)->isChecked(); }
};

TEST_F(MainWindow, OpensOnANewHomeFolderWithoutAWord) {
  // What the program keeps of its own: where its windows stood (eleven numbers), and when a unit's log was cut back.
  const auto settings = [] {
    return QString::fromStdString(test::ReadText(GetSettingsFile()))
        .remove(QRegularExpression("\\w+=(-?\\d+ ){10}-?\\d+\n"))
        .remove(QRegularExpression("LogFileUpdate=.*\n"));
  };
  const QString shipped = settings();
  Start();
  EXPECT_TRUE(MainFrame().isVisible());
  EXPECT_TRUE(MainFrame().windowTitle().startsWith("Tarvex 5917"));
  EXPECT_EQ(GetFileSubsystem()->GetFileTypeText(EFileCategory::Sample), test::HomeFile(L"samples/").GetPath());
  EXPECT_EQ(GetFileSubsystem()->GetFileTypeText(EFileCategory::Adsorptive), test::HomeFile(L"params/").GetPath());
  EXPECT_EQ(CCommDataLink::GetResendTimeout(), 10'000U);
  EXPECT_EQ(test::ReadFile(test::HomeFile(L"tarvex.LOG")), test::Hex("FFFE")) << "something was logged";
  for (const char* item : {"Save", "Save As", "Save All", "Close", "Close All"})
    EXPECT_FALSE(IsMenuEnabled({"File", item})) << item;
  EXPECT_TRUE(Exit());
  EXPECT_EQ(settings(), shipped) << "the settings were changed where nobody changed them";
}

/// Notes the menus of the menu bar as the main window is first painted.
class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch() { qApp->installEventFilter(this); }
  ~FirstPaintWatch() override { qApp->removeEventFilter(this); }

  std::optional<QStringList> menus;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || watched != GetMainFrame() || menus) return false;
    menus.emplace();
    for (const QAction* item : GetMainFrame()->menuBar()->actions()) menus->push_back(item->text().remove(u'&'));
    return false;
  }
};

TEST_F(MainWindow, ShowsTheDegasMenuFromItsFirstPaint) {
  const FirstPaintWatch watch;
  Start();
  ASSERT_TRUE(watch.menus);
  EXPECT_EQ(watch.menus->indexOf("Degas"), 1) << watch.menus->join(u',').toStdString();
}

TEST_F(MainWindow, ANewGasAdsorptionSampleOffersEveryReportOfItsCatalogue) {
  Start();
  Menu({"File", "New Gas-Adsorption Sample"});
  auto* sample = dynamic_cast<CGasAdsSample*>(MainFrame().FindActiveChild()->GetSubset());
  ASSERT_TRUE(sample && sample->GetReportOptions());
  const CReportListBase& offered = sample->GetReportOptions()->GetReportList();
  EXPECT_EQ(offered.GetCount(), std::ssize(GasAdsCatalogueRows()));
  EXPECT_EQ(offered.GetCount(), GetGasAdsCatalogue().GetCount());
}

TEST_F(MainWindow, ADefaultSampleThatCannotBeReadFailsTheReportsOfBothKindsFirst) {
  test::WriteFile(test::HomeFile(L"tarvex.SMP"), "not a sample");
  OnDialog([this] {
    QString shown;
    for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) shown += label->text();
    const auto at = [&](TextId report) {
      return shown.indexOf(QString::fromStdWString((LoadFormat(text::ReportTypeNotCreated) % CStr(report)).Text()));
    };
    EXPECT_GE(at(text::IsothermName), 0) << shown.toStdString();
    EXPECT_GT(at(text::SummaryTitle), at(text::IsothermName)) << shown.toStdString();
    EXPECT_GT(shown.lastIndexOf(QString::fromStdWString(test::HomeFile(L"tarvex.SMP").GetPath().Str())),
              at(text::SummaryTitle))
        << shown.toStdString();
    Press("OK");
  });
  EXPECT_FALSE(TryStart());
}

TEST_F(MainWindow, ClosingDeletesTheScriptStepPrototypes) {
  Start();
  std::vector<std::unique_ptr<CScrAnlStep>> steps;
  steps.push_back(NewScrAnlRecordStop(0));
  CScrStepLibrary& library = GetScrStepLibrary(static_cast<int>(EScriptKind::Degas));
  library.Register(L"Steps", 1, std::move(steps));
  ASSERT_EQ(library.GetStepCount(), 1);
  EXPECT_TRUE(Exit());
  EXPECT_EQ(library.GetStepCount(), 0);
}

TEST_F(MainWindow, PlaceUnitsFoldersAndOptionsSurviveARestart) {
  Start();
  MainFrame().setGeometry(40, 60, 900, 700);
  GetFileSubsystem()->GetDirectory(EDirectoryKind::Sample).SetFolder(test::HomeFile(L"export/").GetPath());
  Menu({"Options", "Units"});
  Press("Kelvin");
  EXPECT_EQ(GetBaseUnits().GetActiveUnitId(AbsAnlTemp_T::Instance()), EUnit::AnalysisKelvin);
  Press("OK");
  OnDialog([&] {
    Press(1110);
    Press(1117);
    Press("OK");
  });
  int rebuilds = 0;
  MainFrame().Subscribe(
      EEventKind::FrameMessage, this, [&] { ++rebuilds; }, frame_message::GraphSettingsChanged);
  Menu({"Options", "Graph Grid Lines"});
  Menu({"Options", "Filled Histograms"});
  Menu({"Options", "Allow Transpiration Correction in Live Graphs"});
  EXPECT_EQ(rebuilds, 3);
  Menu({"Options", "Presentation", "Advanced"});
  Menu({"Options", "Presentation", "Warn If No Shield"});
  ASSERT_TRUE(Exit());
  const std::string settings = test::ReadText(GetSettingsFile());
  EXPECT_THAT(settings, HasSubstr("MainWinPos=1 0 1 -1 -1 -1 -1 40 60 940 760"));
  EXPECT_THAT(settings, HasSubstr("GridHorz=1 1 1 0"));
  EXPECT_THAT(settings, HasSubstr("GridLineStyle=0 1"));
  EXPECT_THAT(settings, Not(HasSubstr(CStr(HomeFolder()).ToUtf8()))) << "the home folder could not be moved";

  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Celsius);
  Start();
  EXPECT_EQ(MainFrame().geometry(), QRect(40, 60, 900, 700));
  EXPECT_EQ(GetBaseUnits().GetActiveUnitId(AbsTemp_T::Instance()), EUnit::Kelvin);
  EXPECT_EQ(GetFileSubsystem()->GetFileTypeText(EFileCategory::Sample), test::HomeFile(L"export/").GetPath());
  EXPECT_FALSE(IsMarkedInMenu({"Options", "Filled Histograms"}));
  EXPECT_FALSE(IsMarkedInMenu({"Options", "Allow Transpiration Correction in Live Graphs"}));
  EXPECT_TRUE(IsMarkedInMenu({"Options", "Presentation", "Advanced"}));
  EXPECT_FALSE(IsMarkedInMenu({"Options", "Presentation", "Warn If No Shield"}));
}

// A program that is killed later still starts in the units that were chosen; units that were taken back are not kept.
TEST_F(MainWindow, KeepsTheUnitsInItsSettingsAsSoonAsTheyAreChosen) {
  Start();
  Menu({"Options", "Units"});
  Press("mbar");
  Press("OK");
  EXPECT_THAT(test::ReadText(GetSettingsFile()), HasSubstr("GasPressure=Millibars"));
  Menu({"Options", "Units"});
  Press("mmHg");
  Press("Cancel");
  EXPECT_THAT(test::ReadText(GetSettingsFile()), HasSubstr("GasPressure=Millibars"));
  EXPECT_EQ(GetBaseUnits().GetActiveUnitId(GasPressure_T::Instance()), EUnit::Mbar);
}

// Alt and a letter chooses an item only where no other item of its menu has that letter; else it marks them in turn.
TEST_F(MainWindow, GivesEachItemOfItsMenusItsOwnKey) {
  Start();
  const std::function<void(QMenu&)> expectOwnKeys = [&](QMenu& menu) {
    Q_EMIT menu.aboutToShow();
    std::map<QKeySequence, QString> items;
    for (const QAction* item : menu.actions()) {
      if (item->menu()) expectOwnKeys(*item->menu());
      const QKeySequence key = QKeySequence::mnemonic(item->text());
      if (item->isSeparator() || !item->isVisible() || key.isEmpty()) continue;
      const auto [first, isNew] = items.emplace(key, item->text());
      EXPECT_TRUE(isNew) << '"' << item->text().toStdString() << "\" has the key of \"" << first->second.toStdString()
                         << '"';
    }
  };
  for (const char* title : {"File", "Reports", "Options", "Window", "Help"}) {
    const QAction* item = FindMenuItem({title});
    ASSERT_TRUE(item && item->menu()) << title;
    expectOwnKeys(*item->menu());
  }
}

TEST_F(MainWindow, SaysWhyItCannotStart) {
  {
    InstanceLock otherInstance;
    ASSERT_EQ(otherInstance.Acquire(test::HomeFile(L"tarvex.lock").GetPath()), InstanceLock::EResult::Acquired);
    OnMessage(text::AlreadyRunning);
    EXPECT_FALSE(TryStart());
  }
  ASSERT_TRUE(GetSettingsFile().Delete());
  OnMessage(text::SettingsFileMissing);
  EXPECT_FALSE(TryStart());
  // One that cannot be read would leave the program without its units, and every change of a setting unsaved.
  ASSERT_TRUE(QDir().mkdir(GetSettingsFile().GetPath().ToQString()));
  OnMessage(text::SettingsFileUnreadable);
  EXPECT_FALSE(TryStart());
  ASSERT_TRUE(QDir().rmdir(GetSettingsFile().GetPath().ToQString()));

  test::WriteFile(test::HomeFile(L"file.txt"), "no folder");
  qputenv("TARVEX_HOME", test::HomeFile(L"file.txt").GetPath().ToUtf8().c_str());
  OnMessage(text::HomeFolderUnusable);
  EXPECT_FALSE(TryStart());
}

TEST_F(MainWindow, TakesItsHomeFolderAsPreparedAheadOrPreparesTheOneThatItFinds) {
  const auto useHome = [](const CFileSpec& folder) { qputenv("TARVEX_HOME", folder.GetPath().ToUtf8().c_str()); };
  const CFileSpec ahead = test::HomeFile(L"ahead/");
  const CFileSpec moved = test::HomeFile(L"moved/");
  const CFileSpec file = test::HomeFile(L"file.txt");
  test::WriteFile(file, "no folder");

  // As the executable does while it makes the application object.
  useHome(ahead);
  CBaseApp::BeginPreparingHomeFolder();
  Start();
  EXPECT_EQ(GetSettingsFile().GetPath(), ahead.GetPath() + L"tarvex.INI");
  EXPECT_TRUE(GetSettingsFile().Exists());
  EXPECT_TRUE(Exit());

  // What was prepared for another folder than the start finds is not taken for it.
  CBaseApp::BeginPreparingHomeFolder();
  useHome(moved);
  Start();
  EXPECT_EQ(GetSettingsFile().GetPath(), moved.GetPath() + L"tarvex.INI");
  EXPECT_TRUE(GetSettingsFile().Exists());
  EXPECT_TRUE(Exit());

  // One that cannot be prepared is told of as at a start that prepares it itself.
  useHome(file);
  const auto whyNot = [&] {
    QString said;
    OnDialog([&] {
      for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) said += label->text();
      Press("OK");
    });
    EXPECT_FALSE(TryStart());
    return said;
  };
  const QString itself = whyNot();
  EXPECT_TRUE(test::MatchesText(itself, text::HomeFolderUnusable)) << itself.toStdString();
  EXPECT_TRUE(itself.contains(GetErrorText(ENOTDIR).ToQString())) << itself.toStdString();
  CBaseApp::BeginPreparingHomeFolder();
  EXPECT_EQ(whyNot(), itself);
}

TEST_F(MainWindow, RestrictedModeLocksTheOptionsUntilItsPasswordIsGiven) {
  const auto enterPassword = [&](const char* password) {
    Type(1021, password);
    Press("OK");
  };
  Start();
  OnDialog([&] { enterPassword("sesame"); });
  Menu({"Options", "Presentation", "Restricted"});
  EXPECT_THAT(test::ReadText(GetSettingsFile()), Not(HasSubstr("sesame")));

  Restart();
  for (const char* item : {"Default Method", "Active Metals", "Units", "Graph Grid Lines", "Service Mode"})
    EXPECT_FALSE(IsMenuEnabled({"Options", item})) << item;
  OnDialog([&] {
    OnMessage(text::WrongPassword);
    enterPassword("Sesame");
    EXPECT_EQ(Text(1021), "");
    Press("Cancel");
  });
  Menu({"Options", "Presentation", "Basic"});
  EXPECT_TRUE(IsMarkedInMenu({"Options", "Presentation", "Restricted"}));

  // Switching to the advanced presentation needs the password too, and leaves the options locked.
  OnDialog([&] { enterPassword("sesame"); });
  EXPECT_TRUE(FindMenuItem({"Options", "Advanced Presentation"})->text().endsWith("\tCtrl+Shift+A"));
  Menu({"Options", "Advanced Presentation"});
  EXPECT_EQ(GetFileSubsystem()->GetUserType(), CFileSubsystem::EUserType::Advanced);
  EXPECT_TRUE(IsMarkedInMenu({"Options", "Advanced Presentation"}));
  EXPECT_TRUE(IsMarkedInMenu({"Options", "Presentation", "Restricted"}));

  OnDialog([&] { enterPassword("sesame"); });
  Menu({"Options", "Presentation", "Basic"});
  EXPECT_TRUE(IsMenuEnabled({"Options", "Units"}));
  EXPECT_FALSE(IsMarkedInMenu({"Options", "Advanced Presentation"}));
  Menu({"Options", "Advanced Presentation"});
  EXPECT_TRUE(IsMarkedInMenu({"Options", "Presentation", "Advanced"}));
}

TEST_F(MainWindow, ServiceModeNeedsItsCodeAndEndsAfterThreeDays) {
  Start();
  OnDialog([&] {
    Type(1014, "QOR.LAB");
    OnMessage(text::WrongPassword);
    Press("OK");
    Type(1014, "qor.lab");
    Press("OK");
  });
  Menu({"Options", "Service Mode"});
  const QString logText =
      QString::fromStdWString(ReadTextFile(CFileSpec::InHome(L"tarvex.LOG").GetPath().GetString()).value_or(L""));
  EXPECT_TRUE(logText.contains("Mind upper and lower case"));  // The refusal is logged, but neither code.
  for (const QString& text : {logText, QString::fromUtf8(test::ReadText(GetSettingsFile()))})
    EXPECT_FALSE(text.contains("qor.lab", Qt::CaseInsensitive));
  test::Clock().Jump(72h + 59min);
  EXPECT_TRUE(IsOptionSet(EOption::ServiceMode));
  EXPECT_TRUE(IsMarkedInMenu({"Options", "Service Mode"}));
  test::Clock().Advance(1min);
  EXPECT_FALSE(IsOptionSet(EOption::ServiceMode));
  EXPECT_FALSE(GetDefaults()->IsServiceMode());

  Setting(L"private", L"StartServiceMode", L"1");
  Restart();
  EXPECT_TRUE(GetDefaults()->IsServiceMode());
  EXPECT_FALSE(IsOptionSet(EOption::ServiceMode));
}

TEST_F(MainWindow, HelpOffersTheManualTheSitesDocumentsAndAbout) {
  test::WriteFile(test::HomeFile(L"docs/tube.pdf"), "%PDF");
  test::WriteFile(test::HomeFile(L"menu.txt"),
                  "# Ours\r\nProcedures\r\nLost, docs\\lost.pdf\r\nChanging a tube , docs\\tube.pdf\r\n  "
                  "\r\nSettings,tarvex.INI\r\n");
  Start();
  EXPECT_FALSE(MainFrame().MainMenu().FindItem(command::OpenLink)->isVisible());  // Until the frame has an address.
  MainFrame().SetLinkText(L"http://127.0.0.1/tarvex/support.html");
  Menu({"Help", "Link"});
  EXPECT_FALSE(FindMenuItem({"Help", "Procedures", "Lost"}));
  Menu({"Help", "Procedures", "Changing a tube"});
  Menu({"Help", "Settings"});
  EXPECT_THAT(desktopRequests,
              testing::ElementsAre(QUrl("http://127.0.0.1/tarvex/support.html"),
                                   QUrl::fromLocalFile(test::HomeFile(L"docs/tube.pdf").GetPath().ToQString()),
                                   QUrl::fromLocalFile(GetSettingsFile().GetPath().ToQString())));

  QTest::keyClick(&MainFrame(), Qt::Key_F1);
  Settle();
  ASSERT_TRUE(FindWindow("Manual"));
  EXPECT_TRUE(FindWindow("Manual")->findChild<QTextBrowser*>()->toPlainText().contains("home folder"));
  OnDialog([&] {
    EXPECT_EQ(Text(102), "Tarvex 5917");
    Press("OK");
  });
  Menu({"Help", "About"});
}

TEST_F(MainWindow, TheWindowMenuAlwaysListsTheActiveWindow) {
  struct PlainFrame : CKQViewFrame {
    bool InitFrame() override { return true; }
  };
  Start();
  // The degas unit's status window and schematic open with the program; without the schematic the status window is
  // the first of ten.
  ASSERT_NE(FindWindow("Degas Ports"), nullptr);
  ASSERT_TRUE(Close(FindWindow("Instrument Schematic - Degas unit 1")));
  for (int number = 1; number <= 9; ++number) {
    auto* frame = new PlainFrame;
    frame->setWindowTitle(QStringLiteral("W%1").arg(number));
    frame->CreateAndShow();
    frame->ActivateFrame();
  }
  EXPECT_TRUE(IsMarkedInMenu({"Window", "9 W9"}));
  Menu({"Window", "2 W2"});
  EXPECT_EQ(MainFrame().WorkArea()->currentSubWindow()->windowTitle(), "W2");
  OnDialog([&] { DoubleClick(100, 9); });
  Menu({"Window", "More Windows"});
  EXPECT_TRUE(MainFrame().WorkArea()->currentSubWindow()->windowTitle().startsWith("Degas Ports"));

  Close(FindWindow("W3"));
  EXPECT_FALSE(FindMenuItem({"Window", "More Windows"}));
  EXPECT_TRUE(FindMenuItem({"Window", "3 W4"}));
}

TEST_F(MainWindow, MessagesReachTheirWindowsAndNoQuestionIsAgreedToUnseen) {
  Start();
  for (int line = 1; line <= 150; ++line) CMsgBox::LogOnly(L"line " + CStr::FromInt(line));
  Menu({"Window", "Message Log"});
  EXPECT_EQ(Items(100).size(), 100);
  EXPECT_TRUE(Items(100).front().endsWith("line 51"));
  Close(FindWindow("Message Log"));
  CMsgBox::NoticeOnce(L"Once");
  CMsgBox::NoticeOnce(L"Once");
  EXPECT_EQ(MainFrame().findChildren<QDialog*>().size(), 1);
  Close(FindView(1002));
  Menu({"Window", "Message Log"});
  EXPECT_EQ(Items(100).size(), 100);
  EXPECT_TRUE(Items(100).back().endsWith("Once"));

  OnDialog([&] {
    EXPECT_TRUE(CMsgBox().AskYesNo(L"Delete everything?").IsNo());
    EXPECT_TRUE(CMsgBox().AskOkCancel(L"Go on?").IsCancel());
    Press("Yes");
  });
  EXPECT_TRUE(CMsgBox().AskYesNoCancel(L"First?").IsYes());
}

TEST_F(MainWindow, AsksBeforeEndingAnInstrumentOperationUnlessForced) {
  Setting(L"private", L"Units", L"1");
  Start();
  BeginAutoRestart();
  OnMessage(text::ConfirmCloseWhileBusy, "No");
  EXPECT_FALSE(Exit());

  OnMessage(text::UnexpectedError);
  OnMessage(text::ConfirmCloseWhileBusy, "No");
  MainFrame().RequestClose(text::UnexpectedError);
  Settle();
  EXPECT_TRUE(MainFrame().IsClosing());
  EndAutoRestart();
}

TEST_F(MainWindow, AnEndAskedFromOutsideDismissesTheBoxThatStandsAndAsksNothing) {
  Setting(L"private", L"Units", L"1");
  Start();
  BeginAutoRestart();
  ASSERT_TRUE(RemoveProfileKey(GetSettingsFile(), L"private", L"MainWinPos"));
  // The request comes while an error box waits for its OK; no question about the busy instrument follows.
  OnDialog([&] {
    MainFrame().EndOnRequest();
    Settle();
  });
  CMsgBox::Error(L"Standing");
  Settle();
  EXPECT_TRUE(MainFrame().IsClosing());
  EXPECT_THAT(test::ReadText(GetSettingsFile()), HasSubstr("MainWinPos=")) << "it did not close in order";
  EndAutoRestart();
}

TEST_F(MainWindow, AnEndAskedFromOutsideEndsADialogThatRefusesToBeCancelled) {
  Start();
  struct Refusing : QDialog {
    using QDialog::QDialog;
    void reject() override {}
  } dialog(&MainFrame());
  OnDialog([&] {
    MainFrame().EndOnRequest();
    Settle();
  });
  dialog.exec();
  Settle();
  EXPECT_TRUE(MainFrame().IsClosing());
}

TEST_F(MainWindow, LongCalculationsAdvanceWhileTheProgramIsIdle) {
  struct Countdown : CInteruptFunc {
    CInteruptFunc* Run() override { return --left > 0 ? this : nullptr; }
    int left = 5;
  } countdown;
  Start();
  GetDefaults()->GetIdleQueue().AddFunction(&countdown);
  EXPECT_TRUE(QTest::qWaitFor([&] { return GetDefaults()->GetIdleQueue().IsEmpty(); }));
  EXPECT_EQ(countdown.left, 0);
}

/// The executable itself, on the test's home folder.
class Process : public MainWindow {
 protected:
  static constexpr int kPatience = 60'000;

  static void Launch(QProcess& process) { test::StartProgram(process, QApplication::applicationDirPath() + "/tarvex"); }
  static bool LaunchUntilRunning(QProcess& process) {
    const CFileSpec log = test::HomeFile(L"tarvex.LOG");
    log.Delete();
    Launch(process);
    return QTest::qWaitFor([&] { return log.Exists(); }, kPatience);
  }
  static int ExitCodeAfter(QProcess& process, int signal) {
    kill(static_cast<pid_t>(process.processId()), signal);
    return process.waitForFinished(kPatience) && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }
};

TEST_F(Process, ACrashLeavesAReportAndTheProgramStartsAgainAndEndsOnRequest) {
  QProcess program;
  ASSERT_TRUE(LaunchUntilRunning(program));
  EXPECT_EQ(ExitCodeAfter(program, SIGSEGV), 1);
  const std::vector<SFileStatus> reports = ListFolder(HomeFolder() + L"Log");
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_THAT(CStr(reports[0].name).ToUtf8(),
              testing::MatchesRegex(R"(log_[0-9]{2}\.[0-9]{2}_[A-Z][a-z]+-[0-9]{2}-20[0-9]{2}\.dmp)"));
  EXPECT_THAT(test::ReadText(test::HomeFile(L"Log/" + reports[0].name)), testing::ContainsRegex("SIGSEGV.*tarvex"));

  // The next start tells it, and its log keeps the line; the start after it says nothing.
  const CFileSpec log = test::HomeFile(L"tarvex.LOG");
  const std::wstring told =
      L"The program ended with a fault when it last ran: invalid memory access (SIGSEGV). Its "
      L"report was written to " +
      HomeFolder() + L"Log/" + reports[0].name + L".";
  const auto logSays = [&](const std::wstring& text) {
    return ReadTextFile(log.GetPath()).value_or(L"").find(text) != std::wstring::npos;
  };
  ASSERT_TRUE(LaunchUntilRunning(program));
  EXPECT_TRUE(QTest::qWaitFor([&] { return logSays(told); }, kPatience));
  EXPECT_FALSE(GetFileStatus(CCrashHandler::NoteFile()));
  QProcess second;
  Launch(second);
  QString said;
  const auto saidWhy = [&] { return (said += second.readAllStandardError()).contains("already running"); };
  ASSERT_TRUE(QTest::qWaitFor(saidWhy, kPatience));
  EXPECT_EQ(ExitCodeAfter(second, SIGINT), 1);

  // An orderly end saves the place of the main window.
  ASSERT_TRUE(RemoveProfileKey(GetSettingsFile(), L"private", L"MainWinPos"));
  EXPECT_EQ(ExitCodeAfter(program, SIGTERM), 0);
  EXPECT_THAT(test::ReadText(GetSettingsFile()), HasSubstr("MainWinPos=")) << "it did not close in order";

  ASSERT_TRUE(LaunchUntilRunning(program));
  EXPECT_EQ(ExitCodeAfter(program, SIGTERM), 0);
  EXPECT_FALSE(logSays(L"ended with a fault")) << "it was told once";
}

TEST_F(Process, EndsWithTheTestProgramThatLaunchedItThoughASignalEndsThat) {
  // The test runs itself in a test program of its own, which launches the program there and is then killed.
  constexpr char kLauncher[] = "TARVEX_TEST_LAUNCHER";
  if (qEnvironmentVariableIsSet(kLauncher)) {
    QProcess program;
    ASSERT_TRUE(LaunchUntilRunning(program));
    std::printf("program %lld\n", static_cast<long long>(program.processId()));
    std::fflush(stdout);
    QTest::qWait(kPatience);
    return;
  }
  QProcess tests;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Killed, the test program leaves its temporary folders behind: here, inside this test's own.
  const QString temporary = test::HomeFile(L"tmp").GetPath().ToQString();
  ASSERT_TRUE(QDir().mkpath(temporary));
  environment.insert("TMPDIR", temporary);
  environment.insert(kLauncher, "1");
  tests.setProcessEnvironment(environment);
  test::StartProgram(tests, QApplication::applicationFilePath(),
                     {"--gtest_filter=Process.EndsWithTheTestProgramThatLaunchedItThoughASignalEndsThat"});
  QByteArray said;
  const QRegularExpression launched("program ([0-9]+)\n");
  const auto hasLaunched = [&] { return launched.match(said += tests.readAllStandardOutput()).hasMatch(); };
  ASSERT_TRUE(QTest::qWaitFor(hasLaunched, kPatience)) << said.toStdString();
  const QString program = launched.match(said).captured(1);
  const auto runs = [&] {
    QFile stat("/proc/" + program + "/stat");
    // A process that has ended but is not yet reaped by its new parent counts as ended.
    return stat.open(QIODevice::ReadOnly) && stat.readAll().split(' ').value(2) != "Z";
  };
  ASSERT_TRUE(runs());
  kill(static_cast<pid_t>(tests.processId()), SIGKILL);
  ASSERT_TRUE(tests.waitForFinished(kPatience));

  const bool ended = QTest::qWaitFor([&] { return !runs(); }, 10'000);
  if (!ended) kill(program.toInt(), SIGKILL);
  EXPECT_TRUE(ended) << "the program outlived the test program that launched it";
}

TEST_F(Process, StartsWithoutTheLibrariesOfScriptsWorkbooksGraphsPrintingAndPictureFormats) {
  // The degas unit starts once the analyzer's windows stand, and writes its status as it begins.
  const CFileSpec degasStatus = test::HomeFile(L"Drystage/DEMO2.sst");
  degasStatus.Delete();
  QProcess program;
  ASSERT_TRUE(LaunchUntilRunning(program));
  ASSERT_TRUE(QTest::qWaitFor([&] { return degasStatus.Exists(); }, kPatience));
  QFile maps(QString("/proc/%1/maps").arg(program.processId()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  QStringList loaded;
  for (const QByteArray& line : maps.readAll().split('\n')) loaded << QString(line).section(' ', -1);
  EXPECT_FALSE(loaded.filter("libQt6Widgets").isEmpty());
  EXPECT_THAT(loaded.filter(QRegularExpression(
                  "libpython|libgsf|/plotting\\.so|libQCustomPlot|libQt6PrintSupport|/imageformats/")),
              testing::IsEmpty());
  EXPECT_EQ(ExitCodeAfter(program, SIGTERM), 0);
}

/// The threads of a running program that wait for a writer to open a named pipe.
int ThreadsAwaitingAWriter(qint64 process) {
  int waiting = 0;
  for (const QString& thread :
       QDir(QString("/proc/%1/task").arg(process)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile wchan(QString("/proc/%1/task/%2/wchan").arg(process).arg(thread));
    if (wchan.open(QIODevice::ReadOnly) && wchan.readAll() == "wait_for_partner") ++waiting;
  }
  return waiting;
}

TEST_F(Process, ReadsTheFontConfigurationOnceThoughTheWindowIsReadyFirst) {
  // The configuration comes through a named pipe, which holds its reader until the test writes it: meanwhile the
  // main window gets ready to show.
  const QTemporaryDir folder;
  const QString configuration = folder.filePath("fonts.conf");
  ASSERT_EQ(mkfifo(QFile::encodeName(configuration).constData(), 0600), 0);
  const CFileSpec log = test::HomeFile(L"tarvex.LOG");
  const CFileSpec degasStatus = test::HomeFile(L"Drystage/DEMO2.sst");  // Written once the units have started.
  log.Delete();
  degasStatus.Delete();
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("FONTCONFIG_FILE", configuration);
  program.setProcessEnvironment(environment);
  Launch(program);
  // The main thread has stopped where it waits for the configuration: asleep in the same call at two looks.
  const QString mainThread = QString("/proc/%1/task/%1/").arg(program.processId());
  QByteArray lastCall;
  const auto mainThreadWaits = [&] {
    QFile stat(mainThread + "stat");
    QFile call(mainThread + "syscall");
    if (!log.Exists() || !stat.open(QIODevice::ReadOnly) || stat.readAll().split(' ').value(2) != "S" ||
        !call.open(QIODevice::ReadOnly))
      return false;
    const QByteArray now = call.readAll();
    return std::exchange(lastCall, now) == now;
  };
  ASSERT_TRUE(QTest::qWaitFor(mainThreadWaits, kPatience));
  // The main thread waits for the reader, rather than reading the configuration again beside it.
  EXPECT_LE(ThreadsAwaitingAWriter(program.processId()), 1);

  QFile pipe(configuration);
  ASSERT_TRUE(pipe.open(QIODevice::WriteOnly));
  pipe.write(R"(<?xml version="1.0"?><fontconfig><include>/etc/fonts/fonts.conf</include></fontconfig>)");
  pipe.close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return degasStatus.Exists(); }, kPatience)) << "the start did not go on";
  EXPECT_EQ(ExitCodeAfter(program, SIGTERM), 0);
  EXPECT_THAT(program.readAllStandardError().toStdString(), testing::Not(HasSubstr("Fontconfig error")));
}

TEST_F(Process, TheExecutableAwayFromTheProgramsLibrarySaysWhyItCannotStart) {
  const QTemporaryDir prefix;
  ASSERT_TRUE(QDir().mkpath(prefix.filePath("bin")));
  ASSERT_TRUE(QFile::copy(QApplication::applicationDirPath() + "/tarvex", prefix.filePath("bin/tarvex")));
  QProcess program;
  test::StartProgram(program, prefix.filePath("bin/tarvex"));
  ASSERT_TRUE(program.waitForFinished(kPatience));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), EXIT_FAILURE);
  EXPECT_THAT(program.readAllStandardError().toStdString(),
              testing::ContainsRegex("the program cannot be started: .*lib/tarvex/tarvex\\.so"));
}

}  // namespace
