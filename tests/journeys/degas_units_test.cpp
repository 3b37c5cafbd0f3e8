#include "texts/degas_units.h"

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QToolTip>

#include "degas_journey.h"
#include "texts/storage.h"

namespace {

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

TEST_F(DegasJourney, AStatusThatItsPlaceCutsShortShowsInFullAsTheTooltipOfThatPlace) {
  Start();
  const CFileSpec sample = MakeSample(L"tip.SMP");
  Follow();
  Degas(sample);
  ASSERT_TRUE(AdvanceUntil([&] { return Reached(10); }, 60'000, 100));
  CDSGStatusView* view = StatusView();
  ASSERT_NE(view, nullptr);
  const QString evacuating = view->GetPortText(0).ToQString();
  ASSERT_TRUE(evacuating.endsWith("unrestricted from 5.00 mmHg")) << evacuating.toStdString();

  // Where the pointer rests on a band's texts: the status of port 1 is too long for the room left of its buttons, its
  // sample's name and port 2's status are not.
  const QFontMetrics metrics = GetDialogFontMetrics();
  const int line = metrics.height() + metrics.leading();
  const int x = 20 * metrics.averageCharWidth();
  // A view that has no tooltip for a place ignores the question.
  const auto tipAt = [view](QPoint at) {
    QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &help);
    return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  for (const int width : {view->sizeHint().width(), view->sizeHint().width() / 2}) {
    SCOPED_TRACE(width);
    QWidget* window = FindWindow("Degas Ports");
    window->resize(window->size() + QSize(width - view->width(), 0));
    Settle();
    ASSERT_EQ(view->width(), width);
    EXPECT_EQ(tipAt({x, line * 9 / 4}), evacuating);
    EXPECT_EQ(tipAt({x, line}), QString());
    EXPECT_EQ(tipAt({x, 3 * line + line * 9 / 4}), QString());
  }

  // A tooltip that stands while the port goes on to its next step follows the step.
  QWidget* window = FindWindow("Degas Ports");
  window->resize(window->size() - QSize(view->width() - 24 * metrics.averageCharWidth(), 0));
  Settle();
  ASSERT_EQ(tipAt({x, line * 9 / 4}), evacuating);
  ASSERT_TRUE(AdvanceUntil([&] { return Reached(11); }, 20'000, 100));
  EXPECT_NE(view->GetPortText(0).ToQString(), evacuating);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), view->GetPortText(0).ToQString());
  QToolTip::hideText();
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

TEST_F(DegasJourney, TheEndOfADegasThatTheSampleRefusesIsKeptUntilTheFileTakesItWhileTheProgramRunsOrAtItsNextStart) {
  test::FaultyFiles files;  // Before the unit's files open.
  Start();
  const CFileSpec sample = MakeSample(L"locked.SMP");
  files.RestrictTo(sample.GetFileName().Str());
  files.SetCause(EPERM);  // As a file that has been made immutable.
  // What another reader finds on the disk.
  const auto stored = [&] {
    CFileManager manager(L"5917", true);
    return COrdaneSample(&manager, sample, EAccessMode::Read).GetTypeWord();
  };
  // The Degas Ports window shows the port as held for the sample until it is saved, with the cause, and nothing that
  // could be done on it.
  const auto held = [this](const char* cause) {
    const CDSGStatusView* view = StatusView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetPortName(0), L"locked.SMP");
    EXPECT_EQ(view->GetPortText(0).ToQString(), QString("Degassed; not saved: ") + cause);
    for (const int button : {CDSGStatusView::FirstCancel, CDSGStatusView::FirstSkip, CDSGStatusView::FirstCheck})
      EXPECT_FALSE(IsEnabled(button)) << button;
  };
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "taken at the next start" : "taken while the program runs");
    // The second run also shows that the degas takes the sample again once it is saved as degassed.
    Follow();
    Degas(sample);
    ASSERT_TRUE(AdvanceUntil([&] { return Reached(16); }, 120'000, 500));
    files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    ASSERT_TRUE(Backfill());

    // Told once, with the cause; the port stays taken, and nothing says yet that the sample has been degassed.
    Advance(20'000);
    const std::vector<QString> told = OpenNotices(text::DegasEndNotSaved);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].contains("Operation not permitted")) << told[0].toStdString();
    EXPECT_TRUE(OpenNotices(text::PortFreed).empty());
    EXPECT_TRUE(Unit().GetConfig()->IsPortActive(0));
    EXPECT_EQ(stored(), sample_status::Degassing);
    EXPECT_TRUE(TakeNotice(text::DegasEndNotSaved));
    held("Operation not permitted");
    const QString file = sample.GetPath().ToQString();
    const QFile::Permissions writable = QFile::permissions(file);
    if (restart) {
      // The file opens as read-only, and stays so while it is open, unless it is opened again once it may be written.
      Stop();
      ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
      Start();
      ASSERT_TRUE(AdvanceUntil([] { return !OpenNotices(text::DegasEndNotSaved).empty(); }, 10'000, 500));
      const std::vector<QString> again = OpenNotices(text::DegasEndNotSaved);
      EXPECT_TRUE(again[0].contains("Permission denied")) << again[0].toStdString();
      EXPECT_TRUE(Unit().GetConfig()->IsPortActive(0));
      EXPECT_TRUE(TakeNotice(text::DegasEndNotSaved));
      Advance(10'000);
      EXPECT_TRUE(Unit().GetConfig()->IsPortActive(0));
      held("Permission denied");
    }

    ASSERT_TRUE(QFile::setPermissions(file, writable));
    files.Heal();
    ASSERT_TRUE(AdvanceUntil([] { return !Unit().GetConfig()->IsPortActive(0); }, 10'000, 500));
    EXPECT_EQ(stored(), sample_status::Degassed);
    EXPECT_EQ(LastLogLine(sample), CStr(text::PortDegasCompleted));
    const std::vector<QString> freed = OpenNotices(text::PortFreed);
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_TRUE(freed[0].contains("locked.SMP has been degassed")) << freed[0].toStdString();
    EXPECT_TRUE(TakeNotice(text::PortFreed));
    // With the next status the window shows the port as free.
    ASSERT_TRUE(AdvanceUntil([] { return StatusView()->GetPortText(0) == L"Idle"; }, 5'000, 500));
    EXPECT_TRUE(StatusView()->GetPortName(0).IsEmpty());
  }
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

  // A run that ended as the program was killed, before any file took its end, is told as one whose end was not
  // recorded.
  const auto isEnd = [](const CStr& line) {
    return line == CStr(text::PortDegasCompleted) || line == CStr(text::PortDegasNotCompleted) ||
           line == CStr(text::PortDegasEndNotRecorded);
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
          const auto shows = [](const QLabel* label) { return test::MatchesText(label->text(), text::FileNotWritten); };
          EXPECT_TRUE(std::ranges::any_of(QApplication::activeModalWidget()->findChildren<QLabel*>(), shows));
          ++told;
          Press("OK");
        });
      }
      files.Inject(test::FaultyFiles::EFault::FailFromThenOn, step);
      degas();
      bool left = false;  // The unit's port has left its idle state.
      const auto ended = [&] {
        const EDSGStep step = Unit().GetStatusSource()->GetPortStep(0);
        left = left || step != EDSGStep::Idle;
        return (crash && files.HasStruck()) || (left && step == EDSGStep::Idle);
      };
      ASSERT_TRUE(AdvanceUntil(ended, 600'000, 500));
      struck = files.HasStruck();
      if (!crash) {
        // The sample and the ports' record that cannot be saved are named, each once, with the cause; the other files
        // by the file layer.
        for (const TextId named : {text::DegasStartNotSaved, text::DegasEndNotSaved, text::DegasPortsNotSaved}) {
          while (TakeNotice(named)) ++told;
        }
        EXPECT_EQ(told > 0, struck) << told;
        // The port stays taken while the sample's file holds no end of its degas, and is freed once the disk has room.
        if (entries(path).first != sample_status::Degassed) {
          EXPECT_TRUE(Unit().GetConfig()->IsPortActive(0));
        }
        files.Heal();
        Advance(10'000);
        EXPECT_FALSE(Unit().GetConfig()->IsPortActive(0));
        EXPECT_EQ(entries(path).first, sample_status::Degassed);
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

}  // namespace
