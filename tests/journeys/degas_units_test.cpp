#include "texts/degas_units.h"

#include <QActionEvent>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>

#include "chemisorption_method/sample/ordane_sample.h"
#include "degas/loopback_degas_unit.h"
#include "degas/ports/evac_backfill_cond.h"
#include "degas/status/diag_data_dsg.h"
#include "degas/status/oper_dsg_src.h"
#include "degas/system/degas_system_529.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "degas/ui/diag_view_dsg.h"
#include "degas/ui/dsg_status_view.h"
#include "degas/ui/schematic/dsg_valves.h"
#include "degas/ui/schematic/manual_control_view_dsg.h"
#include "degas/ui/schematic/mc_ctrl_dsg_heater.h"
#include "degas/ui/unit_config_dialog.h"
#include "degas/unit/inst_config_529.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/format.h"
#include "foundation/profile.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/product_features.h"
#include "instrument/startup/init_startup_type.h"
#include "instrument/ui/comm_inst_init_dialog.h"
#include "link/layers/crc16.h"
#include "link/records/unit_log_record.h"
#include "manual_control/diagnostics/manifold_outgas_rate_diag.h"
#include "manual_control/schematic_hands.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_log.h"
#include "samples/sample_status.h"
#include "samples/ui/sample_forms.h"
#include "script_tests/service/service_test_samples.h"
#include "script_tests/ui/service/service_test_controller.h"
#include "script_tests/ui/service/service_test_wizard.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/faulty_files.h"
#include "support/journey.h"
#include "support/script_test_run.h"
#include "texts/degas_conditions.h"
#include "texts/file_selector.h"
#include "texts/instrument.h"
#include "texts/messages.h"
#include "texts/shell.h"
#include "texts/windows.h"
#include "ui_framework/files/file_status.h"
#include "ui_framework/frames/container_bar.h"

namespace {

/// Writes down each step that a port goes through.
struct StepRecorder final : COperDSGSnk {
  explicit StepRecorder(std::uint32_t watched) : port(watched) {}
  void OnPortStatus(std::uint32_t reported, EDSGStep step, const CStr&) override {
    if (reported == port && (steps.empty() || steps.back() != static_cast<int>(step)))
      steps.push_back(static_cast<int>(step));
  }
  std::uint32_t port;
  std::vector<int> steps;
};

/// Notes, as the analyzer's menu joins the menu bar, whether a degas unit has started or is starting.
class AnalyzerMenuWatch final : public QObject {
 public:
  AnalyzerMenuWatch() { qApp->installEventFilter(this); }
  ~AnalyzerMenuWatch() override { qApp->removeEventFilter(this); }

  bool seen = false;
  bool degasUnitBusy = false;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ActionAdded || !qobject_cast<QMenuBar*>(watched)) return false;
    if (static_cast<QActionEvent*>(event)->action()->text().remove(u'&') != "Unit 1") return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto progress = std::ranges::count_if(windows, [](const QWidget* window) {
      return window->isVisible() && dynamic_cast<const CCommInstInitDialog*>(window);
    });
    seen = true;
    degasUnitBusy = CInitStartupType::GetKind(EUnitKind::Degas).HasUnits() || progress > 1;
    return false;
  }
};

class DegasJourney : public Journey {
 protected:
  static CInstrumentSystem529& Unit() {
    CInstrumentSystem529* unit = CDrystageChain::GetChain()->GetUnitSystem(0);
    if (!unit) throw std::runtime_error("The degas unit has not started");
    return *unit;
  }

  static CDSGStatusView* StatusView() {
    QWidget* window = FindWindow("Degas Ports");
    return window ? FindIn<CDSGStatusView>(window) : nullptr;
  }

  /// Lets time pass, slowly enough for the sockets to keep up.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& done, int limitSeconds = 60) {
    return test::Clock().AdvanceUntil([&] { return test::WaitUntil(done, 1); }, std::chrono::seconds(limitSeconds));
  }

  static std::unique_ptr<COrdaneSample> Open(const CFileSpec& path) {
    return std::make_unique<COrdaneSample>(&GetFileSubsystem()->GetFileManager(), path, EAccessMode::Read);
  }

  /// A new sample, made through File > New Sample and saved, whose degas conditions, those of the default method, wait
  /// for the operator before the backfill.
  CFileSpec NewSample(const CStr& name) {
    Menu({"File", "New Sample"});
    Enter(sample_control::SampleMass, "0.2500");
    Choose(ContainerBar::ModeSelector, "Advanced");
    SelectTab("Degas Conditions");
    SetChecked(kBackfill, true);
    SetChecked(kWaitForTheOperator, true);
    Screenshot("new sample degas conditions", &MainFrame());
    const CFileSpec path = test::HomeFile(L"samples/" + name);
    OnDialog([&] { ChooseFile(path.GetPath().ToQString()); });
    Press(ContainerBar::SaveButton);  // "Save As" while it has no file.
    EXPECT_FALSE(ForgetExpectedDialogs());
    Menu({"File", "Close"});
    return path;
  }

  /// Starts to note the steps of port 1 afresh.
  void Follow() {
    recorder_ = std::make_unique<StepRecorder>(0);
    recorder_->Register(Unit().GetStatusSource());
  }
  bool Reached(int step) const { return !recorder_->steps.empty() && recorder_->steps.back() == step; }

  /// Puts the sample on port 1 in the degas wizard and starts it.
  void Degas(const CFileSpec& sample) {
    Menu({"Degas", "Unit 1", "Degas..."});
    const Hands page = In(FindView(7031));
    OnDialog([&] { ChooseFile(sample.GetPath().ToQString()); });
    page.Press(130);
    EXPECT_FALSE(ForgetExpectedDialogs());
    Press("Start");
    Settle();
  }

  /// Answers the wait before the backfill of port 1; false when the port does not become idle.
  bool Backfill() {
    EXPECT_EQ(Text(CDSGStatusView::FirstCheck), CStr(text::DegasBackfillSection).ToQString());
    Press(CDSGStatusView::FirstCheck);
    return AdvanceUntil([&] { return Reached(0); }, 20'000, 500);
  }

  static CStr LastLogLine(const CFileSpec& path) {
    const auto sample = Open(path);
    const CSampleLog& log = *sample->GetSampleLog();
    return log.GetEntryCount() > 0 ? log.GetEntry(log.GetEntryCount() - 1).text : CStr();
  }

  static constexpr int kBackfill = 230;
  static constexpr int kWaitForTheOperator = 232;
  std::unique_ptr<StepRecorder> recorder_;

  /// A sample that has not been analyzed, degassed in two steps, whose backfill waits for the operator.
  static CFileSpec MakeSample(const CStr& name) {
    const CFileSpec path = test::HomeFile(L"samples/" + name);
    COrdaneSample sample(&GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
    CDegasCond& degas = sample.GetDegasConditions();
    degas.backfill = true;
    degas.backfillType = SDegasValues::EBackfillType::Wait;
    CDegasTableEntry second;
    second.soakTemp.SetValue(300);
    second.soakTime.SetValue(120);
    EXPECT_TRUE(degas.steps.InsertAt(second, 1));
    EXPECT_TRUE(sample.Save());
    return path;
  }
};

TEST_F(DegasJourney, ANewHomeFolderHasASimulatedUnitWithSixIdlePorts) {
  Start();
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 1", L"Serial"), L"DEMO2");
  EXPECT_EQ(ReadProfileValueAt(GetSettingsFile(), EProfileSection::Private, L"Drystages"), 1);
  ASSERT_NE(FindMenuItem({"Degas", "Unit 1", "Degas..."}), nullptr);
  const QList<QAction*> items = FindMenuItem({"Degas"})->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[1]->text(), CStr(text::AddDegasUnit).ToQString());
  EXPECT_TRUE(Unit().GetConfig()->GetSstFile().GetPath().Find(L"/Drystage/") > 0);
  EXPECT_EQ(items[0]->text(), CStr(LoadFormat(text::UnitMenuTitle) % 1).ToQString());
  int connected = 0;
  const NInstLog::SQuery query{.MessageNums = {NInstLog::message::Message}};
  for (auto entry = Unit().GetEventLog()->CreateIterator(NInstLog::kNoLimit, query); !entry.AtEnd(); entry.Next())
    connected += entry.Current().Text == L"Degas unit 1 (DEMO2) connected.";
  EXPECT_EQ(connected, 1);

  CDSGStatusView* status = StatusView();
  ASSERT_NE(status, nullptr) << "the status window opens with the program";
  Advance(1000);
  for (int port = 0; port < 6; ++port) {
    EXPECT_EQ(status->GetPortText(port), L"Idle") << port;
    EXPECT_FALSE(IsEnabled(CDSGStatusView::FirstCancel + port));
  }
  Screenshot("degas-status");
}

TEST_F(DegasJourney, TheUnitStartsOnceTheAnalyzerHas) {
  const AnalyzerMenuWatch watch;
  Start();
  ASSERT_TRUE(watch.seen);
  EXPECT_FALSE(watch.degasUnitBusy);
  EXPECT_NO_THROW(Unit());
}

TEST_F(DegasJourney, ASampleIsDegassedOnPort2AndWaitsForItsBackfill) {
  Start();
  const CFileSpec path = MakeSample(L"tube.SMP");
  StepRecorder recorder(1);
  recorder.Register(Unit().GetStatusSource());

  Menu({"Degas", "Unit 1", "Degas..."});
  const Hands page = In(FindView(7031));
  OnDialog([&] { ChooseFile(path.GetPath().ToQString()); });
  page.Press(131);
  EXPECT_EQ(page.Text(121), path.GetCompactPath(60).ToQString());
  Screenshot("degas-wizard");
  Press("Start");
  Settle();

  // The unit takes a step every 2 s, and waits for the operator before it backfills.
  ASSERT_TRUE(AdvanceUntil([&] { return !recorder.steps.empty() && recorder.steps.back() == 16; }, 60'000, 500));
  EXPECT_EQ(Open(path)->GetTypeWord(), sample_status::Degassing);
  Screenshot("degas-backfill");
  EXPECT_EQ(Text(CDSGStatusView::FirstCheck + 1), CStr(text::DegasBackfillSection).ToQString());
  Press(CDSGStatusView::FirstCheck + 1);
  ASSERT_TRUE(AdvanceUntil([&] { return recorder.steps.back() == 0; }, 20'000, 500));
  EXPECT_EQ(recorder.steps, (std::vector{0, 7, 20, 10, 11, 12, 13, 14, 13, 14, 15, 16, 17, 1, 0}));

  const auto sample = Open(path);
  EXPECT_EQ(sample->GetTypeWord(), sample_status::Degassed);
  ASSERT_EQ(sample->GetSampleLog()->GetEntryCount(), 2);
  EXPECT_EQ(sample->GetSampleLog()->GetEntry(1).text, CStr(text::PortDegasCompleted));
  EXPECT_FALSE(Unit().GetConfig()->IsPortActive(1));
  EXPECT_TRUE(Unit().GetRunControl()->CanStart());
}

TEST_F(DegasJourney, AnOperatorDegassesANewSampleAndHoldsAndResumesASecondRun) {
  Start();
  Menu({"Options", "Presentation", "Advanced"});
  const std::vector<CFileSpec> samples{NewSample(L"first.SMP"), NewSample(L"second.SMP")};
  Follow();

  // The first runs to its end, and the sample says so.
  Degas(samples[0]);
  ASSERT_TRUE(AdvanceUntil([&] { return Reached(16); }, 120'000, 500));
  EXPECT_EQ(Open(samples[0])->GetTypeWord(), sample_status::Degassing);
  ASSERT_TRUE(Backfill());
  EXPECT_EQ(LastLogLine(samples[0]), CStr(text::PortDegasCompleted));

  // The second is held while it heats, counts while it is held, and goes on to its end.
  Degas(samples[1]);
  ASSERT_TRUE(AdvanceUntil([&] { return Reached(13); }, 60'000, 500));
  Press(CDSGStatusView::FirstCheck);
  ASSERT_TRUE(AdvanceUntil([&] { return Reached(19); }, 5'000, 500));
  const CStr held = StatusView()->GetPortText(0);
  Advance(4000);
  EXPECT_NE(StatusView()->GetPortText(0), held);
  EXPECT_TRUE(Reached(19));
  Screenshot("degas run held", &MainFrame());
  Press(CDSGStatusView::FirstCheck);
  ASSERT_TRUE(AdvanceUntil([&] { return Reached(16); }, 120'000, 500));
  ASSERT_TRUE(Backfill());
  EXPECT_EQ(LastLogLine(samples[1]), CStr(text::PortDegasCompleted));
  EXPECT_TRUE(Unit().GetRunControl()->CanStart());
}

TEST_F(DegasJourney, APowerCutEndsTheDegasOfItsSampleAsNotCompletedAndItIsDegassedAgain) {
  Start();
  const CFileSpec sample = NewSample(L"cut.SMP");
  Follow();
  Degas(sample);
  ASSERT_TRUE(AdvanceUntil([&] { return Reached(13); }, 60'000, 500));
  recorder_.reset();
  Stop();

  // The simulated unit starts again without the run: the program frees the port, says so, and so does the sample.
  Start();
  ASSERT_TRUE(AdvanceUntil([] { return !Unit().GetConfig()->IsPortActive(0); }, 10'000, 500));
  EXPECT_EQ(Open(sample)->GetTypeWord(), sample_status::Degassed);
  EXPECT_EQ(LastLogLine(sample), CStr(text::PortDegasNotCompleted));
  EXPECT_EQ(StatusView()->GetPortText(0), L"Idle");
  const auto told = [](const QLabel* label) {
    return test::MatchesText(label->text(), text::PortFreed) && label->text().contains("did not complete");
  };
  const QList<QDialog*> dialogs = MainFrame().findChildren<QDialog*>();
  const auto notice = std::ranges::find_if(dialogs, [&](const QDialog* dialog) {
    return dialog->isVisible() && std::ranges::any_of(dialog->findChildren<QLabel*>(), told);
  });
  ASSERT_NE(notice, dialogs.end());
  Screenshot("degas port freed", *notice);
  EXPECT_TRUE(Close(*notice));

  Follow();
  Degas(sample);
  ASSERT_TRUE(AdvanceUntil([&] { return Reached(16); }, 120'000, 500));
  EXPECT_EQ(Open(sample)->GetTypeWord(), sample_status::Degassing);
  ASSERT_TRUE(Backfill());
  EXPECT_EQ(LastLogLine(sample), CStr(text::PortDegasCompleted));
}

TEST_F(DegasJourney, AFullDiskAtEachWriteInTurnAndACrashLeaveTheSampleWholeWithEveryLineWrittenBefore) {
  // What the disk holds, also while the program is gone.
  const auto entries = [](const CFileSpec& path) {
    std::vector<CStr> texts;
    CFileManager manager(L"5917", true);
    const auto sample = std::make_unique<COrdaneSample>(&manager, path, EAccessMode::Read);
    EXPECT_TRUE(sample->IsValid());
    const CSampleLog& log = *sample->GetSampleLog();
    for (int index = 0; index < log.GetEntryCount(); ++index) texts.push_back(log.GetEntry(index).text);
    return std::pair{sample->GetTypeWord(), texts};
  };
  // The faults must be there before the unit's files open.
  test::FaultyFiles files;
  Start();
  const CFileSpec path = MakeSample(L"whole.SMP");
  // Without the wait: the run ends by itself.
  {
    COrdaneSample sample(&GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
    sample.GetDegasConditions().backfillType = SDegasValues::EBackfillType::Automatic;
    ASSERT_TRUE(sample.Save());
  }
  const Bytes fresh = test::ReadFile(path);
  const auto degas = [&] {
    SDegasRunRequest request;
    request.conditions[0] = CreateDegasCond(path, EAccessMode::Read);
    Unit().GetRunControl()->StartDegasRun(request);
  };
  const auto [before, start] = entries(path);
  degas();
  ASSERT_TRUE(AdvanceUntil([] { return !Unit().GetConfig()->IsPortActive(0); }, 600'000, 500));
  const auto [after, all] = entries(path);
  ASSERT_EQ(after, sample_status::Degassed);
  ASSERT_GT(all.size(), start.size() + 1);

  const auto isEnd = [](const CStr& line) {
    return line == CStr(text::PortDegasCompleted) || line == CStr(text::PortDegasNotCompleted);
  };
  // The program is killed as the fault strikes, or the disk stays full until the run has ended and then has room.
  for (const bool crash : {true, false}) {
    std::size_t longest = start.size();
    for (int step = 0, struck = true; struck; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step << (crash ? ", crash" : ", room again"));
      test::WriteFile(path, fresh);
      // Each save that fails is told by the file layer.
      int told = 0;
      for (int message = 0; message < 20; ++message) {
        OnDialog([&] {
          const auto shows = [](const QLabel* label) { return test::MatchesText(label->text(), text::SystemError); };
          EXPECT_TRUE(std::ranges::any_of(QApplication::activeModalWidget()->findChildren<QLabel*>(), shows));
          ++told;
          Press("OK");
        });
      }
      files.Inject(test::FaultyFiles::EFault::FailFromThenOn, step);
      degas();
      const auto ended = [&] { return (crash && files.HasStruck()) || !Unit().GetConfig()->IsPortActive(0); };
      ASSERT_TRUE(AdvanceUntil(ended, 600'000, 500));
      struck = files.HasStruck();
      if (!crash) {
        EXPECT_EQ(told > 0, struck) << told;
        files.Heal();
        Advance(10'000);
      }
      Stop();
      files.Heal();
      ForgetExpectedDialogs();
      // The log holds the lines of the clean run up to some point, each whole, and at least as many as with one change
      // less.
      const auto [status, kept] = entries(path);
      ASSERT_LE(kept.size(), all.size());
      EXPECT_TRUE(std::ranges::equal(kept, std::span(all).first(kept.size())));
      EXPECT_GE(kept.size(), longest);
      longest = kept.size();
      EXPECT_TRUE(status == before || status == sample_status::Degassing || status == sample_status::Degassed)
          << status;

      // After the restart the sample's degas has ended, in one line that agrees with its state.
      Start();
      ASSERT_TRUE(AdvanceUntil([] { return !Unit().GetConfig()->IsPortActive(0); }, 10'000, 500));
      const auto [restarted, lines] = entries(path);
      EXPECT_NE(restarted, sample_status::Degassing);
      ASSERT_GE(lines.size(), kept.size());
      EXPECT_TRUE(std::ranges::equal(kept, std::span(lines).first(kept.size())));
      EXPECT_EQ(std::ranges::count_if(lines, isEnd), restarted == sample_status::Degassed ? 1 : 0);
    }
  }
}

TEST_F(DegasJourney, TheDegasWizardPutsChosenFilesOnTheFreePortsInTurn) {
  Start();
  SDegasRunRequest request;
  request.conditions[1] = CreateDegasCond(MakeSample(L"busy2.SMP"), EAccessMode::Read);
  request.conditions[2] = CreateDegasCond(MakeSample(L"busy3.SMP"), EAccessMode::Read);
  Unit().GetRunControl()->StartDegasRun(request);
  Settle();
  std::vector<CFileSpec> files;
  for (const wchar_t* name : {L"a.SMP", L"b.SMP", L"c.SMP", L"d.SMP", L"e.SMP"}) files.push_back(MakeSample(name));
  const CFileSpec empty = test::HomeFile(L"samples/empty.DEG");
  test::WriteFile(empty, Bytes(16, 0));

  Menu({"Degas", "Unit 1", "Degas..."});
  const Hands page = In(FindView(7031));
  EXPECT_TRUE(page.IsEnabled(130));
  EXPECT_FALSE(page.IsEnabled(131));
  EXPECT_FALSE(page.IsEnabled(132));
  const QString idle = page.Text(123);

  // Ports 1, 4, 5 and 6 are free: five files are too many, and nothing is assigned.
  OnDialog([&] { ChooseFiles({"a.SMP", "b.SMP", "c.SMP", "d.SMP", "e.SMP"}); });
  OnMessage(text::TooFewFreePorts);
  page.Press(130);
  EXPECT_EQ(page.Text(123), idle);

  // Four go to ports 1, 4, 5 and 6, passing over the busy ones.
  OnDialog([&] { ChooseFiles({"a.SMP", "b.SMP", "c.SMP", "d.SMP"}); });
  page.Press(130);
  for (const auto& [row, file] : {std::pair{0, 0}, {3, 1}, {4, 2}, {5, 3}})
    EXPECT_EQ(page.Text(120 + row), files[file].GetCompactPath(60).ToQString()) << row;

  // From port 6, the sample that port 1 has already is refused, and so is a file without conditions.
  page.Press(145);
  EXPECT_EQ(page.Text(125), QString());
  const auto refused = [&](const QString& expected) {
    OnDialog(2241, [&, expected] {
      EXPECT_TRUE(Text(1007).contains(expected)) << Text(1007).toStdString();
      Press("OK");
    });
  };
  OnDialog([&] { ChooseFile(files[0].GetPath().ToQString()); });
  refused(CStr(LoadFormat(text::FileOnOtherPort) % L"a.SMP" % 1).ToQString());
  page.Press(135);
  OnDialog([&] { ChooseFile(empty.GetPath().ToQString()); });
  refused(CStr(LoadFormat(text::NoDegasConditionsForPort) % L"empty.DEG" % 6).ToQString());
  page.Press(135);
  EXPECT_EQ(page.Text(125), QString());
  EXPECT_EQ(page.Text(120), files[0].GetCompactPath(60).ToQString());

  // Three files from port 1, the second analyzed already: it is refused, and the two others go to their ports.
  {
    COrdaneSample analyzed(&GetFileSubsystem()->GetFileManager(), files[1], EAccessMode::Edit);
    analyzed.SetTypeWord(sample_status::Complete);
    ASSERT_TRUE(analyzed.Save());
  }
  for (const int clear : {140, 143, 144, 145}) page.Press(clear);
  OnDialog([&] { ChooseFiles({"c.SMP", "b.SMP", "d.SMP"}); });
  refused(CStr(LoadFormat(text::SampleNotDegassable) % L"b.SMP" % 4).ToQString());
  page.Press(130);
  EXPECT_EQ(page.Text(120), files[2].GetCompactPath(60).ToQString());
  EXPECT_EQ(page.Text(123), idle);
  EXPECT_EQ(page.Text(124), files[3].GetCompactPath(60).ToQString());
}

TEST_F(DegasJourney, ARunGoesOnAcrossARestartAndItsSampleIsDegassed) {
  const Bytes image(5'000, 0x29);
  test::WriteFile(test::HomeFile(L"Drystage/Drystage.BIN"), image);
  LoopbackDegasUnit peer("1234");  // A unit of its own, which runs on while the program restarts.
  SShortStatus& firmware = peer.Unit().Startup().Status().status;
  firmware.runsApplication = true;
  firmware.imageCrc = Crc16Update(0, image);
  Setting(L"Drystage 1", L"Serial", L"1234");
  Setting(L"Drystage 1", L"TCPAddr", L"127.0.0.1");
  Start();
  ASSERT_TRUE(RunUntil([] { return CDrystageChain::GetChain()->GetUnitSystem(0) != nullptr; }));
  const CFileSpec path = MakeSample(L"across.SMP");
  {
    SDegasRunRequest request;
    request.conditions[1] = CreateDegasCond(path, EAccessMode::Read);
    Unit().GetRunControl()->StartDegasRun(request);
  }
  ASSERT_TRUE(RunUntil([] { return Unit().GetStatusSource()->GetPortStep(1) == EDSGStep(13); }));
  const CStr name = Unit().GetStatusSource()->GetPortName(1);
  ASSERT_FALSE(name.IsEmpty());

  OnMessage(text::ConfirmCloseWhileBusy, "Yes");
  Restart();
  ASSERT_TRUE(RunUntil([] { return CDrystageChain::GetChain()->GetUnitSystem(0) != nullptr; }));
  EXPECT_TRUE(Unit().GetConfig()->IsPortActive(1));
  EXPECT_EQ(Unit().GetStatusSource()->GetPortName(1), name);
  ASSERT_TRUE(RunUntil([] { return Unit().GetStatusSource()->GetPortStep(1) == EDSGStep(16); }));
  Press(CDSGStatusView::FirstCheck + 1);
  ASSERT_TRUE(RunUntil([] { return !Unit().GetConfig()->IsPortActive(1); }));

  const auto sample = Open(path);
  EXPECT_EQ(sample->GetTypeWord(), sample_status::Degassed);
  ASSERT_EQ(sample->GetSampleLog()->GetEntryCount(), 2);
  EXPECT_EQ(sample->GetSampleLog()->GetEntry(1).text, CStr(text::PortDegasCompleted));
}

TEST_F(DegasJourney, TheStatusWindowHoldsSkipsAndCancelsARun) {
  Start();
  const CFileSpec path = MakeSample(L"held.SMP");
  StepRecorder recorder(0);
  recorder.Register(Unit().GetStatusSource());
  SDegasRunRequest request;
  request.conditions[0] = CreateDegasCond(path, EAccessMode::Read);
  Unit().GetRunControl()->StartDegasRun(request);
  ASSERT_TRUE(AdvanceUntil([&] { return recorder.steps.back() == 13; }, 30'000, 500));

  // A check holds the port, which counts up until it goes on.
  Press(CDSGStatusView::FirstCheck);
  ASSERT_TRUE(AdvanceUntil([&] { return recorder.steps.back() == 19; }, 5'000, 500));
  const CStr held = StatusView()->GetPortText(0);
  Advance(2000);
  EXPECT_NE(StatusView()->GetPortText(0), held);
  EXPECT_EQ(Text(CDSGStatusView::FirstCheck), CStr(text::GoOnAfterCheck).ToQString());
  EXPECT_FALSE(IsEnabled(CDSGStatusView::FirstCancel));
  Press(CDSGStatusView::FirstCheck);
  ASSERT_TRUE(AdvanceUntil([&] { return recorder.steps.back() != 19; }, 5'000, 500));

  OnDialog(CDSGStatusView::kQuestionForm, [&] { Press("Continue"); });
  Press(CDSGStatusView::FirstSkip);
  // Answered Continue, the cancel is not sent: the run goes on, and would wait for its backfill.
  OnDialog(CDSGStatusView::kQuestionForm, [&] { Press("Continue"); });
  Press(CDSGStatusView::FirstCancel);
  Advance(6000);
  EXPECT_EQ(std::ranges::count(recorder.steps, 2), 0);
  OnDialog(CDSGStatusView::kQuestionForm, [&] { Press("Cancel Run"); });
  Press(CDSGStatusView::FirstCancel);
  ASSERT_TRUE(AdvanceUntil([&] { return recorder.steps.back() == 0; }, 10'000, 500));
  EXPECT_EQ(recorder.steps[recorder.steps.size() - 2], 2);

  const auto sample = Open(path);
  EXPECT_EQ(sample->GetTypeWord(), sample_status::Degassed);
  EXPECT_EQ(sample->GetSampleLog()->GetEntry(sample->GetSampleLog()->GetEntryCount() - 1).text,
            CStr(text::PortDegasNotCompleted));
  EXPECT_FALSE(Unit().GetConfig()->IsPortActive(0));
}

TEST_F(DegasJourney, ARunThatTheLinkRefusesLeavesItsPortsAndSamplesAsTheyWereAndSays) {
  Start();
  const CFileSpec first = MakeSample(L"first.SMP");
  const CFileSpec second = MakeSample(L"second.SMP");
  for (const CFileSpec& path : {first, second}) {
    COrdaneSample sample(&GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
    sample.GetDegasConditions().backfillType = SDegasValues::EBackfillType::Automatic;
    ASSERT_TRUE(sample.Save());
  }
  SDegasRunRequest request;
  request.conditions[0] = CreateDegasCond(first, EAccessMode::Read);
  request.conditions[3] = CreateDegasCond(second, EAccessMode::Read);
  CDegasSystem529& control = *Unit().GetRunControl();
  const NEvacBackfill::CCond conditions;

  // The link's queue is full: nothing goes to the unit, and nothing is marked.
  CComDSGOpFE& operation = Unit().GetInstrument()->GetOperFE();
  while (operation.SendPortSkip(5)) {
  }
  EXPECT_FALSE(control.StartDegasRun(request));
  EXPECT_FALSE(control.Evacuate({1, 2}, conditions));
  EXPECT_FALSE(control.Backfill({1}, conditions));
  for (const std::uint32_t port : {0U, 1U, 2U, 3U}) EXPECT_FALSE(Unit().GetConfig()->IsPortActive(port)) << port;
  EXPECT_FALSE(control.GetPortRecords().IsPortBusy(0));
  EXPECT_EQ(Open(first)->GetTypeWord(), sample_status::NoAnalysis);
  EXPECT_EQ(Open(first)->GetSampleLog()->GetEntryCount(), 0);
  for (const TextId told : {text::DegasRunNotSent, text::EvacuationNotSent, text::BackfillNotSent})
    EXPECT_TRUE(TakeNotice(told)) << static_cast<int>(told);

  // Once the link has room the run goes, and its two ports, ending together, are told in one notice.
  Settle();
  ASSERT_TRUE(control.StartDegasRun(request));
  EXPECT_EQ(Open(first)->GetTypeWord(), sample_status::Degassing);
  ASSERT_TRUE(AdvanceUntil([] { return !Unit().GetConfig()->IsPortActive(0); }, 120'000, 500));
  EXPECT_FALSE(Unit().GetConfig()->IsPortActive(3));
  const std::vector<QString> notices = OpenNotices(text::PortFreed);
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_TRUE(notices[0].contains("port 1 is free") && notices[0].contains("port 4 is free"))
      << notices[0].toStdString();
  EXPECT_TRUE(TakeNotice(text::PortFreed));
}

TEST_F(DegasJourney, EvacuatesAndBackfillsTheTickedPorts) {
  Start();
  StepRecorder first(0);
  StepRecorder fourth(3);
  first.Register(Unit().GetStatusSource());
  fourth.Register(Unit().GetStatusSource());

  Menu({"Degas", "Unit 1", "Evacuate..."});
  {
    const Hands page = In(FindView(7033));
    EXPECT_FALSE(page.IsVisible(230));
    page.SetChecked(160, true);
    page.SetChecked(163, true);
    Screenshot("degas-evacuate");
  }
  Press("Start");
  ASSERT_TRUE(AdvanceUntil([&] { return first.steps.back() == 0 && first.steps.size() > 1; }, 20'000, 500));
  EXPECT_EQ(first.steps, (std::vector{0, 7, 10, 11, 1, 0}));
  EXPECT_EQ(fourth.steps, first.steps);
  EXPECT_FALSE(Unit().GetConfig()->IsPortActive(0));

  Menu({"Degas", "Unit 1", "Backfill..."});
  In(FindView(7034)).SetChecked(160, true);
  Screenshot("degas-backfill");
  Press("Start");
  ASSERT_TRUE(AdvanceUntil([&] { return first.steps.size() > 6 && first.steps.back() == 0; }, 20'000, 500));
  EXPECT_EQ(std::vector(first.steps.begin() + 5, first.steps.end()), (std::vector{0, 7, 20, 1, 0}));
  EXPECT_FALSE(Unit().GetConfig()->IsPortActive(0));
}

TEST_F(DegasJourney, AUnitRunningADiagnosticTestTakesNoDegasRunEvacuationOrBackfillUntilTheTestHasEnded) {
  Start();
  const CFileSpec sample = MakeSample(L"waiting.SMP");
  const QStringList degas{"Degas", "Unit 1", "Degas..."};
  const QStringList others[] = {{"Degas", "Unit 1", "Evacuate..."}, {"Degas", "Unit 1", "Backfill..."}};
  CDegasSystem529& control = *Unit().GetRunControl();
  const auto nothingStarted = [&] {
    for (std::uint32_t port = 0; port < kDegasPorts; ++port)
      EXPECT_FALSE(Unit().GetConfig()->IsPortActive(port)) << port;
    EXPECT_FALSE(control.GetPortRecords().IsPortBusy(0));
    EXPECT_EQ(Open(sample)->GetTypeWord(), sample_status::NoAnalysis);
  };

  // The degas window was opened, and its port chosen, before the test began.
  Menu(degas);
  const Hands page = In(FindView(7031));
  OnDialog([&] { ChooseFile(sample.GetPath().ToQString()); });
  page.Press(130);
  EXPECT_FALSE(ForgetExpectedDialogs());

  Menu({"Degas", "Unit 1", "Run Diagnostic Test..."});
  QWidget* diagnostics = FindWindow("Diagnostics - ");
  ASSERT_NE(diagnostics, nullptr);
  In(FindView(2126)).Choose(1668, "Example readings");
  In(FindView(2126)).SetChecked(1460, false);
  In(diagnostics).Press("Start");
  CServiceTestWizard* wizard = nullptr;
  for (const auto& activity : Unit().GetControllers()) {
    auto* service = dynamic_cast<CServiceTestController*>(activity.get());
    if (service && service->GetKind() == EServiceTestKind::UserDiagnostics) wizard = &service->GetServiceWizard();
  }
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(AdvanceUntil([&] { return wizard->GetSamples()->GetPortRunState(0) == EPortActivity::Running; }, 60'000));

  // Start is refused with the unit's busy text, and the window keeps its choice for later.
  In(FindWindow("Degas - ")).Press("Start");
  EXPECT_TRUE(TakeNotice(text::ActivityUnavailable));
  nothingStarted();
  ASSERT_NE(FindView(7031), nullptr);
  EXPECT_EQ(page.Text(120), sample.GetCompactPath(60).ToQString());

  // Nor does the run control take a run, an evacuation or a backfill from any other caller, such as the unit's panel.
  SDegasRunRequest request;
  request.conditions[2] = CreateDegasCond(sample, EAccessMode::Read);
  const NEvacBackfill::CCond conditions;
  EXPECT_FALSE(control.CanStart());
  EXPECT_FALSE(control.StartDegasRun(request));
  EXPECT_FALSE(control.Evacuate({1, 4}, conditions));
  EXPECT_FALSE(control.Backfill({1}, conditions));
  for (int told = 0; told < 3; ++told) EXPECT_TRUE(TakeNotice(text::ActivityUnavailable)) << told;
  nothingStarted();

  // Nor can the unit be removed: Remove Unit says why, and opens no empty list.
  OnMessage(text::DegasUnitBusy);
  Menu({"Degas", "Remove Unit..."});
  EXPECT_FALSE(ForgetExpectedDialogs()) << "the busy unit was not named";
  EXPECT_EQ(FindView(7029), nullptr);
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 1", L"Serial"), L"DEMO2");

  // With the degas window closed its command, and those of the evacuation and the backfill, are grey.
  In(FindWindow("Degas - ")).Press("Cancel");
  EXPECT_EQ(FindView(7031), nullptr);
  EXPECT_FALSE(IsMenuEnabled(degas));
  for (const QStringList& item : others) EXPECT_FALSE(IsMenuEnabled(item)) << item.join('/').toStdString();

  // Once the test has ended and its window has closed, the unit takes the run.
  ASSERT_TRUE(AdvanceUntil([&] { return test::HasRunEnded(*wizard); }, 240'000));
  nothingStarted();
  In(FindWindow("Diagnostics - ")).Press("Close");
  Settle();
  ASSERT_FALSE(Unit().GetConfig()->IsBusy());
  for (const QStringList& item : others) EXPECT_TRUE(IsMenuEnabled(item)) << item.join('/').toStdString();
  Degas(sample);
  EXPECT_TRUE(Unit().GetConfig()->IsPortActive(0));
  EXPECT_EQ(Open(sample)->GetTypeWord(), sample_status::Degassing);
}

TEST_F(DegasJourney, QuickStartConditionsAreKeptAndTheUnitsPanelStartsThem) {
  Start();
  const CFileSpec folder = Unit().GetConfig()->GetCfgFile();
  Menu({"Degas", "Unit 1", "Quick Start Conditions..."});
  EXPECT_TRUE(folder.WithFileName(L"QSTEMP0.DEG").Exists());
  EXPECT_TRUE(folder.WithFileName(L"QSTEMP500.DEG").Exists());
  Screenshot("degas-quick-start");
  In(FindView(7032)).Press(130);  // Edit the conditions of port 1.
  Settle();
  Screenshot("degas-quick-start-edit");
  EXPECT_FALSE(In(FindView(7032)).IsEnabled(131)) << "while the conditions are open";
  const CDegasCond& stored = Unit().GetRunControl()->GetQuickStart().GetPortCond(0);
  {
    const Hands conditions = In(FindWindow("DEMO2.cfg"));
    conditions.Enter(228, "250");  // The hold pressure.
    conditions.Press("Save");
  }
  ASSERT_TRUE(Close(FindWindow("DEMO2.cfg")));
  Settle();
  EXPECT_EQ(stored.holdPressure.GetValue(), 250);
  const Hands wizard = In(FindWindow("Quick Start Conditions"));
  EXPECT_TRUE(In(FindView(7032)).IsEnabled(131));
  wizard.Press("Apply");  // The edits become those that closing falls back to.

  In(FindView(7032)).Press(130);
  Settle();
  {
    const Hands conditions = In(FindWindow("DEMO2.cfg"));
    conditions.Enter(228, "400");
    conditions.Press("Save");
  }
  ASSERT_TRUE(Close(FindWindow("DEMO2.cfg")));
  Settle();
  OnMessage(text::KeepQuickStartEdits, "No");
  wizard.Press("Close");
  Settle();
  EXPECT_EQ(stored.holdPressure.GetValue(), 250) << "No restores the conditions of the last Apply";
  Settle();
  EXPECT_FALSE(folder.WithFileName(L"QSTEMP0.DEG").Exists());
  EXPECT_FALSE(folder.WithFileName(L"QSTEMP500.DEG").Exists());

  // The operator selects ports 1 and 3 on the unit's panel and presses its start button.
  StepRecorder first(0);
  first.Register(Unit().GetStatusSource());
  SDSGManualState panel = Unit().GetInstrument()->GetManualSource().GetState();
  panel.ports[0].selected = panel.ports[2].selected = true;
  panel.startFlag = true;
  Unit().GetInstrument()->GetManualSource().Update(panel);
  Settle();
  EXPECT_TRUE(Unit().GetConfig()->IsPortActive(0));
  EXPECT_TRUE(Unit().GetConfig()->IsPortActive(2));
  EXPECT_FALSE(Unit().GetConfig()->IsPortActive(1));
  ASSERT_TRUE(AdvanceUntil([&] { return first.steps.back() == 7; }, 10'000, 500));
  EXPECT_EQ(Unit().GetRunControl()->GetPortRecords().GetPortName(0), CStr(LoadFormat(text::QuickStartPortName) % 1));
}

TEST_F(DegasJourney, AMeasuredOutgasRateReachesTheDiagnostics) {
  Start();
  const auto measured = [](float rate) {
    CUnitLogRecord record;
    record.kind = 1;
    record.messageCode = 13;
    record.values = {rate};
    Unit().OnScriptLogEvent(record, *Unit().GetLogMonitor());
  };
  const auto stored = [] { return test::BytesOf(*Unit().GetDiagnostics()->GetItem(CDiagDataDSG::ManifoldOutgasRate)); };
  const auto lit = [] {
    return static_cast<const CManifoldOutgasRateDiag*>(
               Unit().GetDiagnostics()->GetItem(CDiagDataDSG::ManifoldOutgasRate))
        ->GetLitLamps();
  };
  // The limit is 0.01 mmHg/min: 1/6000 mmHg/s, or 9.98e-6 standard cm3/s into 50 cm3 at 300 K.
  EXPECT_FLOAT_EQ(CDiagDataDSG::GetOutgasRateScale(), 9.9835526e-6F);
  EXPECT_FLOAT_EQ(CDiagDataDSG::GetOutgasRateLimit(), 0.01F);
  using Lamps = CManifoldOutgasRateDiag::Lamps;
  for (const auto& [rate, lamps] : {std::pair{0.002F, Lamps{}}, std::pair{0.005F, Lamps{true}},
                                    std::pair{0.0095F, Lamps{true, true, true, true, false}}}) {
    measured(rate);
    Advance(1000);
    EXPECT_EQ(lit(), lamps) << rate;
  }
  measured(0.5F);
  Advance(1000);
  EXPECT_EQ(stored(), test::Hex("01 0000003F"));
  EXPECT_EQ(lit(), (Lamps{true, true, true, false, true})) << "far above the limit";
  measured(0);
  Advance(1000);
  EXPECT_EQ(stored(), test::Hex("01 0000003F"));
  Menu({"Degas", "Unit 1", "Show Diagnostics"});
  Screenshot("degas-diagnostics");
  // The window opens with room for every tile, whatever the width of the dialog font.
  const CDiagViewDSG* view = nullptr;
  for (const QWidget* child : FindWindow("Diagnostics - ")->findChildren<QWidget*>())
    if (!view) view = dynamic_cast<const CDiagViewDSG*>(child);
  ASSERT_TRUE(view);
  ASSERT_EQ(view->GetTiles().size(), 2U);
  for (const QRect& tile : view->GetTiles())
    EXPECT_TRUE(view->rect().contains(tile)) << view->width() << " x " << view->height() << ", tile at " << tile.top();
}

TEST_F(DegasJourney, UnitsAreAddedAndRemovedFromTheDegasMenu) {
  Setting(L"private", L"PCIP", L"192.168.77.1");
  // Another program of the maker on this computer has a unit with the serial number 42.
  const CFileSpec other = test::HomeFile(L"other/other.INI");
  test::WriteFile(other, std::string_view("[Drystage 1]\r\nSerial=42\r\n"));
  ASSERT_TRUE(WriteProfileString(GetRegistryFile(), L"SOFTWARE\\Tarvex\\Other", L"App", L"other"));
  ASSERT_TRUE(WriteProfileString(GetRegistryFile(), L"SOFTWARE\\Tarvex\\Other", L"Path", other.GetDirectory()));
  OnMessage(text::SerialInUse);
  Start();
  // The dialogs are not modal: the units go on working while they are open.
  Menu({"Degas", "Add Unit..."});
  {
    const Hands adding = In(FindView(7028));
    EXPECT_FALSE(IsMenuEnabled({"Degas", "Remove Unit..."}));
    adding.Type(100, "0042");
    adding.Press("OK");
    adding.Type(100, "DEMO3");
    adding.Press("OK");
  }
  Settle();
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 2", L"Serial"), L"DEMO3");
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 2", L"TCPAddr"), L"192.168.77.2");
  ASSERT_NE(FindMenuItem({"Degas", "Unit 2", "Degas..."}), nullptr);
  const QList<QAction*> items = FindMenuItem({"Degas"})->menu()->actions();
  EXPECT_EQ(items[0]->text().remove(u'&'), "Unit 1");
  EXPECT_EQ(items[1]->text().remove(u'&'), "Unit 2");

  Menu({"Degas", "Remove Unit..."});
  {
    const Hands removing = In(FindView(7029));
    EXPECT_EQ(removing.Items(100).size(), 2);
    removing.Choose(100, 0);
    Screenshot("degas-remove");
    removing.Press("OK");
  }
  Settle();
  EXPECT_TRUE(ReadProfileString(GetSettingsFile(), L"Drystage 1", L"Serial").IsEmpty());
  EXPECT_EQ(FindMenuItem({"Degas", "Unit 1"}), nullptr);
  EXPECT_NE(FindMenuItem({"Degas", "Unit 2"}), nullptr);
}

TEST_F(DegasJourney, WithAUnitSamplesKeepDegasStepsAndTheFileListsKnowTheirStates) {
  Start();
  const ProductFeatures features = GetCurrentProductFeatures();
  EXPECT_TRUE(features->IsFeatureEnabled(EFeature::DegasSteps));
  EXPECT_FALSE(features->IsFeatureEnabled(EFeature::DegasVacuumSetPoint));
  EXPECT_TRUE(features->IsFeatureEnabled(EFeature::DegasConditionsInSample));
  EXPECT_EQ(GetStatusText(sample_status::Degassing), CStr(text::StatusDegassing));
  EXPECT_EQ(GetStatusText(sample_status::Degassed), CStr(text::StatusDegassed));

  // A unit at work stays, whoever asks for its removal.
  Unit().GetConfig()->SetBusy();
  OnMessage(text::DegasUnitBusy);
  Unit().RemoveConnectedUnit();
  Settle();
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 1", L"Serial"), L"DEMO2");
  Unit().GetConfig()->ClearBusy();
}

TEST_F(DegasJourney, AUnitThatWasGivenUpIsConnectedAgain) {
  const Bytes image(5'000, 0x29);
  test::WriteFile(test::HomeFile(L"Drystage/Drystage.BIN"), image);
  LoopbackDegasUnit peer("9999");  // Not the unit that the settings name.
  SShortStatus& firmware = peer.Unit().Startup().Status().status;
  firmware.runsApplication = true;
  firmware.imageCrc = Crc16Update(0, image);
  Setting(L"private", L"Drystages", L"2");
  Setting(L"Drystage 2", L"Serial", L"4321");
  Setting(L"Drystage 2", L"TCPAddr", L"127.0.0.1");
  Start();
  ASSERT_TRUE(RunUntil([] { return FindMenuItem({"Degas", "Unit 2", "Connect"}) != nullptr; }));
  EXPECT_EQ(FindMenuItem({"Degas", "Unit 2", "Degas..."}), nullptr);
  EXPECT_TRUE(IsMenuEnabled({"Degas", "Unit 2", "Connect"}));

  peer.Unit().Startup().Status().inventory.backplane.serial = wire::Text<4>("4321");
  Menu({"Degas", "Unit 2", "Connect"});
  ASSERT_TRUE(RunUntil([] { return CDrystageChain::GetChain()->GetUnitSystem(1) != nullptr; }));
  EXPECT_NE(FindMenuItem({"Degas", "Unit 2", "Degas..."}), nullptr);
  EXPECT_EQ(FindMenuItem({"Degas", "Unit 2", "Connect"}), nullptr);
}

TEST_F(DegasJourney, AUnitWithARunningPortCannotBeRemoved) {
  Start();
  SDegasRunRequest request;
  request.conditions[3] = CreateDegasCond(MakeSample(L"running.SMP"), EAccessMode::Read);
  Unit().GetRunControl()->StartDegasRun(request);
  Settle();
  ASSERT_TRUE(Unit().GetConfig()->IsPortActive(3));

  OnDialog(7021, [&] {
    EXPECT_EQ(Text(unit_config::Serial), "DEMO2");
    EXPECT_FALSE(IsEnabled(unit_config::Remove));
    // Never calibrated: each calibration says so in the one column of the dates.
    for (const int date :
         {unit_config::CalOffsetDate, unit_config::CalScaleDate, unit_config::CalVacuumDate, unit_config::CalServoDate})
      EXPECT_EQ(Text(date), "None") << date;
    Press("Cancel");
  });
  Menu({"Degas", "Unit 1", "Unit Configuration..."});

  // With its only unit at work, Remove Unit says why rather than open an empty list.
  OnMessage(text::DegasUnitBusy);
  Menu({"Degas", "Remove Unit..."});
  EXPECT_FALSE(ForgetExpectedDialogs()) << "the busy unit was not named";
  EXPECT_EQ(FindView(7029), nullptr);
  EXPECT_TRUE(IsMenuEnabled({"Degas", "Remove Unit..."})) << "no dialog of the chain was left open";
  OnMessage(text::DegasUnitBusy);
  Unit().RemoveConnectedUnit();
  Settle();
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 1", L"Serial"), L"DEMO2");
  ASSERT_NE(CDrystageChain::GetChain()->GetUnitSystem(0), nullptr);

  // Once the port is idle again the unit may go.
  ASSERT_TRUE(Unit().GetInstrument()->GetOperFE().SendPortCancel(3));
  ASSERT_TRUE(AdvanceUntil([] { return !Unit().GetConfig()->IsBusy(); }, 20'000, 500));
  OnDialog(7021, [&] {
    EXPECT_TRUE(IsEnabled(unit_config::Remove));
    Press("Cancel");
  });
  Menu({"Degas", "Unit 1", "Unit Configuration..."});
  Menu({"Degas", "Remove Unit..."});
  {
    const Hands removing = In(FindView(7029));
    EXPECT_EQ(removing.Items(100), QStringList{"Degas unit 1 (DEMO2)"});
    EXPECT_EQ(removing.Text(100), "Degas unit 1 (DEMO2)") << "chosen, for OK";
    removing.Press("Cancel");
  }
  Settle();
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Drystage 1", L"Serial"), L"DEMO2");
  EXPECT_TRUE(IsMenuEnabled({"Degas", "Remove Unit..."}));
}

TEST_F(DegasJourney, TheSchematicShowsTheDemoUnitAndObeysOnlyUnderManualControl) {
  Start();
  Show(&MainFrame());
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Celsius);
  QWidget* window = FindWindow("Instrument Schematic - Degas unit 1");
  ASSERT_NE(window, nullptr) << "it opens at a first start";
  Menu({"Degas", "Unit 1", "Show Instrument Schematic"});
  ASSERT_EQ(FindWindow("Instrument Schematic - Degas unit 1"), window);
  auto& view = *FindIn<CManualControlViewDSG>(window);
  const SchematicHands hands(view);
  const CMCCtrlValve& valve3 = hands.Valve(L"3");
  Advance(1000);
  EXPECT_TRUE(hands.Valve(L"9").IsOpen());
  EXPECT_FALSE(hands.Valve(L"7").IsOpen() || hands.Valve(L"8").IsOpen() || valve3.IsOpen());
  // Backfilled, with the mantles off at the room's temperature.
  EXPECT_EQ(view.GetText(CManualControlViewDSG::Readout, CManualControlViewDSG::kPressureReadout), L"760.00 mmHg");
  EXPECT_EQ(view.GetText(CManualControlViewDSG::Readout, CManualControlViewDSG::kVacuumReadout), L"");
  EXPECT_EQ(view.GetHeater(0).GetLineText(0), L" 22");
  EXPECT_EQ(view.GetHeater(0).GetLineText(1), L"") << "no target while off";
  EXPECT_EQ(view.GetServo().GetTarget(), 760);
  SetOption(EOption::ServiceMode);
  EXPECT_EQ(view.GetText(CManualControlViewDSG::Readout, CManualControlViewDSG::kVacuumReadout), L"760.0000 mmHg");
  ClearOption(EOption::ServiceMode);

  hands.DoubleClick(valve3);
  Advance(500);
  EXPECT_FALSE(valve3.IsOpen()) << "manual control is off";
  Menu({"Degas", "Unit 1", "Enable Manual Control"});
  EXPECT_TRUE(view.hasFocus());
  Menu({"Degas", "Unit 1", "Show Instrument Schematic"});  // Opens the menu again, which marks the item.
  EXPECT_TRUE(FindMenuItem({"Degas", "Unit 1", "Enable Manual Control"})->isChecked());
  hands.DoubleClick(valve3);
  EXPECT_FALSE(valve3.IsOpen());
  Advance(500);
  EXPECT_TRUE(valve3.IsOpen()) << "at the next poll";

  hands.DoubleClick(view.GetServo());
  Advance(500);
  ASSERT_FALSE(view.GetServo().IsRunning());
  OnDialog([&] {
    Type(1037, "500");
    Press("OK");
  });
  hands.DoubleClick(view.GetServo());
  Advance(500);
  EXPECT_EQ(view.GetServo().GetTarget(), 500);
  // Through valve 8, with the backfill closed, the servo valve brings the manifold and the open tube to its target.
  hands.DoubleClick(hands.Valve(L"9"));
  hands.DoubleClick(hands.Valve(L"8"));
  Advance(1000);
  const auto pressure = [&] {
    return view.GetText(CManualControlViewDSG::Readout, CManualControlViewDSG::kPressureReadout);
  };
  EXPECT_NE(pressure(), L"500.00 mmHg") << "it gets there in time";
  Advance(60'000);
  EXPECT_EQ(pressure(), L"500.00 mmHg");
  // The vacuum valve, opened with the servo valve's line closed, empties it.
  hands.DoubleClick(hands.Valve(L"8"));
  hands.DoubleClick(hands.Valve(L"7"));
  Advance(90'000);
  EXPECT_EQ(pressure(), L"0.00 mmHg");
  EXPECT_EQ(view.GetText(CManualControlViewDSG::Readout, CManualControlViewDSG::kVacuumReadout), L"0.0010 mmHg");
  Screenshot("degas-schematic", window);
  // A mantle set by hand heats along its ramp: at 10 °C a minute from 22 °C it reads 32 °C after a minute and 120 °C
  // after 9.8 minutes.
  OnDialog([&] {
    Type(152, "120");
    Type(149, "10");
    Press("OK");
  });
  hands.DoubleClick(view.GetHeater(0));
  Advance(60'000);
  EXPECT_EQ(view.GetHeater(0).GetLineText(0), L" 32");
  Screenshot("degas-heating", window);
  Advance(9 * 60'000);
  EXPECT_EQ(view.GetHeater(0).GetLineText(0), L"120");
  Menu({"Degas", "Unit 1", "Enable Manual Control"});
  hands.DoubleClick(hands.Valve(L"7"));
  Advance(500);
  EXPECT_TRUE(hands.Valve(L"7").IsOpen());
}

class NoDegasUnit : public DegasJourney {
 protected:
  NoDegasUnit() { Setting(L"Drystage 1", L"Serial", L""); }
};

TEST_F(NoDegasUnit, LeavesTheProductAsItShips) {
  Start();
  EXPECT_FALSE(GetCurrentProductFeatures()->IsFeatureEnabled(EFeature::DegasConditionsInSample));
  EXPECT_TRUE(GetStatusText(sample_status::Degassed).IsEmpty());
  EXPECT_EQ(ReadProfileValueAt(GetSettingsFile(), EProfileSection::Private, L"Drystages"), 0);
  EXPECT_FALSE(IsMenuEnabled({"Degas", "Remove Unit..."}));
}

}  // namespace
