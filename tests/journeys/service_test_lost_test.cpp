#include "service_test_journey.h"
#include "texts/service_tests.h"

namespace {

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
    StartTheExampleDiagnostic();
    const auto test = Wizard(EServiceTestKind::UserDiagnostics).GetSamples()->GetScriptTestSample(0);
    if (!test) return {};
    const CFileSpec data = test->GetFileSpec();
    if (!AdvanceUntil([&] { return StatusAndRowsOnDisk(data).second == 1; }, 120'000)) return {};
    return data;
  }
  /// Whether the record of the user diagnostics, as the unit's state file holds it, keeps `test` owed: as the last
  /// lost test before an idle state (0), or as the test of a running state (2), which the run's 1,290 bytes follow.
  static bool StillOwes(const CFileSpec& stateFile, const CFileSpec& test) {
    constexpr std::size_t kRunState = 1290;
    SubsetStore store(stateFile.GetPath().Str());
    const std::optional<Bytes> record =
        store.Open(true) ? store.Read(subset_type::UserDiagnosticsWizard) : std::nullopt;
    if (!record) return false;
    const std::size_t size = record->size();
    if (size > kRunState + 2 && record->at(size - kRunState - 2) == 2 && record->at(size - kRunState - 1) == 0)
      return true;
    Bytes lastLost;
    const std::wstring path = test.GetPath().Str();
    for (const wchar_t c : path) lastLost.insert(lastLost.end(), {static_cast<std::uint8_t>(c), 0});
    lastLost.insert(lastLost.end(), {0, 0, 0, 0});
    return size > lastLost.size() && std::equal(lastLost.rbegin(), lastLost.rend(), record->rbegin());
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

/// A start that marks a lost diagnostic, killed at each change of the test's file, of the unit's log and of the unit's
/// state file in turn: the next start tells what the killed one had not told, so that the unit's log and a notice tell
/// the interruption once, wherever the kill came.
TEST_F(LostDiagnostic, WhoseRestartIsKilledAtAnyWriteIsToldInterruptedOnce) {
  test::FaultyFiles disk;
  for (int target = 0; target < 3; ++target) {
    for (int passing = 0, struck = true; struck; ++passing) {
      SCOPED_TRACE(testing::Message() << "file " << target << ", change " << passing);
      const CFileSpec data = RunToTheFirstRow();
      ASSERT_FALSE(data.IsEmpty());
      const CFileSpec stateFile = Unit().GetConfig()->GetSstFile();
      const CStr parts[] = {data.GetFileName(), Unit().GetConfig()->GetUnitId() + L".log", stateFile.GetFileName()};
      const CStr interrupted = LoadFormat(text::ServiceTestInterrupted) % data.GetPath();
      Stop();
      ASSERT_TRUE(StillOwes(stateFile, data));

      // The killed start: nothing that it changes after the kill reaches the disk, and what the file layer tells of
      // that afterwards nobody would have seen.
      disk.CrashAt(parts[target].Str(), passing);
      for (int told = 0; told < 3; ++told) OnDialog([&] { Press("OK"); });
      Start();
      Advance(1000);
      struck = disk.HasStruck();
      const int toldThen = CountNotices(text::ServiceTestLost);
      Stop();
      disk.Heal();
      ForgetExpectedDialogs();
      // A start whose record forgot the test had shown its notice; else it was gone before the notice could be seen.
      const bool toldBefore = toldThen > 0 && !StillOwes(stateFile, data);

      Start();
      Advance(1000);
      EXPECT_EQ(CountNotices(text::ServiceTestLost) + (toldBefore ? 1 : 0), 1);
      EXPECT_EQ(CountNotices(text::ServiceTestLostUnsaved), 0);
      EXPECT_EQ(Logged(interrupted), 1);
      EXPECT_EQ(StatusAndRowsOnDisk(data).first, sample_status::Interrupted);
      {
        CFileManager manager(L"5917", true);
        EXPECT_EQ(CountEntries(CScrSample(kDegas, &manager, data, EAccessMode::Read), text::ServiceTestInterrupted), 1);
      }
      Stop();
    }
  }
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
  ASSERT_TRUE(
      AdvanceUntil([&] { return wizard.GetSamples()->GetPortRunState(0) == EPortActivity::ScriptComplete; }, 240'000));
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
  EXPECT_EQ(Logged(complete), 1);  // It waits for the file, and is lost as the program ends.
  EXPECT_EQ(LoggedOnDisk(complete), 0);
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

}  // namespace
