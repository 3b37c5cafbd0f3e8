#include "service_test_journey.h"
#include "texts/service_tests.h"

namespace {

/// The firmware that the program finds on disk for the unit.
const Bytes kImage(5'000, 0x29);

/// A degas unit of its own on 127.0.0.1 that runs the firmware, and runs on while the program is gone.
void ConnectOwnUnit(std::optional<LoopbackDegasUnit>& peer) {
  peer.emplace("1234");
  SShortStatus& firmware = peer->Unit().Startup().Status().status;
  firmware.runsApplication = true;
  firmware.imageCrc = Crc16Update(0, kImage);
}

/// Lets time pass, slowly enough for the sockets to keep up.
bool RunUntil(const std::function<bool()>& done, int seconds) {
  return test::Clock().AdvanceUntil([&] { return test::WaitUntil(done, 1); }, std::chrono::seconds(seconds));
}

TEST_F(ServiceTestJourney, ARunGoesOnAcrossAKilledProgramWithoutLosingOrDoublingARow) {
  test::WriteFile(test::HomeFile(L"Drystage/Drystage.BIN"), kImage);
  std::optional<LoopbackDegasUnit> peer;  // A unit of its own, which runs on while the program is gone.
  const auto connect = [&] { ConnectOwnUnit(peer); };
  connect();
  Setting(L"Drystage 1", L"Serial", L"1234");
  Setting(L"Drystage 1", L"TCPAddr", L"127.0.0.1");
  const auto unitReady = [] {
    const CInstrumentSystem529* unit = CDrystageChain::GetChain()->GetUnitSystem(0);
    return unit && unit->GetRunControl();
  };
  Start();
  ASSERT_TRUE(RunUntil(unitReady, 60));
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
  ASSERT_TRUE(RunUntil([&] { return rows() >= 1; }, 120));
  {
    const CServiceTestAnalysisState* run = Wizard(EServiceTestKind::Analysis).GetRunState();
    ASSERT_NE(run, nullptr);
    ByteWriter state;
    run->WriteState(state);
    EXPECT_EQ(state.Size(), 1290U);
  }

  Stop();
  Start();
  ASSERT_TRUE(RunUntil(unitReady, 60));
  CServiceTestWizard& wizard = Wizard(EServiceTestKind::Analysis);
  ASSERT_TRUE(wizard.IsRunningTest());
  EXPECT_NE(FindWindow("Service Test"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return test::HasRunEnded(wizard); }, 240));
  EXPECT_EQ(rows(), 3U);

  // Killed again while it runs, by a unit that then loses its script: the run is not taken up.
  OnMessage(text::ServiceTestRunAgainDiscards, "Yes");
  In(FindWindow("Service Test")).Press("Run Again");
  ASSERT_TRUE(RunUntil([&] { return rows() >= 1; }, 120));
  Stop();
  peer.reset();
  connect();
  Start();
  ASSERT_TRUE(RunUntil(unitReady, 60));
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
  ASSERT_TRUE(RunUntil(unitReady, 60));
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
    test::WriteFile(test::HomeFile(L"Drystage/Drystage.BIN"), kImage);
    std::optional<LoopbackDegasUnit> peer;  // A unit of its own, which runs on while the program is gone.
    const auto connect = [&] { ConnectOwnUnit(peer); };
    Setting(L"Drystage 1", L"Serial", L"1234");
    Setting(L"Drystage 1", L"TCPAddr", L"127.0.0.1");
    const auto start = [&] {
      Start();
      return RunUntil([] { return CDrystageChain::GetChain()->GetUnitSystem(0) && Unit().GetRunControl(); }, 60);
    };
    const auto runToTheEnd = [&] { return RunUntil(IsComplete, 240); };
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
        ASSERT_TRUE(RunUntil([&] { return files.HasStruck() || IsComplete(); }, 240));
      } else {
        // A test that cannot be saved as it starts does not start.
        ASSERT_TRUE(RunUntil([] { return IsComplete() || !Wizard(EServiceTestKind::Analysis).IsRunningTest(); }, 240));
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
  StartTheExampleDiagnostic();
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

/// A diagnostic whose file cannot be written after its first row names the cause that the system gave, whichever it is,
/// and not only a full disk.
TEST_F(ServiceTestJourney, ADiagnosticThatCannotBeSavedNamesTheCause) {
  const std::pair<int, const wchar_t*> kCauses[] = {
      {ENOSPC, L"No space left on device. Make room on the disk."},
      {EPERM, L"Operation not permitted. Check that the file and its folder may be written"},
      {EROFS, L"Read-only file system. The disk can only be read"},
  };
  for (const auto& [cause, told] : kCauses) {
    SCOPED_TRACE(cause);
    test::FaultyFiles files;
    Start();
    files.RestrictTo(GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText().Str());
    StartTheExampleDiagnostic();
    CFileSpec data;
    if (const auto test = Wizard(EServiceTestKind::UserDiagnostics).GetSamples()->GetScriptTestSample(0))
      data = test->GetFileSpec();
    ASSERT_FALSE(data.IsEmpty());
    ASSERT_TRUE(AdvanceUntil([&] { return StatusAndRowsOnDisk(data).second == 1; }, 120'000));
    files.SetCause(cause);
    files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    ASSERT_TRUE(RunToTheEnd(EServiceTestKind::UserDiagnostics));
    const std::vector<QString> notices = OpenNotices(text::ScriptRunSaveFailed);
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_TRUE(notices.front().contains(QString::fromWCharArray(told))) << notices.front().toStdString();
    EXPECT_EQ(notices.front().contains("room"), cause == ENOSPC) << notices.front().toStdString();
    if (cause == EPERM) Screenshot("not-permitted", FindView(1002));
    files.Heal();
    Stop();
  }
}

/// A diagnostic whose reports go to files, in a program that ends as it begins them: the disk is left as a kill at that
/// moment leaves it.

}  // namespace
